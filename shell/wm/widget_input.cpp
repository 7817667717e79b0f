// Widget input of the top window, in its fixed order: combo boxes, buttons with hints, list-box
// scroll buttons, the thumb drag, the wheel, list-box rows, edit boxes, check boxes. Each block
// draws its overlays only with a GL window; the logic runs headless too.
#include "shell/wm/widget_input.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/gl_window.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "shell/wm/wm.h"
#include "toolkit/draw/skin.h"
#include "toolkit/draw/skin_panel.h"
#include "toolkit/draw/text.h"
#include "toolkit/geometry/koor_ops.h"
#include "toolkit/geometry/plane.h"
#include "toolkit/geometry/primitives.h"
#include "toolkit/widgets/keyboard.h"
#include "toolkit/window/plane.h"
#include "toolkit/window/window.h"

// The widget-input state, all in one place (ResetWidgetInput puts it back).
bool ComboOpen = false;
GlVokWnd* ComboOpenWnd = nullptr;
int32_t ComboOpenIndex = -1;
int32_t ListDragBox = 0;
int32_t ListDragTop = 0, ListDragBottom = 0;
int32_t ListDragOffset = 0;
int32_t ListDragWndCount = 0;
GlVokWnd* ListDragWnd = nullptr;
bool EditFocus = false;
GlVokWnd* EditFocusWnd = nullptr;
int32_t EditFocusIndex = 0;
int32_t EditCaret = 0;
std::string EditSavedText;

namespace zoz {
void (*WmPlayRandomNoSound)() = nullptr;
} // namespace zoz

