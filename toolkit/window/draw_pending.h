#pragma once
// Widget drawers that window drawing calls. Their modules define them; the weak definitions beside this
// header keep the system linking until each lands, and go once it has.
#include "platform/koor.h"

struct GlVokWndCheckBox;
struct GlVokWndComboBox;
struct GlVokWndConsole;
struct GlVokWndEdit;
struct GlVokWndImage;
struct GlVokWndListBox;

void DrawWndImage(const GlVokWndImage& image, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop);
void DrawConsoleCells(GlVokWndConsole& console, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                      bool onTop);
void DrawListBox(GlVokWndListBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop);
void DrawEdit(const GlVokWndEdit& edit, const GlVokKoor& w1, const GlVokKoor& w2, double opacity, bool onTop);
void DrawCheckBox(const GlVokWndCheckBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop);
void DrawComboBox(GlVokWndComboBox& box, const GlVokKoor& w1, const GlVokKoor& w2, double opacity,
                  bool onTop);
