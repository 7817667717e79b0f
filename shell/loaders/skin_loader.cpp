/*
 * Reads a skin's config text into a GlVokSkin and finds skins by name. A bracketed key is looked
 * up in a table that maps its spellings to a kind and a member of the skin; the kind decides how
 * ValueReader takes the values from the lines below. Bad numbers throw SkinConfigError, while a
 * texture that cannot be used leaves a warning and its slot unchanged. After the last line, border
 * lists that are too short are filled with zeros, so that the drawing code finds four numbers in
 * them.
 */
#include "shell/loaders/skin_loader.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <unordered_map>

#include "platform/files.h"
#include "platform/text.h"
#include "toolkit/geometry/koor_ops.h"

namespace zoz {
namespace {

// Decides how the lines below a key are consumed; a new kind needs its own case in
// ParseSkinConfig.
enum class KeyKind { Texture, Integer, RealList, Colour, PointPairs };

// Only the member pointer that fits the kind is set. PointPairs sets none, as the parser writes
// that one list directly.
struct KeyField {
    KeyKind kind;
    int32_t GlVokSkin::*slot = nullptr; // texture slot or integer
    std::vector<double> GlVokSkin::*list = nullptr;
    GlVokKoorPlosk GlVokSkin::*colour = nullptr;
};

using KeyTable = std::unordered_map<std::string, KeyField>;

// Every spelling gets the same member. The kind is a parameter here because texture indexes and
// plain integers are both int32_t members.
void AddSlot(KeyTable& t, std::initializer_list<std::string> keys, KeyKind kind, int32_t GlVokSkin::*slot) {
    for (const auto& k : keys)
        t[k] = KeyField{kind, slot, nullptr, nullptr};
}
void AddList(KeyTable& t, std::initializer_list<std::string> keys, std::vector<double> GlVokSkin::*list) {
    for (const auto& k : keys)
        t[k] = KeyField{KeyKind::RealList, nullptr, list, nullptr};
}
void AddColour(KeyTable& t, std::initializer_list<std::string> keys, GlVokKoorPlosk GlVokSkin::*colour) {
    for (const auto& k : keys)
        t[k] = KeyField{KeyKind::Colour, nullptr, nullptr, colour};
}

// Built once, on the first call. The spellings must be in upper case, since the parser upper-cases
// a key before looking it up; one added in lower case would never match.
const KeyTable& Keys() {
    static const KeyTable table = [] {
        KeyTable t;
        using S = GlVokSkin;
        int32_t S::*wnd[] = {&S::WINDOWTEXTURE1, &S::WINDOWTEXTURE2, &S::WINDOWTEXTURE3, &S::WINDOWTEXTURE4};
        int32_t S::*btn[] = {&S::BUTTONTEXTURE1, &S::BUTTONTEXTURE2, &S::BUTTONTEXTURE3, &S::BUTTONTEXTURE4};
        std::vector<double> S::*wndList[] = {&S::ARREALWINDOW1, &S::ARREALWINDOW2, &S::ARREALWINDOW3,
                                             &S::ARREALWINDOW4};
        std::vector<double> S::*btnList[] = {&S::ARREALBUTTON1, &S::ARREALBUTTON2, &S::ARREALBUTTON3,
                                             &S::ARREALBUTTON4};
        GlVokKoorPlosk S::*wndColour[] = {&S::COLORWINDOWTEXTURE1, &S::COLORWINDOWTEXTURE2,
                                          &S::COLORWINDOWTEXTURE3, &S::COLORWINDOWTEXTURE4};
        GlVokKoorPlosk S::*btnColour[] = {&S::COLORBUTTONTEXTURE1, &S::COLORBUTTONTEXTURE2,
                                          &S::COLORBUTTONTEXTURE3, &S::COLORBUTTONTEXTURE4};
        int32_t S::*check[] = {&S::CHECKBOXTEXTURE1, &S::CHECKBOXTEXTURE2, &S::CHECKBOXTEXTURE3,
                               &S::CHECKBOXTEXTURE4};
        int32_t S::*menu[] = {&S::CONTEXTMENUTEXTURE1, &S::CONTEXTMENUTEXTURE2, &S::CONTEXTMENUTEXTURE3,
                              &S::CONTEXTMENUTEXTURE4, &S::CONTEXTMENUTEXTURE5};
        GlVokKoorPlosk S::*menuColour[] = {&S::COLORCONTEXTMENUTEXTURE1, &S::COLORCONTEXTMENUTEXTURE2,
                                           &S::COLORCONTEXTMENUTEXTURE3, &S::COLORCONTEXTMENUTEXTURE4};
        int32_t S::*combo[] = {&S::COMBOBOXTEXTURE1, &S::COMBOBOXTEXTURE2, &S::COMBOBOXTEXTURE3,
                               &S::COMBOBOXTEXTURE4, &S::COMBOBOXTEXTURE5};
        // i = 0 registers WINDOWTEXTURE1 and WNDTEXTURE1 for the first window slot, i = 3 those
        // ending in 4.
        for (int i = 0; i < 4; ++i) {
            const std::string n = std::to_string(i + 1);
            AddSlot(t, {"WINDOWTEXTURE" + n, "WNDTEXTURE" + n}, KeyKind::Texture, wnd[i]);
            AddSlot(t, {"BUTTONTEXTURE" + n, "BTNTEXTURE" + n}, KeyKind::Texture, btn[i]);
            // The first window list's last alias carries no digit.
            AddList(t,
                    {"ARREALWINDOW" + n, "SETARREALWINDOW" + n, "SETARREALMEMBERWINDOW" + n,
                     i == 0 ? std::string("WINDOWMEMBERARREAL") : "WINDOW" + n + "MEMBERARREAL"},
                    wndList[i]);
            AddList(t,
                    {"ARREALBUTTON" + n, "SETARREALBUTTON" + n, "SETARREALMEMBERBUTTON" + n,
                     "BUTTON" + n + "MEMBERARREAL"},
                    btnList[i]);
            AddColour(t, {"COLORWINDOWTEXTURE" + n, "SETCOLORWINDOWTEXTURE" + n}, wndColour[i]);
            AddColour(t, {"COLORBUTTONTEXTURE" + n, "SETCOLORBUTTONTEXTURE" + n}, btnColour[i]);
            AddSlot(t, {"CHECKBOXTEXTURE" + n, "SETCHECKBOXTEXTURE" + n}, KeyKind::Texture, check[i]);
            AddColour(t, {"COLORCONTEXTMENUTEXTURE" + n, "SETCOLORCONTEXTMENUTEXTURE" + n}, menuColour[i]);
        }
        // Context menus and combo boxes have five textures, one more than the groups above, hence
        // a loop of their own.
        for (int i = 0; i < 5; ++i) {
            const std::string n = std::to_string(i + 1);
            AddSlot(t, {"CONTEXTMENUTEXTURE" + n, "SETCONTEXTMENUTEXTURE" + n}, KeyKind::Texture, menu[i]);
            AddSlot(t, {"COMBOBOXTEXTURE" + n, "SETCOMBOBOXTEXTURE" + n}, KeyKind::Texture, combo[i]);
        }
        // Number 4 is left out: there is no border list for the fourth context menu texture.
        std::pair<const char*, std::vector<double> S::*> menuLists[] = {{"1", &S::ARREALCONTEXTMENU1},
                                                                        {"2", &S::ARREALCONTEXTMENU2},
                                                                        {"3", &S::ARREALCONTEXTMENU3},
                                                                        {"5", &S::ARREALCONTEXTMENU5}};
        for (const auto& [n, list] : menuLists)
            AddList(t,
                    {std::string("ARREALCONTEXTMENU") + n, std::string("SETARREALCONTEXTMENU") + n,
                     std::string("SETARREALMEMBERCONTEXTMENU") + n,
                     std::string("CONTEXTMENU") + n + "MEMBERARREAL"},
                    list);
        AddSlot(t, {"TYPEWINDOWTEXTURE", "TIPWINDOWTEXTURE", "TIPWNDTEXTURE"}, KeyKind::Integer,
                &S::TYPEWINDOWTEXTURE);
        AddSlot(t, {"TYPEBUTTONTEXTURE", "TIPBUTTONTEXTURE"}, KeyKind::Integer, &S::TYPEBUTTONTEXTURE);
        AddColour(t, {"COLORHINTTEXTURE1", "SETCOLORHINTTEXTURE1"}, &S::COLORHINTTEXTURE1);
        AddColour(t, {"COLORHINTTEXTURE2", "SETCOLORHINTTEXTURE2"}, &S::COLORHINTTEXTURE2);
        AddSlot(t, {"HINTTEXTURE", "SETHINTTEXTURE", "HTEXTURE"}, KeyKind::Texture, &S::HINTTEXTURE);
        AddList(t, {"ARREALHINT", "SETARREALHINT", "SETARREALMEMBERHINT", "HINTMEMBERARREAL"},
                &S::ARREALHINT);
        for (const char* k : {"ARREALTEXTURESKOORCHECKBOX", "SETARREALTEXTURESKOORCHECKBOX",
                              "SETARREALMEMBERTEXTURESKOORCHECKBOX", "TEXTURESKOORCHECKBOXMEMBERARREAL"})
            t[k] = KeyField{KeyKind::PointPairs};
        return t;
    }();
    return table;
}

// A carriage return counts as blank, so one left at the end of a line never becomes part of a word
// or a file name.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimTrailing(std::string_view s) {
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Decimal with a point, optional sign and exponent; no group separators, no commas,
// no hexadecimal, no infinities.
bool ParseReal(std::string_view tok, double& out) {
    // std::from_chars accepts a minus but no plus, so a leading plus is taken off first.
    if (!tok.empty() && tok[0] == '+') tok.remove_prefix(1);
    std::string_view digits = tok;
    if (!digits.empty() && digits[0] == '-') digits.remove_prefix(1);
    // Asking for a digit or a point up front keeps out "inf" and "nan", which std::from_chars
    // would accept.
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.'))
        return false;
    if (digits.size() > 1 && (digits[1] == 'x' || digits[1] == 'X')) return false;
    const char* end = tok.data() + tok.size();
    auto [ptr, ec] = std::from_chars(tok.data(), end, out, std::chars_format::general);
    // The whole word has to be used up: "1,5" stops at the comma and is refused, and so is a value
    // out of range such as "1e999".
    return ec == std::errc() && ptr == end;
}

// Takes whole decimal numbers within 32 bits: "12.5" is refused for its unread rest, "2147483648"
// for being out of range.
bool ParseInt(std::string_view tok, int32_t& out) {
    if (!tok.empty() && tok[0] == '+') tok.remove_prefix(1);
    const char* end = tok.data() + tok.size();
    auto [ptr, ec] = std::from_chars(tok.data(), end, out);
    return !tok.empty() && ec == std::errc() && ptr == end;
}

// Reads numbers from the lines below a key, as a text file is read.
class ValueReader {
  public:
    // Keeps a reference to the lines and a view of the file name, so both must outlive the reader.
    ValueReader(const std::vector<std::string>& lines, std::string_view file) : lines_(lines), file_(file) {}

