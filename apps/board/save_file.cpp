/*
 * Writes a board as ZSD text and reads it back, or takes a polyhedron from an OFF file. WriteZsd
 * and ReadZsdBody mirror each other: the values carry no names, so the order of lines, counts and
 * items in one must match the other. A load goes in stages: ParseBoardFile fills a scratch board,
 * CheckBoard tests the indices of a save file, and TakeBoard replaces the real board only when no
 * error was found. DoskaLoadZsd then rebuilds the edge list, which the file does not hold, and
 * drops choices that belonged to the old scene.
 */
#include "apps/board/save_file.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "apps/board/board.h"
#include "apps/board/captions.h"
#include "apps/board/geometry.h"
#include "platform/cp1251.h"
#include "platform/files.h"
#include "platform/sys.h"
#include "platform/text.h"
#include "toolkit/dialogs/message_box.h"
#include "toolkit/formats/off.h"
#include "toolkit/geometry/koor_ops.h"

namespace {

// Message box texts (Windows-1251).
constexpr auto& TitleLoaded = "Загружено"_w1251;
// "Cохранение загружено успешно!", its first letter a Latin C.
constexpr auto& TextLoaded = "Cохранение загружено успешно!"_w1251;
constexpr auto& TextNeedVersion = "Нужен файл версии ("_w1251;
constexpr auto& TextUnknownType = "Невозможно установить тип файла"_w1251;
constexpr auto& TextCannotOpen = "Невозможно открыть файл"_w1251;
constexpr auto& TextDamaged = "Файл поврежден"_w1251;
constexpr auto& TextOnLine = " (строка "_w1251;
constexpr auto& TitleSaved = "Сохранено"_w1251;
// "Cохранение прошло успешно!", its first letter a Latin C.
constexpr auto& TextSaved = "Cохранение прошло успешно!"_w1251;
// "Читайте внимательней!" / "Пока что нельзя использовать Русские буквы"
constexpr auto& TitleReadCarefully = "Читайте внимательней!"_w1251;
constexpr auto& TextNoRussian = "Пока что нельзя использовать Русские буквы"_w1251;
constexpr auto& TextBadName = "Недопустимое имя файла"_w1251;
constexpr auto& TextNameTooLong = "Слишком длинное имя файла"_w1251;
constexpr auto& TextSaveFailed = "Не удалось сохранить файл"_w1251;

// Lines end in CR LF whatever the platform, since the text is put together in memory.
void WriteLine(zoz::TextOut& out, const std::string& line) {
    out.text += line;
    out.text += "\r\n";
}

// Reals separated by one blank, each with its own number of decimals.
bool WriteReals(zoz::TextOut& out, std::initializer_list<std::pair<double, int>> values) {
    bool first = true;
    for (const auto& [v, decimals] : values) {
        if (!first) out.text += ' ';
        first = false;
        // A refused number ends the line unfinished; the callers pass the false on, and
        // DoskaSaveZsd then writes no file.
        if (!zoz::WriteReal(out, v, decimals)) return false;
    }
    out.text += "\r\n";
    return true;
}

// Owner first, then Index, the order in which ReadDPoint takes them.
std::string PairText(const DPoint& p) {
    return std::to_string(p.Owner) + ' ' + std::to_string(p.Index);
}

// A count on a line of its own: not negative. The items are then read one by one, so a count
// larger than the text holds ends in a cut-short read, never in a huge allocation.
bool ReadCount(zoz::TextIn& in, int32_t& n, const char* what) {
    if (!zoz::ReadInt(in, n)) return false;
    if (n < 0) {
        in.Fail(std::string("negative ") + what + " count " + std::to_string(n));
        return false;
    }
    return true;
}

bool ReadDPoint(zoz::TextIn& in, DPoint& p) {
    return zoz::ReadInt(in, p.Owner) && zoz::ReadInt(in, p.Index);
}

// Everything after the header line of a save file, into t.
bool ReadZsdBody(zoz::TextIn& in, GlVokWndUserMemory& t, bool readCamera) {
    // Items are appended before they are read, so a failure can leave a half-filled last item in
    // t. The caller has to pass a scratch board with empty lists and throw it away on false.
    zoz::SkipLine(in); // the header
    auto& camera = BoardCamera(t);
    // Without readCamera the camera in t stays as the caller set it.
    if (readCamera) {
        for (int slot : {zoz::CameraZoom, zoz::CameraYaw, zoz::CameraPitch, zoz::CameraPanX, zoz::CameraPanY})
            if (!zoz::ReadReal(in, camera[static_cast<std::size_t>(slot)])) return false;
    }
    // Does two jobs: after the five reals it finishes their line, and when the camera is not
    // wanted it passes over the whole line. That works because WriteZsd puts all five on one line.
    zoz::SkipLine(in);
    // The file holds no count of colours or sizes: as many are read as t already has. One more
    // slot in either array would therefore shift everything after it, and files written with the
    // old number would be misread unless ZsdVersion changes too.
    for (GlVokKoorPlosk& c : BoardColor(t))
        if (!ReadKoorPlosk(c, in)) return false;
    for (double& size : BoardSize(t)) {
        if (!zoz::ReadReal(in, size)) return false;
        zoz::SkipLine(in);
    }
    if (!ReadObj3Off(BoardPolyhedron(t), in)) return false;

    int32_t n = 0;
    if (!ReadCount(in, n, "user point")) return false;
    zoz::SkipLine(in);
    // The end of the text is also reported by ranOut, so each loop tests it: a count of 1000000
    // with three points behind it stops soon after the third instead of appending a million.
    for (int32_t i = 0; i < n && !in.ranOut; ++i)
        if (!ReadKoor(BoardUserPoints(t).emplace_back(), in)) return false;

    if (!ReadCount(in, n, "section")) return false;
    zoz::SkipLine(in);
    for (int32_t i = 0; i < n && !in.ranOut; ++i)
        if (!ReadObj3Off(BoardSections(t).emplace_back(), in)) return false;

    if (!ReadCount(in, n, "segment")) return false;
    zoz::SkipLine(in);
    for (int32_t i = 0; i < n && !in.ranOut; ++i) {
        auto& seg = BoardSegments(t).emplace_back();
        // Both ends stand on one line, as four integers: Owner and Index of the first, then of the
        // second.
        if (!ReadDPoint(in, seg[0]) || !ReadDPoint(in, seg[1])) return false;
        zoz::SkipLine(in);
    }

    if (!ReadCount(in, n, "surface")) return false;
    zoz::SkipLine(in);
    for (int32_t i = 0; i < n && !in.ranOut; ++i) {
        int32_t k = 0;
        if (!ReadCount(in, k, "surface point")) return false;
        auto& surface = BoardSurfaces(t).emplace_back();
        // The points follow their count on the same line, so no line is skipped between the count
        // and the first point.
        for (int32_t j = 0; j < k && !in.ranOut; ++j)
            if (!ReadDPoint(in, surface.emplace_back())) return false;
        zoz::SkipLine(in);
    }

    if (!ReadCount(in, n, "dependency")) return false;
    zoz::SkipLine(in); // the count is followed by " fds"
    for (int32_t i = 0; i < n && !in.ranOut; ++i) {
        DDPoint& d = BoardDeps(t).emplace_back();
        int32_t k = 0;
        if (!ReadCount(in, k, "parameter")) return false;
        zoz::SkipLine(in);
        for (int32_t j = 0; j < k && !in.ranOut; ++j)
            if (!zoz::ReadInt(in, d.Params.emplace_back())) return false;
        // WriteZsd writes a parameter line even for a record without parameters, an empty one;
        // this skip passes over it and keeps the reader in step.
        zoz::SkipLine(in);
        if (!ReadCount(in, k, "base point")) return false;
        zoz::SkipLine(in);
        for (int32_t j = 0; j < k && !in.ranOut; ++j)
            if (!ReadKoor(d.Base.emplace_back(), in)) return false;
        if (!ReadCount(in, k, "reference")) return false;
        zoz::SkipLine(in);
        for (int32_t j = 0; j < k && !in.ranOut; ++j) {
            if (!ReadDPoint(in, d.Refs.emplace_back())) return false;
            zoz::SkipLine(in);
        }
    }
    // Turns a loop that stopped on ranOut into an error; otherwise a file cut off in the middle of
    // a list would pass as a shorter board.
    if (in.ranOut) in.Fail("the file ends early");
    return in.Ok();
}

// block and face count from 0. The text has no line number, because the check runs after the whole
// file has been read.
std::string FaceFault(const char* what, std::size_t block, std::size_t face, std::uint16_t index) {
    return std::string(what) + " " + std::to_string(block) + ", face " + std::to_string(face) + ": index " +
           std::to_string(index) + " names no point";
}

// Every index and reference of a freshly read board names something; the first fault, or empty.
std::string CheckBoard(const GlVokWndUserMemory& t) {
    // Runs before the board is taken over, so that a face or reference naming nothing is refused
    // while the old scene is still whole.
    const GlVokObj3& poly = BoardPolyhedron(t);
    const std::size_t np = poly.points.size(), nu = BoardUserPoints(t).size();
    const std::size_t ns = BoardSections(t).size(), nseg = BoardSegments(t).size();
    for (std::size_t f = 0; f < poly.faces.size(); ++f)
        for (std::uint16_t i : poly.faces[f])
            if (i >= np) return FaceFault("polyhedron", 0, f, i);
    for (std::size_t s = 0; s < ns; ++s) {
        const GlVokObj3& sec = BoardSections(t)[s];
        const std::size_t n = sec.points.size();
        for (std::size_t f = 0; f < sec.faces.size(); ++f) {
            const auto& face = sec.faces[f];
            // A construction line's first end may name a polyhedron vertex, as n + its index.
            const bool line = f > 0 && face.size() == 2;
            // With 6 section points and 8 polyhedron vertices, the first index of a construction
            // line may go up to 13: 6 names vertex 0 and 13 vertex 7. The second must stay below
            // 6. Face 0 is the polygon even when it has two indices, so it gets no such extension.
            for (std::size_t j = 0; j < face.size(); ++j)
                if (face[j] >= (line && j == 0 ? n + np : n)) return FaceFault("section", s, f, face[j]);
        }
    }
    // A section vertex is not checked against its section's points: the section may have been
    // rebuilt with fewer since, and every reader skips a reference that names nothing.
    auto valid = [&](const DPoint& p) {
        // Has to come first: the section case below compares Index with its upper limit only, and
        // a negative one would pass there.
        if (p.Index < 0) return false;
        const auto i = static_cast<std::size_t>(p.Index);
        if (p.Owner == zoz::OwnerPolyhedron) return i < np;
        if (p.Owner == zoz::OwnerUserPoint) return i < nu;
        // An Owner that is neither of the two named values is the number of a section.
        return p.Owner >= 0 && static_cast<std::size_t>(p.Owner) < ns && p.Index < OffMaxPoints;
    };
    auto fault = [](const char* what, std::size_t k, const DPoint& p) {
        return std::string(what) + " " + std::to_string(k) + " refers to point (" + PairText(p) +
               "), which does not exist";
    };
    for (std::size_t k = 0; k < nseg; ++k)
        for (const DPoint& p : BoardSegments(t)[k])
            if (!valid(p)) return fault("segment", k, p);
    for (std::size_t k = 0; k < BoardSurfaces(t).size(); ++k)
        for (const DPoint& p : BoardSurfaces(t)[k])
            if (!valid(p)) return fault("surface", k, p);
    // Tests the sign before the cast, as -1 turned into size_t would be a huge number.
    auto below = [](int32_t v, std::size_t n) { return v >= 0 && static_cast<std::size_t>(v) < n; };
    for (std::size_t k = 0; k < BoardDeps(t).size(); ++k) {
        const DDPoint& d = BoardDeps(t)[k];
        const zoz::DepKind kind = zoz::DDPointKind(d);
        // A record of another shape is carried unchanged and never read: its numbers name nothing.
        if (kind == zoz::DepKind::Other) continue;
        for (const DPoint& p : d.Refs)
            if (!valid(p)) return fault("dependency", k, p);
        bool ok = true;
        // Params is indexed without a look at its size, so this relies on DDPointKind giving these
        // kinds only to records with enough parameters.
        switch (kind) {
        case zoz::DepKind::Section:
            ok = below(d.Params[0], ns);
            break;
        case zoz::DepKind::OnSegment:
            // The first parameter names the user point, the second the segment it is tied to.
            ok = below(d.Params[0], nu) && below(d.Params[1], nseg);
            break;
        case zoz::DepKind::OnSurface:
            ok = below(d.Params[0], nu);
            break;
        case zoz::DepKind::Other:
            break;
        }
        if (!ok) return "dependency " + std::to_string(k) + " names an object that does not exist";
    }
    return {};
}

// The line number of a reader's message "line N: ...".
int32_t LineOf(const std::string& error) {
    int32_t line = 0;
    return std::sscanf(error.c_str(), "line %d:", &line) == 1 ? line : 0;
}

// The scene and settings a load replaces, moved from `from`.
void TakeBoard(GlVokWndUserMemory& into, GlVokWndUserMemory&& from) {
    // BoardInt, the flags and the edge list are left alone, so the caller has to bring them into
    // line with the new scene.
    BoardCamera(into) = BoardCamera(from);
    // Copied into the board's own storage: a colour chooser may be editing one of its slots.
    BoardColor(into).assign(BoardColor(from).begin(), BoardColor(from).end());
    BoardSize(into) = std::move(BoardSize(from));
    BoardPolyhedron(into) = std::move(BoardPolyhedron(from));
    BoardUserPoints(into) = std::move(BoardUserPoints(from));
    BoardSections(into) = std::move(BoardSections(from));
    BoardSegments(into) = std::move(BoardSegments(from));
    BoardSurfaces(into) = std::move(BoardSurfaces(from));
    BoardDeps(into) = std::move(BoardDeps(from));
}

} // namespace

