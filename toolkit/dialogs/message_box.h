#pragma once
// A small message window of the toolkit: a caption, one line of text and an "ОK" button that
// closes it. It does not wait: the caller goes on and the box lives in the window list until
// the button is pressed or its owner closes (the box is linked to the owner).
#include "platform/text.h"

#include <string_view>

struct GlVokWnd;

// "Ошибка!": the caption of the toolkit's error messages.
inline constexpr auto& MessageErrorCaption = "Ошибка!"_w1251;

// Opens a 320 x 100 box centred on the screen, on top. owner may be nil (a free-standing box).
// Title and text are Windows-1251 and cut to 255 characters.
void WndMessageBox(GlVokWnd* owner, std::string_view title, std::string_view text);

// The box's button procedure: unlinks the box from its owner and starts closing it.
void MessageBoxCloseProc(GlVokWnd* box);
