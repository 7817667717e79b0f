/*
 * Packs files into one container and unpacks them again. Packing streams each source behind a
 * small header into a replacement file, whose fate FinishReplacing settles from the collected
 * success flag. Unpacking makes two passes over one open handle: IndexContainer walks the headers
 * and skips the data, then each member is copied out from its recorded offset. Both directions
 * copy through CopyBytes, so a file is never held in memory whole.
 */
#include "toolkit/formats/container.h"

#include <array>
#include <cstring>

#include "platform/files.h"

namespace zoz {
namespace {

constexpr std::size_t kCopyChunk = 1 << 16;

// Copies exactly `size` bytes from in to out; false on a short read or a failed write.
bool CopyBytes(std::FILE* in, std::FILE* out, uint64_t size) {
    std::array<char, kCopyChunk> buf;
    while (size > 0) {
        // The last chunk is the remainder: 70000 bytes go as 65536 and then 4464.
        std::size_t want = size < buf.size() ? static_cast<std::size_t>(size) : buf.size();
        if (std::fread(buf.data(), 1, want, in) != want) return false;
        if (std::fwrite(buf.data(), 1, want, out) != want) return false;
        size -= want;
    }
    return true;
}

ContainerStatus Refuse(std::string* why, const char* what) {
    if (why) *why = what;
    return ContainerStatus::Refused;
}

// Appends one entry for the file at path.
bool AppendMember(std::FILE* out, const std::string& path) {
    const std::string name = FileNameOnly(path);
    // The length is stored in a single byte, hence the limit of 255.
    if (!IsContainerMemberName(name) || name.size() > 255 || !FileExists(path)) return false;
    std::FILE* in = std::fopen(SysPath(path).c_str(), "rb");
    if (!in) return false;
    bool ok = fseeko(in, 0, SEEK_END) == 0;
    // The header states this size before the data is copied. A source that shrinks meanwhile fails
    // the copy, and bytes added later are not taken, so header and data agree.
    const off_t size = ftello(in);
    ok = ok && size >= 0 && fseeko(in, 0, SEEK_SET) == 0;
    if (ok) {
        std::string head(1, static_cast<char>(name.size()));
        head += name;
        AppendSizeField(head, static_cast<uint64_t>(size));
        ok = std::fwrite(head.data(), 1, head.size(), out) == head.size() &&
             CopyBytes(in, out, static_cast<uint64_t>(size));
    }
    std::fclose(in);
    return ok;
}

bool UnpackMember(std::FILE* in, const ContainerMember& m, const std::string& path) {
    std::FILE* out = std::fopen(SysPath(path).c_str(), "wb");
    if (!out) return false;
    bool ok = fseeko(in, static_cast<off_t>(m.offset), SEEK_SET) == 0 && CopyBytes(in, out, m.size);
    // Closing comes first in the expression so that it happens even after a failed copy; it also
    // flushes buffered data, so a full disk may show only here.
    return std::fclose(out) == 0 && ok;
}

} // namespace

void AppendSizeField(std::string& out, uint64_t size) {
    // 600 gives two bytes 255 and then 90; 255 gives 255 and 0. The closing byte is always below
    // 255, which is how the reader finds the end of the field.
    out.append(static_cast<std::size_t>(size / 255), '\xFF');
    out += static_cast<char>(size % 255);
}

bool IsContainerMemberName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

ContainerStatus IndexContainer(std::FILE* f, std::vector<ContainerMember>& members, std::string* why) {
    members.clear();
    if (fseeko(f, 0, SEEK_END) != 0) return ContainerStatus::IoError;
    const off_t end = ftello(f);
    if (end < 0 || fseeko(f, 0, SEEK_SET) != 0) return ContainerStatus::IoError;
    const auto total = static_cast<uint64_t>(end);
    char magic[2];
    if (total < 2 || std::fread(magic, 1, 2, f) != 2) return ContainerStatus::WrongMagic;
    if (std::memcmp(magic, ContainerMagic, 2) != 0) return ContainerStatus::WrongMagic;

    // Entries collect here and reach the caller only after the last one passes, so every early
    // return leaves members empty.
    std::vector<ContainerMember> found;
    uint64_t pos = 2;
    while (pos < total) {
        const int n = std::getc(f);
        ++pos;
        if (n == EOF) return ContainerStatus::IoError; // the file shrank while read
        if (static_cast<uint64_t>(n) > total - pos) return Refuse(why, "an entry's name is cut short");
        ContainerMember m;
        m.name.resize(static_cast<std::size_t>(n));
        if (n > 0 && std::fread(m.name.data(), 1, m.name.size(), f) != m.name.size())
            return ContainerStatus::IoError;
        pos += static_cast<uint64_t>(n);
        // A zero length byte gets this far and is refused here as an empty name.
        if (!IsContainerMemberName(m.name)) return Refuse(why, "a member name is not a plain file name");
        uint64_t runs = 0;
        int b;
        while ((b = std::getc(f)) == 255)
            ++runs;
        if (b == EOF) return Refuse(why, "an entry's size is cut short");
        pos += runs + 1;
        m.size = runs * 255 + static_cast<uint64_t>(b);
        // Seeking past the end of a file can succeed, so the skip below would not notice an
        // oversized member. Comparing with the bytes left also avoids overflow in pos + size.
        if (m.size > total - pos) return Refuse(why, "a member's size runs past the end");
        m.offset = pos;
        if (fseeko(f, static_cast<off_t>(m.size), SEEK_CUR) != 0) return ContainerStatus::IoError;
        pos += m.size;
        found.push_back(std::move(m));
    }
    members = std::move(found);
    return ContainerStatus::Ok;
}

} // namespace zoz

// A path ending in a separator gives an empty name, which AppendMember refuses.
std::string FileNameOnly(std::string_view path) {
    const auto cut = path.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}

int64_t FileSizeByBytes(std::string_view path) {
    if (!zoz::FileExists(path)) return -1;
    std::FILE* f = std::fopen(zoz::SysPath(path).c_str(), "rb");
    if (!f) return -1;
    const off_t size = fseeko(f, 0, SEEK_END) == 0 ? ftello(f) : -1;
    std::fclose(f);
    return size;
}

bool PackFiles(const std::vector<std::string>& files, std::string_view container) {
    if (files.empty()) return true;
    zoz::ReplacingFile out = zoz::StartReplacing(container);
    bool ok = out.file && std::fwrite(zoz::ContainerMagic, 1, 2, out.file) == 2;
    for (std::size_t i = 0; ok && i < files.size(); ++i)
        ok = zoz::AppendMember(out.file, files[i]);
    // Reached after a failure too, with ok false, so the replacement is always concluded.
    return zoz::FinishReplacing(out, ok);
}

zoz::ContainerStatus UnpackFiles(std::string_view container, std::string_view folder, std::string* why) {
    using zoz::ContainerStatus;
    std::FILE* f = std::fopen(zoz::SysPath(container).c_str(), "rb");
    if (!f) return ContainerStatus::IoError;
    std::vector<zoz::ContainerMember> members;
    ContainerStatus status = zoz::IndexContainer(f, members, why);
    // After a refusal the list is empty, so the loop does nothing and the status passes through.
    for (const zoz::ContainerMember& m : members)
        if (!zoz::UnpackMember(f, m, std::string(folder) + m.name)) {
            status = ContainerStatus::IoError;
            break;
        }
    std::fclose(f);
    return status;
}
