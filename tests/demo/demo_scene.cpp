#include "tests/demo/demo_scene.h"

#include "toolkit/window/window.h"

#include <string>

namespace zoz::demo {

void OpenDemoScene(int windows) {
    for (int i = 0; i < windows; ++i) {
        WndCreate(NewWnd, "Demo " + std::to_string(i + 1), {400, 300});
        WndSetRect(NewWnd, 1, {40.0 + 30 * i, 40.0 + 30 * i});
        WndDetach(NewWnd);
    }
    WndCreate(NewWnd, "Widgets", {400, 300});
    WndDetach(NewWnd);
}

} // namespace zoz::demo
