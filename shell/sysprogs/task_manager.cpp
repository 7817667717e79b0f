#include "shell/sysprogs/sysprogs.h"

#include "platform/input.h"
#include "platform/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/captions.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

namespace {

std::string CountText(std::size_t n) {
    return "Окон: "_w1251 + std::to_string(n);
}

std::string Line(const GlVokWnd& w) {
    return zoz::Cut255(w.Caption + "    <" + w.UserLine + ">");
}

// Lists every window bottom to top and remembers them, their serials and the count.
void Fill(GlVokWnd* wnd) {
    GlVokWndUserMemory& m = wnd->UserMemory;
    m.Pointers.assign(WndList.begin(), WndList.end());
    m.Ints1.assign(1, static_cast<int32_t>(WndList.size()));
    m.Ints2.clear();
    for (GlVokWnd* w : WndList) {
        m.Ints2.push_back(w->Serial);
        WndAddListItem(wnd, 1, Line(*w));
    }
}

// Closes listed window k (0-based); one destroyed since the list was made is passed over, also
// when a newer window took its address.
void Unload(const std::vector<void*>& listed, const std::vector<int32_t>& serials, std::size_t k) {
    if (k >= listed.size() || k >= serials.size()) return;
    GlVokWnd* w = static_cast<GlVokWnd*>(listed[k]);
    if (zoz::WndAlive(w) && w->Serial == serials[k]) WndClose(w);
}

} // namespace

void OpenTaskManager(GlVokWnd*) {
    WndCreate(NewWnd, "Диспетчер Задач"_w1251, {320, 680});
    WndSetProc(NewWnd, TaskMgrProc);
    WndAddButton(NewWnd, {240, 600}, {310, 630}, CloseCaption, CloseWndCallback);
    WndAddButton(NewWnd, {160, 600}, {230, 630}, "Обновить"_w1251, TaskMgrProc);
    WndAddButton(NewWnd, {80, 600}, {150, 630}, "Выгрузить"_w1251, TaskMgrUnloadSelected);
    WndAddButton(NewWnd, {80, 640}, {150, 670}, "Выгрузить Все"_w1251, TaskMgrUnloadAll);
    WndAddButton(NewWnd, {160, 640}, {230, 670}, "Run Delay", OpenDelayWindow);
    WndAddText(NewWnd, {1, 600}, {70, 630}, CountText(WndList.size()));
    WndAddListBox(NewWnd, {10, 50}, {310, 590}, 1, {30, 20});
    Fill(NewWnd);
    WndDetach(NewWnd);
}

void TaskMgrProc(GlVokWnd* wnd) {
    GlVokWndUserMemory* m = WndUserMemory(wnd);
    if (!m) return;
    if (GetLastKey() == VK_DELETE && WndIsActive(wnd)) {
        SetLastKey(0); // no other window sees this Delete
        TaskMgrUnloadSelected(wnd);
    }
    if (m->Ints1.empty() || m->Ints1[0] != static_cast<int32_t>(WndList.size())) {
        WndClearList(wnd, 1);
        Fill(wnd);
        WndSetText(wnd, 1, CountText(WndList.size()));
    }
}

void TaskMgrUnloadSelected(GlVokWnd* wnd) {
    GlVokWndUserMemory* m = WndUserMemory(wnd);
    if (!m) return;
    const int32_t k = WndGetListSelIndex(wnd, 1);
    if (k < 1) return;
    Unload(m->Pointers, m->Ints2, std::size_t(k) - 1);
    TaskMgrProc(wnd);
}

void TaskMgrUnloadAll(GlVokWnd* wnd) {
    GlVokWndUserMemory* m = WndUserMemory(wnd);
    if (!m) return;
    // A copy: closing this window itself empties nothing yet, but stays safe if it ever does.
    const std::vector<void*> listed = m->Pointers;
    const std::vector<int32_t> serials = m->Ints2;
    for (std::size_t k = 0; k < listed.size(); ++k)
        Unload(listed, serials, k);
}
