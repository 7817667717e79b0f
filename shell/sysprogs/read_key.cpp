#include "shell/sysprogs/sysprogs.h"

#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/keyboard.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

void OpenReadKey(GlVokWnd*) {
    WndCreate(NewWnd, W1251("Диспетчер Read Key-a"), {300, 80});
    WndSetProc(NewWnd, ReadKeyProc);
    WndAddButton(NewWnd, {240, 45}, {295, 75}, W1251("Закрыть"), CloseWndCallback);
    WndAddText(NewWnd, {5, 45}, {235, 75}, W1251("Нажмите что-нибудь"));
    WndDetach(NewWnd);
}

void ReadKeyProc(GlVokWnd* wnd) {
    if (!GetKeyPressed()) return;
    std::string typed;
    KeyToChar(GetLastKey(), typed);
    WndSetText(wnd, 1, W1251("Вы нажали \"") + typed + "\" ReadKey =" + std::to_string(GetLastKey()) + ".");
}
