/*
 * Reports key presses in a small window: when GetKeyPressed is true, the procedure replaces text 1
 * with the key's character and numeric code, and otherwise the previous message stays.
 */
#include "shell/sysprogs/sysprogs.h"

#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/keyboard.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

void OpenReadKey(GlVokWnd*) {
    WndCreate(NewWnd, "Диспетчер Read Key-a"_w1251, {300, 80});
    WndSetProc(NewWnd, ReadKeyProc);
    WndAddButton(NewWnd, {240, 45}, {295, 75}, CloseCaption, CloseWndCallback);
    WndAddText(NewWnd, {5, 45}, {235, 75}, "Нажмите что-нибудь"_w1251);
    WndDetach(NewWnd);
}

void ReadKeyProc(GlVokWnd* wnd) {
    if (!GetKeyPressed()) return;
    std::string typed;
    // The code is printed separately because typed may be empty for a key without a character.
    KeyToChar(GetLastKey(), typed);
    WndSetText(wnd, 1, "Вы нажали \""_w1251 + typed + "\" ReadKey =" + std::to_string(GetLastKey()) + ".");
}