    // The parser moves through the file with this same position, so keys and values are always
    // taken from one place.
    size_t row = 0; // the line being read (0-based)
    size_t col = 0;

    // The next blank-separated word of the current line; empty at its end.
    std::string_view WordOnLine() {
        if (row >= lines_.size()) return {};
        std::string_view line = lines_[row];
        while (col < line.size() && IsBlank(line[col]))
            ++col;
        size_t start = col;
        while (col < line.size() && !IsBlank(line[col]))
            ++col;
        return line.substr(start, col - start);
    }
    // The next word, moving on to later lines while the current one has none left.
    std::string_view Word() {
        for (;;) {
            std::string_view w = WordOnLine();
            // An empty result therefore means the end of the file, never just an empty line.
            if (!w.empty() || row >= lines_.size()) return w;
            NextLine();
        }
    }
    // Only looks ahead: the column is put back, so the next read gets the same word.
    bool LineHasMore() {
        size_t save = col;
        bool more = !WordOnLine().empty();
        col = save;
        return more;
    }
    void NextLine() {
        ++row;
        col = 0;
    }

    // May go on to later lines to find its number, unlike RealOnLine, which stays on the current
    // one and fails at its end. Callers of RealOnLine ask LineHasMore first.
    double Real() {
        std::string_view w = Word();
        double v = 0;
        if (!ParseReal(w, v)) Fail(w);
        return v;
    }
    double RealOnLine() {
        std::string_view w = WordOnLine();
        double v = 0;
        if (!ParseReal(w, v)) Fail(w);
        return v;
    }
    int32_t Integer() {
        std::string_view w = Word();
        int32_t v = 0;
        if (!ParseInt(w, v)) Fail(w);
        return v;
    }

