#pragma once
// Text output, rounded rectangles, the widget drawers and the button hit test that window drawing
// and the window manager call. Their modules define them; the weak definitions beside this header
// keep the system linking until each lands, and go once it has.
#include <cstdint>
#include <string_view>

#include "platform/koor.h"

struct GlVokWndButton;
struct GlVokWndCheckBox;
struct GlVokWndComboBox;
struct GlVokWndConsole;
struct GlVokWndEdit;
struct GlVokWndImage;
struct GlVokWndListBox;
struct GlVokWndProgressBar;
struct GlVokWndText;

void SetColorAlpha(const GlVokKoorPlosk& c, double factor);
double TextWidth(std::string_view text, double w);
void PrintText(const GlVokKoor& pos, std::string_view text, const GlVokKoor2f& size);
void DrawRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t n, double r);
void FillRoundRect(const GlVokKoor& c1, const GlVokKoor& c2, int32_t n, double r);

bool ButtonHit(const GlVokWndButton& b, const GlVokKoor& p, const GlVokKoor& w1, const GlVokKoor& w2);

void DrawWndImage(const GlVokWndImage& image, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop);
void DrawConsoleCells(GlVokWndConsole& console, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                      bool onTop);
void DrawButton(const GlVokWndButton& b, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                bool onTop);
void DrawListBox(GlVokWndListBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop);
void DrawProgressBar(const GlVokWndProgressBar& bar, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                     bool onTop);
void DrawTextWidget(const GlVokWndText& text, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                    bool onTop);
void DrawEdit(const GlVokWndEdit& edit, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop);
void DrawCheckBox(const GlVokWndCheckBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop);
void DrawComboBox(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop);