// For "ZSD (V.12)" the number starts at index 7 and the loop stops at the bracket, giving 12. A
// header of seven characters or fewer gives 0. The character at index 7 is taken untested, and
// ParseInt decides what it is worth.
int32_t ZsdVersionOf(std::string_view header) {
    constexpr std::size_t start = 7; // after "ZSD (v."
    if (header.size() <= start) return 0;
    std::size_t end = start + 1;
    while (end < header.size() && header[end] >= '0' && header[end] <= '9')
        ++end;
    return ParseInt(header.substr(start, end - start));
}

namespace zoz {

// Appends the board to out. After false the text is incomplete and must not be saved.
bool WriteZsd(const GlVokWndUserMemory& board, TextOut& out) {
    WriteLine(out, "ZSD (v." + std::to_string(ZsdVersion) + ")");
    const auto& cam = BoardCamera(board);
    // Zoom, yaw, pitch and the two pans, in the order of the slot list in ReadZsdBody.
    if (!WriteReals(out, {{cam[CameraZoom], 7},
                          {cam[CameraYaw], 6},
                          {cam[CameraPitch], 6},
                          {cam[CameraPanX], 6},
                          {cam[CameraPanY], 7}}))
        return false;
    for (const GlVokKoorPlosk& c : BoardColor(board))
        if (!WriteReals(out, {{c.a, 6}, {c.b, 6}, {c.c, 6}, {c.d, 6}})) return false;
    for (double size : BoardSize(board))
        if (!WriteReals(out, {{size, 6}})) return false;
    if (!WriteObj3Off(BoardPolyhedron(board), out)) return false;

    WriteLine(out, std::to_string(BoardUserPoints(board).size()));
    for (const GlVokKoor& p : BoardUserPoints(board))
        if (!WriteKoor(p, out)) return false;
    WriteLine(out, std::to_string(BoardSections(board).size()));
    for (const GlVokObj3& s : BoardSections(board))
        if (!WriteObj3Off(s, out)) return false;
    WriteLine(out, std::to_string(BoardSegments(board).size()));
    for (const auto& seg : BoardSegments(board))
        WriteLine(out, PairText(seg[0]) + ' ' + PairText(seg[1]));
    WriteLine(out, std::to_string(BoardSurfaces(board).size()));
    for (const auto& surface : BoardSurfaces(board)) {
        // The points (0, 1), (0, 2) and (0, 3) give the line "3 0 1 0 2 0 3 ", with a blank at its
        // end.
        std::string line = std::to_string(surface.size()) + ' ';
        for (const DPoint& p : surface)
            line += PairText(p) + ' ';
        WriteLine(out, line);
    }
    WriteLine(out, std::to_string(BoardDeps(board).size()) + " fds");
    for (const DDPoint& d : BoardDeps(board)) {
        WriteLine(out, std::to_string(d.Params.size()));
        std::string params;
        for (int32_t v : d.Params)
            params += std::to_string(v) + ' ';
        // Written even when params is empty, because the reader skips one line at this place
        // whatever the count.
        WriteLine(out, params);
        WriteLine(out, std::to_string(d.Base.size()));
        for (const GlVokKoor& p : d.Base)
            if (!WriteKoor(p, out)) return false;
        WriteLine(out, std::to_string(d.Refs.size()));
        for (const DPoint& p : d.Refs)
            WriteLine(out, PairText(p));
    }
    return out.Ok();
}

// board changes only when the result is ok; on any error it keeps its scene, colours, sizes and
// camera.
BoardFileRead ParseBoardFile(std::string_view text, GlVokWndUserMemory& board, bool readCamera) {
    BoardFileRead r;
    // A reader of its own for the header: the body is read from the start of the text again, and
    // ReadZsdBody skips the header line itself.
    TextIn first(text);
    // Upper case makes "zsd" and "ZSD" equal. A file shorter than three characters simply fails
    // the comparison and goes on to the OFF test.
    const std::string header = UpperCaseStr(Cut255(ReadTextLine(first)));
    const std::string_view kind = std::string_view(header).substr(0, 3);
    // The board being read: what the file does not hold stays as the board has it.
    GlVokWndUserMemory t;
    // Colours and sizes must be here before the body is read, since their number tells how many
    // the reader expects. The scene lists are not copied: the reader appends to them, and an OFF
    // file brings no constructions to put in them.
    BoardCamera(t) = BoardCamera(board);
    BoardColor(t) = BoardColor(board);
    BoardSize(t) = BoardSize(board);
    if (kind == "ZSD") {
        // Another version is turned down before its body is touched, as the layout is known for
        // this version only.
        if (ZsdVersionOf(header) != ZsdVersion) {
            r.kind = BoardFileKind::OtherVersion;
            r.error = "save file version " + std::to_string(ZsdVersionOf(header)) + ", not " +
                      std::to_string(ZsdVersion);
            return r;
        }
        r.kind = BoardFileKind::Zsd;
        TextIn in(text);
        if (!ReadZsdBody(in, t, readCamera)) {
            r.error = in.error;
            r.line = LineOf(in.error);
            return r;
        }
        r.error = CheckBoard(t);
    } else {
        // Apart from None, the keyword settles only the kind, which later picks the message;
        // ParseOffFile still runs and decides whether the load succeeds.
        switch (OffKeywordOf(text)) {
        case OffKeyword::None:
            r.error = "neither a save file nor an OFF file";
            return r;
        case OffKeyword::OtherDimension:
            r.kind = BoardFileKind::OffDimension;
            break;
        case OffKeyword::Binary:
            r.kind = BoardFileKind::OffBinary;
            break;
        case OffKeyword::Mesh:
            r.kind = BoardFileKind::Off;
            break;
        }
        if (ParseOffFile(text, BoardPolyhedron(t), r.error)) {
            // A mesh whose box is 10 by 4 by 2 is scaled by 0.2 to 2 by 0.8 by 0.4. A save file's
            // polyhedron is not fitted: its user points and sections are stored in the same
            // coordinates and would no longer lie on it.
            FitImportedMesh(BoardPolyhedron(t));
            // Success is judged below by an empty error, so nothing the parser may have left there
            // can stay.
            r.error.clear();
        } else {
            r.line = LineOf(r.error);
        }
    }
    r.ok = r.error.empty();
    if (r.ok) TakeBoard(board, std::move(t));
    return r;
}

} // namespace zoz

