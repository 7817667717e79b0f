#pragma once
// Container files: the plain files of one folder packed into one file. Layout: the magic "ZP",
// then entries up to the end of the file, each a name length byte n, n name bytes (a file name,
// no folder), the size field and the file's bytes. The size field is k bytes 255 and one byte
// s < 255 for a size of 255 k + s.
//
// A container is checked whole before anything is unpacked: a member name that is not one path
// component or a size past the bytes left refuses it, so no file outside the target folder is
// ever written and a damaged container changes nothing.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zoz {

constexpr char ContainerMagic[] = "ZP";

enum class ContainerStatus {
    Ok,
    WrongMagic, // not a container (shorter than the magic too): nothing unpacked, not an error
    Refused,    // a bad member name or an entry cut short or past the end: nothing unpacked
    IoError,    // a file could not be opened, read or written
};

struct ContainerMember {
    std::string name;    // system name, one path component
    uint64_t offset = 0; // of the first data byte in the container
    uint64_t size = 0;
};

// Appends the size field of `size`.
void AppendSizeField(std::string& out, uint64_t size);
// True for a name a container may hold: not empty, not "." or "..", no '/', '\' or NUL.
bool IsContainerMemberName(std::string_view name);
// Reads the members of the container open in f (from its start) without unpacking them.
// Refused and WrongMagic leave members empty; why tells what was refused.
ContainerStatus IndexContainer(std::FILE* f, std::vector<ContainerMember>& members,
                               std::string* why = nullptr);

} // namespace zoz

// The part of a system path after its last '\' or '/'; the whole path when it holds none.
std::string FileNameOnly(std::string_view path);
// Bytes of a file, -1 when it cannot be opened.
int64_t FileSizeByBytes(std::string_view path);

// Packs the files (system paths) into `container`, each under FileNameOnly of its path, in
// order. Nothing happens for an empty list (true). The container is written beside the old one
// and put in its place only when whole: false, with the old container unchanged, when a file
// cannot be read, its name is not a member name or longer than 255 bytes, or a write fails.
bool PackFiles(const std::vector<std::string>& files, std::string_view container);
// Unpacks every member into folder (a system path ending with '\'), replacing files of the
// same name; a later member of a repeated name wins.
zoz::ContainerStatus UnpackFiles(std::string_view container, std::string_view folder,
                                 std::string* why = nullptr);
