#pragma once
// Book record: pages of entries, each a text with point references. Created empty with the
// window and freed with it; nothing else uses it.
#include <string>
#include <vector>

#include "platform/koor.h"
#include "toolkit/window/user_types.h"

namespace zoz {
struct BookEntry {
    std::string Text;
    std::vector<DPoint> Points;
};
} // namespace zoz

struct GlVokWndBook {
    GlVokKoor2f Corner1; // fractions of the window size
    GlVokKoor2f Corner2;
    std::vector<std::vector<zoz::BookEntry>> Pages;
};
