#include "toolkit/dialogs/message_box.h"

#include "platform/text.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {
// "ОK": a Cyrillic capital O (0xCE in Windows-1251), then a Latin K.
constexpr auto& OkCaption = "ОK"_w1251;
} // namespace

void WndMessageBox(GlVokWnd* owner, std::string_view title, std::string_view text) {
    WndCreate(NewWnd, title, {320, 100});
    if (GlVokWndUserMemory* m = WndUserMemory(NewWnd)) m->Pointers.assign(1, owner);
    WndLink(owner, NewWnd);
    WndAddText(NewWnd, {5, 45}, {315, 65}, text);
    WndAddButton(NewWnd, {130, 70}, {190, 95}, OkCaption, MessageBoxCloseProc);
    WndDetach(NewWnd);
}

void MessageBoxCloseProc(GlVokWnd* box) {
    GlVokWnd* h = box;
    GlVokWndUserMemory* m = WndUserMemory(h);
    if (!m) return;
    // The owner may have gone meanwhile; WndUnlink ignores a window that is not open.
    if (!m->Pointers.empty()) {
        GlVokWnd* owner = static_cast<GlVokWnd*>(m->Pointers[0]);
        WndUnlink(owner, box);
    }
    WndClose(h);
}
