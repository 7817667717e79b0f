// The hit tests on the point under the cursor: what was drawn last, unprojected.
#include "apps/board/geometry.h"

#include "toolkit/geometry/unproject.h"

bool DoskaPointOnObject(GlVokWnd* w) {
    GlVokKoor p;
    UnprojectMouse(p);
    return DoskaPointOnObject(w, p);
}

bool DoskaPointOnPolyhedron(GlVokWnd* w) {
    GlVokKoor p;
    UnprojectMouse(p);
    return DoskaPointOnPolyhedron(w, p);
}
