/*
 * Lists the loaded sounds and plays one on request. The list is filled once, when the window
 * opens, so sounds added later show up only in a newly opened window.
 */
#include "shell/sysprogs/sysprogs.h"

#include "platform/input.h"
#include "platform/text.h"
#include "shell/sound/sound.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/window/window.h"

void OpenSoundManager(GlVokWnd*) {
    WndCreate(NewWnd, "Диспетчер Звуков"_w1251, {480, 640});
    WndSetProc(NewWnd, SoundMgrProc);
    WndAddButton(NewWnd, {405, 605}, {475, 635}, CloseCaption, CloseWndCallback);
    WndAddButtonNoProc(NewWnd, {300, 605}, {400, 635}, "Воспроизвести"_w1251);
    WndAddListBox(NewWnd, {10, 50}, {470, 595}, 1, {30, 20});
    GlVokWndTextChv colors;
    MakeTextChv({1, 1, 1, 0.8}, colors);
    // A copy taken under the sound tables' lock: the start-up loader may still be adding.
    for (const SoundEntry& s : zoz::CopySoundList())
        WndAddListItemColored(NewWnd, 1, s.name, colors);
    WndDetach(NewWnd);
}

void SoundMgrProc(GlVokWnd* wnd) {
    // Button 2 is the play button, since the close button was added first; Return does the same.
    if (!WndButtonClicked(wnd, 2) && GetLastKey() != VK_RETURN) return;
    // List rows count from 1, so an index of 0 or less means there is no selected name to play.
    if (WndGetListSelIndex(wnd, 1) > 0)
        PlaySoundOrReport(WndGetListSelText(wnd, 1));
    else
        PlayRandomNoSound();
}
