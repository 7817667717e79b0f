// Apart from unproject.cpp so that the cursor slots are linked only where the mouse is used.
#include "platform/input.h"
#include "toolkit/geometry/unproject.h"

void UnprojectMouse(GlVokKoor& world) {
    GlVokKoor2f cursor;
    GetMouseSlot(2, cursor);
    Unproject(UnprojectRefresh, cursor, world);
}