namespace {

constexpr std::size_t TextMax = 255;
constexpr double HintGap = 0.004; // between the cursor and its hint box

// Where P goes once an unfolded list took it: off the plane and outside the world, so no later hit
// test and no wheel sees it.
constexpr GlVokKoor NoCursor{1e9, 1e9, 1e9};

// The characters a key typed; kept so that typing reuses its storage.
std::string Typed;

bool Drawing() {
    return zoz::PlatformHasWindow();
}

void PlaySound(std::string_view name) {
    if (zoz::WmPlaySound) zoz::WmPlaySound(name);
}

bool Pressed() {
    return MouseWentDown(InputState.MouseEvent);
}

bool Released() {
    return InputState.MouseEvent == MouseLeftUp;
}

// a / b, 0 for an empty b.
double Ratio(double a, double b) {
    return b > 0 ? a / b : 0;
}

// Rounded to the nearest whole number, ties to even; bounded so that the cast stays defined.
int64_t RoundToInt(double v) {
    if (std::isnan(v)) return 0;
    return static_cast<int64_t>(std::nearbyint(std::clamp(v, -1e15, 1e15)));
}

// ---- Combo boxes ----

// The record of the unfolded combo box; nil when none, or when its window or number no longer
// names one.
GlVokWndComboBox* OpenComboBox() {
    if (!ComboOpen || !zoz::WndAlive(ComboOpenWnd) || ComboOpenIndex < 0) return nullptr;
    auto& boxes = ComboOpenWnd->ComboBoxes;
    return std::size_t(ComboOpenIndex) < boxes.size() ? &boxes[std::size_t(ComboOpenIndex)] : nullptr;
}

void CloseCombo() {
    if (GlVokWndComboBox* box = OpenComboBox()) box->Open = 0;
    ComboOpen = false;
    ComboOpenWnd = nullptr;
    ComboOpenIndex = -1;
}

// The highlight of a closed box under the cursor, and its opening on a release. A box without
// items has nothing to unfold and does not open.
void ComboHover(GlVokWnd* top, const GlVokKoor& p) {
    static constexpr GlVokKoorPlosk heldColors[4] = {
        {1, 1, 1, 0.5}, {1, 1, 1, 0.6}, {1, 1, 1, 0.3}, {1, 1, 1, 0.4}};
    static constexpr GlVokKoorPlosk restColors[4] = {
        {0, 1, 1, 0.5}, {0, 1, 1, 0.6}, {0, 1, 1, 0.3}, {0, 1, 1, 0.4}};
    const GlVokKoorPlosk* colors = MouseButtonHeld(1) ? heldColors : restColors;
    for (std::size_t i = 0; i < top->ComboBoxes.size(); ++i) {
        const int32_t number = static_cast<int32_t>(i);
        GlVokKoor c1, c2;
        ComboBoxRect(top, number, c1, c2);
        if (!PointOnSegment(c1, c2, p)) continue;
        GlVokWndComboBox& box = top->ComboBoxes[i];
        if (Drawing() && (!ComboOpen || (ComboOpenWnd != top && ComboOpenIndex != number)))
            DrawComboHighlight(box, top->GlTopLeft, top->GlBottomRight, top->Opacity, colors[0], colors[1],
                               colors[2], colors[3]);
        const bool isOpen = ComboOpen && ComboOpenWnd == top && ComboOpenIndex == number;
        if (Released() && !isOpen && !box.Items.empty()) {
            PlaySound("SystemButton2");
            InputState.MouseEvent = 0;
            CloseCombo();
            ComboOpen = true;
            ComboOpenWnd = top;
            ComboOpenIndex = number;
            box.Open = 1;
        }
    }
}

// The unfolded list: closed by Esc, a press outside it, focus, drags or another top window; the
// row under the cursor is highlighted and a release picks it. The list keeps the cursor from the
// widgets below it.
void UnfoldedCombo(GlVokWnd* top, GlVokKoor& p) {
    if (!ComboOpen) return;
    GlVokWndComboBox* box = OpenComboBox();
    if (!box || box->Items.empty()) {
        CloseCombo();
        return;
    }
    const bool inList = PointOnSegment(box->Screen1, box->Unfolded, p);
    const bool escape = InputState.LastKey == VK_ESCAPE;
    if (top != ComboOpenWnd || escape || EditFocus || ListScrollDragActive || WndDragActive ||
        (Pressed() && !inList)) {
        CloseCombo();
        if (escape) SetLastKey(0);
        return;
    }
    if (!inList) return;

    const std::size_t n = box->Items.size();
    const GlVokKoor s1 = box->Screen1, s2 = box->Screen2;
    const double rh = std::fabs(box->Unfolded.y - s1.y) / double(n);
    std::size_t k = 0;
    GlVokKoor r1, r2;
    do {
        ++k;
        r1 = {s1.x, s1.y - double(k - 1) * rh, s1.z};
        r2 = {s2.x, s1.y - double(k) * rh, s1.z};
    } while (k < n && !PointOnSegment(r1, r2, p));

    if (Drawing()) {
        const double radius = ClampToExtent(r1, r2, KoorDistance(r1, r2) / 30);
        const bool held = MouseButtonHeld(1);
        const GlVokKoorPlosk fill = held ? GlVokKoorPlosk{0, 0.5, 0.25, 0.17} : GlVokKoorPlosk{1, 0, 1, 0.17};
        const GlVokKoorPlosk outline =
            held ? GlVokKoorPlosk{0, 0.5, 0.25, 0.24} : GlVokKoorPlosk{1, 0, 1, 0.24};
        SetColor(fill);
        FillRoundRect(r1, r2, 4, radius);
        SetColor(outline);
        DrawRoundRect(r1, r2, 4, radius);
    }
    if (Released()) {
        PlaySound("SystemButton4");
        InputState.MouseEvent = 0;
        InputState.MouseHeld[0] = 0;
        box->Selected = static_cast<int32_t>(k - 1);
        CloseCombo();
    }
    p = NoCursor;
}

// ---- Buttons and hints ----

void DrawHint(GlVokWndHint& hint, const GlVokKoor& p) {
    GlVokKoor c1, c2;
    zoz::HintBox(hint, p, InputState.MouseSlots[1].x, c1, c2);
    if (!Drawing() || hint.Lines.empty()) return;
    const double t = HintTextSize;
    const double r = ClampToExtent(c1, {c2.x, c1.y - 2 * t, c1.z}, t);
    const GlVokSkin* skin = zoz::ActiveSkin();
    const uint32_t texture = skin ? zoz::SkinSlotTexture(*skin, skin->HINTTEXTURE) : 0;
    if (texture == 0) {
        SetColor({1, 1, 0, 0.8});
        FillRoundRect(c1, c2, 4, r);
        SetColor({0, 1, 0, 0.8});
        DrawRoundRect(c1, c2, 4, r);
        SetColor({0, 0, 0, 0.8});
    } else {
        SetColor(skin->COLORHINTTEXTURE1);
        // A border list shorter than four numbers gets zeros for the missing ones.
        const auto ltrb = zoz::NineSliceNumbers(&skin->ARREALHINT);
        DrawSkinPanel(c1, c2, texture, r, ltrb[0], ltrb[1], ltrb[2], ltrb[3]);
        SetColor(skin->COLORHINTTEXTURE2);
    }
    for (std::size_t j = 0; j < hint.Lines.size(); ++j) {
        const GlVokKoor l1{c1.x, c1.y - 2 * t * double(j), c1.z};
        const GlVokKoor l2{c2.x, c1.y - 2 * t * double(j + 1), c1.z};
        DrawSegmentMark(l1, l2, hint.Lines[j], t);
    }
}

// Fires button i of top (its callback with the window, after "SystemButton3" when `sound`, or its
// click latch). False when the callback left top closing, destroyed or no longer on top: the rest
// of the widget input would act on a window that does not hold the cursor any more.
bool Fire(GlVokWnd* top, std::size_t i, bool sound) {
    GlVokWndButton& b = top->Buttons[i];
    if (b.Callback && sound) PlaySound("SystemButton3");
    zoz::ButtonFire(top, b); // b may be gone once a callback ran
    return zoz::WndAlive(top) && TopWnd() == top && !top->Closing;
}

// By index, fetching each button afresh: a callback may add buttons to its own window.
bool Buttons(GlVokWnd* top, const GlVokKoor& p) {
    if (!top->DragByBody && WndDragActive) return true;
    const bool held = MouseButtonHeld(1);
    for (std::size_t i = 0; i < top->Buttons.size(); ++i) {
        const GlVokKoor w1 = top->GlTopLeft, w2 = top->GlBottomRight;
        if (!ButtonHit(top->Buttons[i], p, w1, w2)) continue;
        if (held) {
            if (Drawing()) DrawButtonPressed(top->Buttons[i], w1, w2);
            if (top->Buttons[i].Repeat && !Fire(top, i, false)) return false;
        } else if (Drawing()) {
            DrawButtonHover(top->Buttons[i], w1, w2);
        }
        if (Released() && !Fire(top, i, true)) return false;
        DrawHint(top->Buttons[i].Hint, p);
    }
    return true;
}

// ---- List boxes ----

void EndThumbDrag() {
    ListScrollDragActive = false;
    ListDragBox = 0;
    ListDragTop = ListDragBottom = 0;
    ListDragOffset = 0;
    ListDragWndCount = 0;
    ListDragWnd = nullptr;
}

int32_t ListLength() {
    return static_cast<int32_t>(WndList.size());
}

// First visible item for the cursor's pixel row y on the thumb's track, before the offset.
int64_t TrackItem(double y, int64_t count) {
    return RoundToInt(Ratio(std::fabs(ListDragTop - y), std::fabs(double(ListDragTop) - ListDragBottom)) *
                      double(count));
}

void StartThumbDrag(GlVokWnd* top, std::size_t j, const GlVokKoor& c1, const GlVokKoor& c2) {
    GlVokWndListBox& box = top->ListBoxes[j];
    ListScrollDragActive = true;
    ListDragWndCount = ListLength();
    ListDragBox = static_cast<int32_t>(j);
    ListDragWnd = top;
    const GlVokWndButton& up = box.ScrollButtons[0];
    const GlVokWndButton& down = box.ScrollButtons[1];
    ListDragTop = zoz::PlanePixelY(RectCorner(up.Corner1, up.Corner2, 3, c1, c2)) + 19;
    ListDragBottom = zoz::PlanePixelY(RectCorner(down.Corner1, down.Corner2, 1, c1, c2)) + 8;
    const double y = InputState.MouseSlots[1].y;
    const int64_t rows = zoz::ListRows(box), count = int64_t(box.Items.size());
    const int32_t before = box.FirstVisible;
    const int64_t first = y > ListDragBottom ? count - rows + 1 : TrackItem(y, count);
    box.FirstVisible = zoz::ClampFirstVisible(first, count, rows);
    ListDragOffset = std::abs(before - box.FirstVisible);
}

// The up, down and thumb buttons of every list box: hover and press looks, the repeat latches, the
// start of a thumb drag, and a latch on a release.
void ListScrollButtons(GlVokWnd* top, const GlVokKoor& p) {
    const bool held = InputState.MouseHeld[0] != 0;
    for (std::size_t j = 0; j < top->ListBoxes.size(); ++j) {
        GlVokKoor c1, c2;
        ListBoxRect(top, static_cast<int32_t>(j), c1, c2);
        for (std::size_t k = 0; k < 3; ++k) {
            GlVokWndButton& b = top->ListBoxes[j].ScrollButtons[k];
            if (!ButtonHit(b, p, c1, c2)) continue;
            const bool thumb = k == 2;
            if (!held) {
                if (Drawing()) DrawButtonHover(b, c1, c2);
            } else {
                if (!thumb && Drawing()) DrawButtonPressed(b, c1, c2);
                if (b.Repeat) b.Clicked = 1;
                if (thumb && !ListScrollDragActive && InputState.MouseEvent == MouseLeftDown)
                    StartThumbDrag(top, j, c1, c2);
            }
            if (Released()) b.Clicked = 1;
        }
    }
}

// The dragged thumb follows the cursor; the drag ends with the button, a change of the window
// list, or when its window is no longer on top.
void ThumbDrag(GlVokWnd* top) {
    if (!ListScrollDragActive) return;
    InputState.MouseSlots[0] = {0, 0}; // programs do not see the drag's movement
    const bool boxThere =
        ListDragWnd == top && ListDragBox >= 0 && std::size_t(ListDragBox) < top->ListBoxes.size();
    if (!boxThere || !InputState.MouseHeld[0] || ListDragWndCount != ListLength()) {
        EndThumbDrag();
        return;
    }
    GlVokWndListBox& box = top->ListBoxes[std::size_t(ListDragBox)];
    GlVokKoor c1, c2;
    ListBoxRect(top, ListDragBox, c1, c2);
    if (Drawing()) DrawButtonPressed(box.ScrollButtons[2], c1, c2);
    const double y = InputState.MouseSlots[1].y;
    const int64_t rows = zoz::ListRows(box), count = int64_t(box.Items.size());
    int64_t first;
    if (y < ListDragTop)
        first = 1;
    else if (y > ListDragBottom)
        first = count - rows + 1;
    else
        first = TrackItem(y, count) - ListDragOffset;
    box.FirstVisible = zoz::ClampFirstVisible(first, count, rows);
}

// The wheel scrolls every list box under the cursor by one item, and is swallowed there.
void Wheel(GlVokWnd* top, const GlVokKoor& p) {
    const int32_t wheel = InputState.MouseWheel;
    if (wheel == 0 || !KoorInWorld(p)) return;
    bool taken = false;
    for (std::size_t j = 0; j < top->ListBoxes.size(); ++j) {
        GlVokKoor c1, c2;
        ListBoxRect(top, static_cast<int32_t>(j), c1, c2);
        if (!PointOnSegment(c1, c2, p)) continue;
        GlVokWndListBox& box = top->ListBoxes[j];
        box.FirstVisible = zoz::ClampFirstVisible(int64_t(box.FirstVisible) + wheel,
                                                  int64_t(box.Items.size()), zoz::ListRows(box));
        taken = true;
    }
    if (taken) InputState.MouseWheel = 0;
}

// The row under the cursor of every selectable list box: its highlight, the click field, the
// selection by a left or right press (swallowed), and Enter.
void ListBoxRows(GlVokWnd* top, const GlVokKoor& p, bool menuOpen) {
    for (std::size_t j = 0; j < top->ListBoxes.size(); ++j) {
        GlVokWndListBox& box = top->ListBoxes[j];
        box.Click = -2;
        if (menuOpen) continue;
        const double hr = box.CellHalf.x;
        GlVokKoor c1, c2;
        ListBoxRect(top, static_cast<int32_t>(j), c1, c2);
        c2.x -= 2 * hr; // the scroll column is not a row
        if (!box.Selectable || !(hr > 0) || !PointOnSegment(c1, c2, p)) continue;
        box.Click = -1;
        double y = c1.y;
        int32_t row = 0;
        while (y >= p.y) {
            y -= 2 * (hr + 1e-6);
            ++row;
        }
        const int64_t item = int64_t(box.FirstVisible) + row - 2; // 0-based
        const bool shown =
            row >= 1 && row <= zoz::ListRows(box) && item >= 0 && item < int64_t(box.Items.size());
        if (shown) {
            if (Drawing()) {
                const GlVokKoor r1{c1.x, y + 2 * hr, c1.z}, r2{c2.x, y, c1.z};
                SetColor({0.8, 0.8, 0, 0.2});
                FillRoundRect(r1, r2, 4, hr);
                DrawRoundRect(r1, r2, 4, hr);
            }
            box.Click = row;
            const int32_t ev = InputState.MouseEvent;
            if (ev == MouseLeftDown || ev == MouseRightDown) {
                if (item + 1 != box.Selected) PlaySound("SystemButton2");
                box.Selected = static_cast<int32_t>(item + 1);
                InputState.MouseEvent = 0;
                InputState.MouseHeld[MouseButtonOf(ev)] = 0;
            }
        }
        if (InputState.LastKey == VK_RETURN) box.EnterFlag = 1;
    }
}

// ---- Edit boxes ----

void DropFocus() {
    EditFocus = false;
    EditFocusWnd = nullptr;
}

// The focused edit box; nil when its window or number no longer names one.
GlVokWndEdit* FocusedEdit() {
    if (!EditFocus || !zoz::WndAlive(EditFocusWnd) || EditFocusIndex < 0) return nullptr;
    auto& edits = EditFocusWnd->Edits;
    return std::size_t(EditFocusIndex) < edits.size() ? &edits[std::size_t(EditFocusIndex)] : nullptr;
}

// A left press on an edit box of the top window gives it the focus; the caret goes to the end.
void EditTakeFocus(GlVokWnd* top, const GlVokKoor& p) {
    for (std::size_t j = 0; j < top->Edits.size() && !EditFocus; ++j) {
        GlVokKoor c1, c2;
        EditBoxRect(top, static_cast<int32_t>(j), c1, c2);
        if (!PointOnSegment(c1, c2, p)) continue;
        GlVokWndEdit& edit = top->Edits[j];
        if (Drawing())
            DrawEditFocused(edit, top->GlTopLeft, top->GlBottomRight, top->Opacity, -1, {0, 1, 1, 0.2},
                            {0, 1, 1, 0.1}, {0, 1, 1, 0.1}, {1, 0, 0, 0.6});
        if (InputState.MouseEvent == MouseLeftDown) {
            PlaySound("SystemButton2");
            EditFocus = true;
            EditFocusWnd = top;
            EditFocusIndex = static_cast<int32_t>(j);
            EditCaret = static_cast<int32_t>(edit.Text.size());
            EditSavedText = edit.Text;
        }
    }
}

void EditKey(GlVokWndEdit& edit, int32_t key) {
    std::string& text = edit.Text;
    const int32_t length = static_cast<int32_t>(text.size());
    switch (key) {
    case VK_BACK:
        if (EditCaret > 0) text.erase(std::size_t(--EditCaret), 1);
        break;
    case VK_RETURN:
        DropFocus();
        SetLastKey(0);
        break;
    case VK_ESCAPE:
        DropFocus();
        SetLastKey(0);
        text = EditSavedText;
        break;
    case VK_END:
        EditCaret = length;
        break;
    case VK_HOME:
        EditCaret = 0;
        break;
    case VK_LEFT:
        if (EditCaret > 0) --EditCaret;
        break;
    case VK_RIGHT:
        if (EditCaret < length) ++EditCaret;
        break;
    case VK_DELETE:
        if (EditCaret < length) text.erase(std::size_t(EditCaret), 1);
        break;
    case VK_TAB:
    case VK_SHIFT:
    case VK_CONTROL:
        break;
    default:
        KeyToChar(key, Typed);
        if (Typed.empty()) {
            if (zoz::WmPlayRandomNoSound) zoz::WmPlayRandomNoSound();
            break;
        }
        // A full text takes only what fits; the caret stays inside the text.
        text.insert(std::size_t(EditCaret), Typed);
        if (text.size() > TextMax) text.resize(TextMax);
        EditCaret =
            std::min(EditCaret + static_cast<int32_t>(Typed.size()), static_cast<int32_t>(text.size()));
        break;
    }
}

// The focused box takes the keys; another top window, Enter, Esc or a press outside it ends the
// focus. True when a press outside ended it.
bool EditFocused(GlVokWnd* top, const GlVokKoor& p) {
    if (!EditFocus) return false;
    GlVokWndEdit* edit = FocusedEdit();
    if (!edit || top != EditFocusWnd) {
        DropFocus();
        return false;
    }
    // The program may have replaced the text since the last frame.
    EditCaret = std::clamp(EditCaret, 0, static_cast<int32_t>(edit->Text.size()));
    if (Drawing())
        DrawEditFocused(*edit, top->GlTopLeft, top->GlBottomRight, top->Opacity, EditCaret, {1, 1, 1, 0.5},
                        {1, 1, 1, 1}, {0, 0, 0, 1}, {1, 0, 0, 1});
    if (InputState.KeyPressed) EditKey(*edit, InputState.LastKey);
    if (EditFocus && Pressed()) {
        GlVokKoor c1, c2;
        EditBoxRect(top, EditFocusIndex, c1, c2);
        if (!PointOnSegment(c1, c2, p)) {
            DropFocus();
            return true;
        }
    }
    return false;
}

// ---- Check boxes ----

void DrawCheckHover(const GlVokWndCheckBox& box, const GlVokKoor& c1, const GlVokKoor& c2, bool held) {
    const GlVokSkin* skin = zoz::ActiveSkin();
    if (skin) {
        const int32_t slot = box.Checked ? skin->CHECKBOXTEXTURE2 : skin->CHECKBOXTEXTURE4;
        SetColor(held ? GlVokKoorPlosk{0.5, 1, 0.5, 1} : GlVokKoorPlosk{1, 1, 1, 1});
        if (slot != -1 && zoz::DrawCheckBoxTexture(*skin, slot, box.Checked ? 1 : 3, c1, c2)) return;
    }
    const double radius = KoorDistance(c1, c2) / 50;
    SetColor(held ? GlVokKoorPlosk{1, 1, 1, 0.3} : GlVokKoorPlosk{0, 1, 1, 0.3});
    FillRoundRect(c1, c2, 2, radius);
    SetColor(held ? GlVokKoorPlosk{1, 1, 1, 0.8} : GlVokKoorPlosk{0, 1, 1, 0.8});
    DrawRoundRect(c1, c2, 2, radius);
}

void CheckBoxes(GlVokWnd* top, const GlVokKoor& p) {
    const bool held = MouseButtonHeld(1);
    for (std::size_t j = 0; j < top->CheckBoxes.size(); ++j) {
        GlVokKoor c1, c2;
        CheckBoxRect(top, static_cast<int32_t>(j), c1, c2);
        if (!PointOnSegment(c1, c2, p)) continue;
        GlVokWndCheckBox& box = top->CheckBoxes[j];
        if (Drawing()) DrawCheckHover(box, c1, c2, held);
        if (Released()) {
            PlaySound("SystemButton2");
            box.Checked = box.Checked ? 0 : 1;
        }
    }
}

} // namespace

