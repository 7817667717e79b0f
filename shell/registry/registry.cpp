/*
 * Keeps the list of launchable programs and decides, from the kinds of the windows now open,
 * whether another may start. Both launch checks hand a predicate to one helper, which walks
 * WndList, gathers a line of text for each refusing window and opens the warning window if it
 * found one. A true answer reserves nothing: it describes WndList at the moment of the call.
 */
#include "shell/registry/registry.h"

#include "platform/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/widgets/button.h"
#include "toolkit/widgets/text.h"
#include "toolkit/window/window.h"

std::vector<RegisteredProgram> ProgramList;

void RegisterProgram(std::string_view title, std::string_view id, zoz::WndProc entry) {
    ProgramList.push_back({zoz::Cut255(title), zoz::Cut255(id), entry});
}

namespace {

bool Conflicts(int32_t kind, int32_t other) {
    // The board and viewer rule works in both directions, but only viewers exclude their own kind.
    // A board asked about another board gets false, so several boards may be open together.
    if (kind == zoz::ProgramKindBoard) return other == zoz::ProgramKindViewer;
    if (kind == zoz::ProgramKindViewer)
        return other == zoz::ProgramKindBoard || other == zoz::ProgramKindViewer;
    return false;
}

void OpenWarning(const std::vector<std::string>& lines) {
    // Each listed window adds 25 to the height. With two, the window is 200 high, the second line
    // spans 150 to 170 and the button 170 to 195.
    const double n = static_cast<double>(lines.size());
    WndCreate(NewWnd, "Предупреждение."_w1251, {300, n * 25 + 150});
    WndAddText(NewWnd, {5, 40}, {295, 65}, "Неудалось запустить программу."_w1251);
    WndAddText(NewWnd, {5, 70}, {295, 95}, "Закройте следующие(-ю) программы(-у),"_w1251);
    WndAddText(NewWnd, {5, 100}, {195, 125}, "и повторите попытку..."_w1251);
    GlVokWndTextChv red;
    MakeTextChv({1.0, 0.3, 0.3, 0.8}, red);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double y = double(i) * 25;
        WndAddText(NewWnd, {5, y + 125}, {295, y + 145}, lines[i]);
        WndSetLastTextLayout(NewWnd, 23, 25);
        WndSetTextColor(NewWnd, static_cast<int32_t>(i) + 4, red);
    }
    WndAddButton(NewWnd, {110, n * 25 + 120}, {190, n * 25 + 145}, "Ок"_w1251, CloseWndCallback);
    WndDetach(NewWnd);
}

} // namespace

namespace {

// The warning lists every window for which refuses(kind) holds, bottom to top.
template <class F> bool LaunchUnless(F refuses) {
    std::vector<std::string> lines;
    // The walk is complete before OpenWarning creates its window, so the warning cannot list
    // itself.
    for (const GlVokWnd* w : WndList)
        if (refuses(w->ProgramKind)) lines.push_back(zoz::Cut255(w->Caption + "  (" + w->Owner + ")"));
    if (lines.empty()) return true;
    OpenWarning(lines);
    return false;
}

} // namespace

bool CanLaunchProgram(int32_t kind) {
    return LaunchUnless([kind](int32_t other) { return Conflicts(kind, other); });
}

bool CanLaunchSingleProgram(int32_t kind) {
    // The extra equality matters for boards and for kinds Conflicts knows nothing of: a second
    // board passes CanLaunchProgram but is refused here.
    return LaunchUnless([kind](int32_t other) { return other == kind || Conflicts(kind, other); });
}

void zoz::ResetProgramList() {
    ProgramList.clear();
}