    [[noreturn]] void Fail(std::string_view word) const {
        std::string what = std::string(file_) + ", line " + std::to_string(row + 1) + ": ";
        if (word.empty())
            what += "the file ends where a number is expected";
        else
            what += "\"" + std::string(word) + "\" is not a number";
        throw SkinConfigError(what);
    }

  private:
    const std::vector<std::string>& lines_;
    std::string_view file_;
};

// Why a texture line cannot name a file of the skin folder; empty when it can.
std::string RefusePath(std::string_view file) {
    if (file.empty()) return "names no file";
    // A leading slash, or a colon as in "C:", would make the path start somewhere other than the
    // skin folder; a null character would cut it short where it is passed on as a C string.
    if (file[0] == '\\' || file[0] == '/' || file.find(':') != std::string_view::npos ||
        file.find('\0') != std::string_view::npos)
        return "names a file outside the skin folder";
    size_t start = 0;
    // Checks the path part by part, with both kinds of slash as separators. "img\..\a.bmp" is
    // refused for its middle part, while "..a.bmp" passes because the part is not exactly "..".
    // The last part sets end to size(), so start moves past it and the loop ends.
    while (start <= file.size()) {
        size_t end = file.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = file.size();
        if (TrimTrailing(file.substr(start, end - start)) == "..")
            return "names a file outside the skin folder";
        start = end + 1;
    }
    return {};
}

} // namespace

// Walks the lines once. Each pass finds a key, steps below it and lets the kind's case consume its
// values, leaving the reader at the start of a line for the next pass.
GlVokSkin ParseSkinConfig(const std::vector<std::string>& lines, std::string_view name,
                          SkinTextureLoader load, std::vector<std::string>& warnings) {
    GlVokSkin skin;
    skin.Name = Cut255(name);
    const std::string folder = "Skins\\" + skin.Name + "\\";
    const std::string file = folder + "config.cfg";
    auto warn = [&](size_t row, const std::string& text) {
        warnings.push_back(file + ", line " + std::to_string(row + 1) + ": " + text);
    };

    ValueReader in(lines, file);
    while (in.row < lines.size()) {
        const std::string& line = lines[in.row];
        size_t open = line.find('[');
        // The test on open comes first because npos + 1 would wrap to 0 and find a ']' with no '['
        // before it.
        size_t close = open == std::string::npos ? open : line.find(']', open + 1);
        if (close == std::string::npos) { // no key on this line
            in.NextLine();
            continue;
        }
        // Blanks inside the brackets are dropped, so "[ Window Texture1 ]" is looked up as
        // WINDOWTEXTURE1. Warnings show the key without blanks but in its own case.
        std::string key;
        for (size_t i = open + 1; i < close; ++i)
            if (line[i] != ' ' && line[i] != '\t') key += line[i];
        const size_t keyRow = in.row;
        in.NextLine(); // a value never stands on its key line
        auto found = Keys().find(UpperCaseStr(key));
        // Only the key line is used up here; the line below an unknown key is itself searched for
        // a key.
        if (found == Keys().end()) continue;
        const KeyField& field = found->second;

        switch (field.kind) {
        case KeyKind::Texture: {
            if (in.row >= lines.size()) {
                warn(keyRow, "[" + key + "] has no file line");
                break;
            }
            // Only trailing blanks go; blanks inside the name or before it belong to the file
            // name.
            std::string texFile(TrimTrailing(Cut255(lines[in.row])));
            const size_t texRow = in.row;
            // The line is used up whether or not its texture loads, so even a bracketed line
            // directly below a texture key is taken as a file name.
            in.NextLine();
            std::string why = RefusePath(texFile);
            const std::string path = folder + texFile;
            if (why.empty() && !FileExists(path)) why = "names a missing file";
            if (why.empty()) {
                try {
                    unsigned int tex = load(path);
                    // Reached only if load did not throw, so a failed texture leaves no gap in the
                    // list.
                    skin.Textures.push_back(tex);
                    // The slot holds an index into skin.Textures, not the texture number itself:
                    // the first texture loaded gets 0. If a key comes twice, the later one sets
                    // the slot and the earlier texture stays in the list.
                    skin.*field.slot = static_cast<int32_t>(skin.Textures.size() - 1);
                } catch (const std::exception& e) {
                    why = std::string("cannot be loaded: ") + e.what();
                }
            }
            if (!why.empty())
                warn(texRow, "texture \"" + texFile + "\" of [" + key + "] " + why + "; skipped");
            break;
        }
        case KeyKind::Integer:
            // The number may stand several lines down, as empty lines are skipped; whatever
            // follows it on its line is dropped.
            skin.*field.slot = in.Integer();
            in.NextLine();
            break;
        case KeyKind::RealList:
            // Takes just the one line below the key, so an empty line there gives no numbers. A
            // repeated key appends to the list instead of replacing it.
            while (in.LineHasMore())
                (skin.*field.list).push_back(in.RealOnLine());
            in.NextLine();
            break;
        case KeyKind::Colour: {
            // Filled apart from the skin and copied once all four numbers are read; they may be
            // spread over several lines.
            GlVokKoorPlosk c;
            c.a = in.Real();
            c.b = in.Real();
            c.c = in.Real();
            c.d = in.Real();
            skin.*field.colour = c;
            in.NextLine();
            break;
        }
        case KeyKind::PointPairs:
            // Groups of four; a group cut by a line end goes on on the next line.
            while (in.LineHasMore()) {
                std::array<GlVokKoor2f, 2> pair;
                pair[0].x = in.Real();
                pair[0].y = in.Real();
                pair[1].x = in.Real();
                pair[1].y = in.Real();
                skin.TEXTURESKOORCHECKBOX.push_back(pair);
            }
            in.NextLine();
            break;
        }
    }

    // The nine-slice drawers read four border numbers from each list whose slot is set.
    struct NineSlice {
        const char* key;
        std::vector<double> GlVokSkin::*list;
        int32_t GlVokSkin::*slot;
    };
    static const NineSlice nineSlices[] = {
        {"ARREALWINDOW1", &GlVokSkin::ARREALWINDOW1, &GlVokSkin::WINDOWTEXTURE1},
        {"ARREALWINDOW2", &GlVokSkin::ARREALWINDOW2, &GlVokSkin::WINDOWTEXTURE2},
        {"ARREALWINDOW3", &GlVokSkin::ARREALWINDOW3, &GlVokSkin::WINDOWTEXTURE3},
        {"ARREALWINDOW4", &GlVokSkin::ARREALWINDOW4, &GlVokSkin::WINDOWTEXTURE4},
        {"ARREALBUTTON1", &GlVokSkin::ARREALBUTTON1, &GlVokSkin::BUTTONTEXTURE1},
        {"ARREALBUTTON2", &GlVokSkin::ARREALBUTTON2, &GlVokSkin::BUTTONTEXTURE2},
        {"ARREALBUTTON3", &GlVokSkin::ARREALBUTTON3, &GlVokSkin::BUTTONTEXTURE3},
        {"ARREALBUTTON4", &GlVokSkin::ARREALBUTTON4, &GlVokSkin::BUTTONTEXTURE4},
        {"ARREALHINT", &GlVokSkin::ARREALHINT, &GlVokSkin::HINTTEXTURE},
        {"ARREALCONTEXTMENU1", &GlVokSkin::ARREALCONTEXTMENU1, &GlVokSkin::CONTEXTMENUTEXTURE1},
        {"ARREALCONTEXTMENU2", &GlVokSkin::ARREALCONTEXTMENU2, &GlVokSkin::CONTEXTMENUTEXTURE2},
        {"ARREALCONTEXTMENU3", &GlVokSkin::ARREALCONTEXTMENU3, &GlVokSkin::CONTEXTMENUTEXTURE3},
        {"ARREALCONTEXTMENU5", &GlVokSkin::ARREALCONTEXTMENU5, &GlVokSkin::CONTEXTMENUTEXTURE5},
    };
    for (const auto& ns : nineSlices) {
        std::vector<double>& list = skin.*ns.list;
        // Four or more numbers stay as they are, and an empty list is fine while its slot is still
        // -1. Two numbers become those two and two zeros with a warning; an empty list whose
        // texture did load becomes four zeros.
        if (list.size() >= 4 || (list.empty() && skin.*ns.slot == -1)) continue;
        warnings.push_back(file + ": [" + ns.key + "] holds " + std::to_string(list.size()) +
                           " of the four border numbers; the rest are taken as 0");
        list.resize(4, 0.0);
    }
    return skin;
}

// Compares without regard to case, and the last match wins. Trailing blanks are cut from the
// wanted name only, so a skin whose own name ended in one would not be found.
int32_t FindSkinByName(std::string_view wanted, const std::vector<GlVokSkin>& skins) {
    const std::string key = UpperCaseStr(TrimTrailing(wanted));
    int32_t found = -1;
    for (size_t i = 0; i < skins.size(); ++i)
        if (UpperCaseStr(skins[i].Name) == key) found = static_cast<int32_t>(i);
    return found;
}

// Gives -1 when the setting file is missing or names no loaded skin; a file that exists but cannot
// be read ends the process. Only the first line counts, and SkinList must be filled before the
// call.
int32_t DefaultSkinIndex() {
    const char* path = "Skins\\Defaulf.cfg";
    if (!FileExists(path)) return -1;
    std::vector<std::string> lines;
    if (!ReadTextLines(path, lines)) EndWithRunTimeError(std::string(path) + ": the file cannot be read");
    return FindSkinByName(lines.empty() ? std::string_view() : std::string_view(lines[0]), SkinList);
}

} // namespace zoz