int32_t zoz::PlanePixelY(const GlVokKoor& p) {
    const double c0 = PlaneCorners[0][0].y, c2 = PlaneCorners[0][2].y;
    return static_cast<int32_t>(std::clamp<int64_t>(
        RoundToInt(Ratio(std::fabs(c0 - p.y), std::fabs(c0 - c2)) * ScreenHeight), INT32_MIN, INT32_MAX));
}

void zoz::HintBox(GlVokWndHint& hint, const GlVokKoor& p, double cursorX, GlVokKoor& c1, GlVokKoor& c2) {
    double widest = 0;
    for (const std::string& line : hint.Lines)
        widest = std::max(widest, TextWidth(line, HintTextSize));
    hint.Widest = widest;
    const double height = 2 * HintTextSize * double(hint.Lines.size());
    // Beside the cursor, toward the middle of the screen.
    const double left = cursorX < ScreenWidth / 2.0 ? p.x + HintGap : p.x - HintGap - widest;
    c1 = {left, p.y, p.z};
    c2 = {left + widest, p.y - height, p.z};
}

void zoz::WmWidgetInput(GlVokKoor& p) {
    GlVokWnd* top = TopWnd();
    if (!top) return;
    if (top->Closing) { // a window fading out takes no input
        CloseCombo();
        DropFocus();
        if (ListScrollDragActive) EndThumbDrag();
        return;
    }
    const bool menuOpen = !WmNoContextMenuOpen();
    if (!menuOpen) ComboHover(top, p);
    UnfoldedCombo(top, p);
    if (!menuOpen) {
        if (!Buttons(top, p)) return;
        ListScrollButtons(top, p);
    }
    ThumbDrag(top);
    if (!menuOpen) Wheel(top, p);
    ListBoxRows(top, p, menuOpen);
    if (!menuOpen && !EditFocus) EditTakeFocus(top, p);
    // A press on another box moves the focus there at once: what is typed next is not lost.
    if (EditFocused(top, p) && !menuOpen) EditTakeFocus(top, p);
    if (!menuOpen) CheckBoxes(top, p);
}

void zoz::WmDropEditFocus() {
    DropFocus();
}

void zoz::WmForgetWindow(GlVokWnd* wnd) {
    if (!wnd) return;
    if (ComboOpenWnd == wnd) {
        ComboOpen = false;
        ComboOpenWnd = nullptr;
        ComboOpenIndex = -1;
    }
    if (EditFocusWnd == wnd) DropFocus();
    if (ListDragWnd == wnd) EndThumbDrag();
}

void zoz::ResetWidgetInput() {
    ComboOpen = false;
    ComboOpenWnd = nullptr;
    ComboOpenIndex = -1;
    EndThumbDrag();
    DropFocus();
    EditFocusIndex = 0;
    EditCaret = 0;
    EditSavedText.clear();
}
