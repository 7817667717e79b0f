#pragma once
// The procedure type of window, paint and button procedures: each receives the window it acts on.

struct GlVokWnd;

namespace zoz {
using WndProc = void (*)(GlVokWnd* wnd);
} // namespace zoz