// fileName is used as given, extension included. The whole text is made before the file is
// touched, so a value that cannot be written leaves an existing file as it was.
bool DoskaSaveZsd(GlVokWnd* w, std::string_view fileName) {
    if (!zoz::WndAlive(w)) return false;
    zoz::TextOut out;
    return zoz::WriteZsd(w->UserMemory, out) &&
           zoz::WriteFileReplacing(fileName, out.text.data(), out.text.size());
}

// interactive takes the camera from the file and reports the outcome in a message box; without it
// the view stays where it is and the result is only returned.
bool DoskaLoadZsd(std::string_view fileName, GlVokWnd* w, bool interactive) {
    if (!zoz::WndAlive(w)) return false;
    std::vector<unsigned char> bytes;
    zoz::BoardFileRead r;
    const bool opened = zoz::ReadFileBytes(fileName, bytes);
    if (opened)
        r = zoz::ParseBoardFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                w->UserMemory, interactive);
    if (r.ok) {
        // TakeBoard brought in another polyhedron, while sections are cut with the window's edge
        // list, which would still describe the old one.
        DoskaBuildEdges(w);
        // A choice made in the old scene means nothing in the new one; a point being moved
        // may be gone with it.
        auto& ints = BoardInt(w);
        if (ints.size() > static_cast<std::size_t>(zoz::BoardIntChosen)) ints[zoz::BoardIntChosen] = -1;
        // With 3 user points loaded, a moved point 3 is reset and 2 is kept. The size is cast to a
        // signed type so that -1, no point, does not compare as a huge number.
        if (ints.size() > static_cast<std::size_t>(zoz::BoardIntMovedPoint) &&
            ints[zoz::BoardIntMovedPoint] >= static_cast<int32_t>(BoardUserPoints(w).size()))
            ints[zoz::BoardIntMovedPoint] = -1;
    }
    if (!interactive) return r.ok;

    // The order matters: r says nothing when the file did not open, and ok is tested before the
    // kinds because a successful load has a kind too. The last branch is left with save files and
    // OFF meshes whose contents failed.
    if (!opened) {
        WndMessageBox(w, ImpossibleTitle, TextCannotOpen);
    } else if (r.ok) {
        WndMessageBox(w, TitleLoaded, TextLoaded);
    } else if (r.kind == zoz::BoardFileKind::OtherVersion) {
        WndMessageBox(w, ImpossibleTitle, TextNeedVersion + std::to_string(ZsdVersion) + ")");
    } else if (r.kind == zoz::BoardFileKind::Unknown) {
        WndMessageBox(w, ImpossibleTitle, TextUnknownType);
    } else if (r.kind == zoz::BoardFileKind::OffDimension) {
        WndMessageBox(w, ImpossibleTitle, "Загрузить можно только трехмерный многогранник"_w1251);
    } else if (r.kind == zoz::BoardFileKind::OffBinary) {
        WndMessageBox(w, ImpossibleTitle, "Двоичный файл OFF загрузить нельзя, нужен текстовый"_w1251);
    } else {
        std::string text = TextDamaged;
        if (r.line > 0) text += TextOnLine + std::to_string(r.line) + ")";
        WndMessageBox(w, ImpossibleTitle, text);
        // The box says only that the file is damaged; the exact reason goes to the error stream,
        // with the file name turned from Windows-1251 into UTF-8.
        zoz::ConsoleLineUtf8(zoz::Cp1251ToUtf8(fileName) + ": " + r.error, zoz::ConsoleStream::Err);
    }
    if (static_cast<std::size_t>(zoz::BoardFlagChanged) < BoardFlag(w).size())
        BoardFlag(w)[zoz::BoardFlagChanged] = 1;
    return r.ok;
}

// Each test that fails shows its own message and returns before anything is written.
bool DoskaSaveAs(GlVokWnd* w, std::string_view typedName) {
    if (!zoz::WndAlive(w)) return false;
    // Cut before the extension goes on, so that ".zsd" cannot be lost; the length test below
    // therefore looks at the name with it.
    const std::string name = zoz::Cut255(typedName);
    // Stands before the general name test so that Russian letters get the message that names them.
    if (zoz::HasRussianLetter(name)) {
        WndMessageBox(w, TitleReadCarefully, TextNoRussian);
        return false;
    }
    const std::string file = name + ".zsd";
    // An empty name or ".." would save a hidden file ".zsd" or "...zsd".
    if (!zoz::IsTypedFileName(name)) {
        WndMessageBox(w, ImpossibleTitle, TextBadName);
        return false;
    }
    if (!zoz::ReplacingNameFits(file)) {
        WndMessageBox(w, ImpossibleTitle, TextNameTooLong);
        return false;
    }
    if (!DoskaSaveZsd(w, file)) {
        WndMessageBox(w, ImpossibleTitle, TextSaveFailed);
        return false;
    }
    WndMessageBox(w, TitleSaved, TextSaved);
    return true;
}
