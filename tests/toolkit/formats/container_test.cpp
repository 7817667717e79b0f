/*
 * Checks the container format and the functions that pack files into it and unpack them. A
 * container is the bytes "ZP" followed by entries: a name-length byte, the name, a size field and
 * the data. SizeField and Entry build such bytes by hand, and Index feeds them to IndexContainer
 * from memory. The later tests run PackFiles and UnpackFiles on temporary folders and compare what
 * is on disk, including that a failure leaves the existing files as they were.
 */
#include "toolkit/formats/container.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "platform/text.h"
#include "tests/support/temp_folder.h"

namespace {

using zoz::ContainerStatus;
using zoz::test::HostNames;
using zoz::test::ReadHostFile;
using zoz::test::TempFolder;
using zoz::test::WriteHostFile;

// The size is written as size / 255 bytes of 0xFF and then one byte of size % 255. The last byte
// is always below 0xFF and so ends the field: 300 is FF 2D, and 255 needs a closing zero, FF 00.
std::string SizeField(uint64_t size) {
    std::string s;
    zoz::AppendSizeField(s, size);
    return s;
}

// One entry as the format lays it out.
std::string Entry(const std::string& name, const std::string& data) {
    // The name length is a single byte, so names here must stay within 255 bytes. Nothing else is
    // checked, which lets the tests build entries with forbidden names. The size field comes from
    // the code under test; the table in ContainerSizeField checks that part on its own.
    return std::string(1, static_cast<char>(name.size())) + name + SizeField(data.size()) + data;
}

// Indexes bytes held in memory as if they were a file. fmemopen takes a writable buffer, hence the
// copy, which must outlive the stream. The empty case in ReadsEveryEntryWithItsPlace needs an
// fmemopen that accepts length 0; one that rejects it would give IoError instead of WrongMagic.
ContainerStatus Index(const std::string& bytes, std::vector<zoz::ContainerMember>& members) {
    std::string copy = bytes;
    std::FILE* f = fmemopen(copy.data(), copy.size(), "rb");
    if (!f) return ContainerStatus::IoError;
    ContainerStatus s = zoz::IndexContainer(f, members);
    std::fclose(f);
    return s;
}

TEST(ContainerSizeField, Table) {
    struct {
        uint64_t size;
        std::string field;
    } cases[] = {
        {0, std::string(1, '\0')},       {44, "\x2C"},      {254, "\xFE"},
        {255, std::string("\xFF\0", 2)}, {300, "\xFF\x2D"}, {510, std::string("\xFF\xFF\0", 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SizeField(c.size), c.field) << c.size;
}

// A size past 4 GiB is a field of its own length, and the reader counts it in 64 bits: 2^32 + 3
// would read as 3 in 32 bits and take the three bytes that follow.
TEST(ContainerSizeField, PastFourGibibytes) {
    // 4294967299 = 255 * 16843009 + 4, so the field is 16843010 bytes long and ends in 4.
    const uint64_t size = (uint64_t(1) << 32) + 3;
    const std::string field = SizeField(size);
    ASSERT_EQ(field.size(), size / 255 + 1);
    EXPECT_EQ(std::count(field.begin(), field.end() - 1, '\xFF'), static_cast<long>(field.size() - 1));
    EXPECT_EQ(static_cast<unsigned char>(field.back()), size % 255);
    std::vector<zoz::ContainerMember> members;
    // The literal is split after \x01 because a hex escape takes every hex digit that follows:
    // "\x01a" would be the single byte 0x1A. The entry is refused since only three bytes of data
    // follow its size field.
    EXPECT_EQ(Index("ZP\x01"
                    "a" +
                        field + "xyz",
                    members),
              ContainerStatus::Refused);
    EXPECT_TRUE(members.empty());
}

TEST(ContainerIndex, ReadsEveryEntryWithItsPlace) {
    std::vector<zoz::ContainerMember> members;
    const std::string bytes = "ZP" + Entry("Conf.cfg", "") + Entry("a.png", std::string(300, 'x'));
    ASSERT_EQ(Index(bytes, members), ContainerStatus::Ok);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0].name, "Conf.cfg");
    EXPECT_EQ(members[0].size, 0u);
    EXPECT_EQ(members[1].name, "a.png");
    EXPECT_EQ(members[1].size, 300u);
    // The data of the last entry ends the container, so it starts 300 bytes before the end: 2 + 10
    // + 8 = 20 bytes come first.
    EXPECT_EQ(members[1].offset, bytes.size() - 300);
    // members still holds the two entries from above, so this also shows that indexing empties the
    // list first.
    EXPECT_EQ(Index("ZP", members), ContainerStatus::Ok); // no entries at all
    EXPECT_TRUE(members.empty());
    // These are C strings, so the last one ends before its zero byte. It is rejected for its
    // lowercase magic, before its entry matters.
    for (const char* notOne : {"", "Z", "PZ",
                               "zp\x01"
                               "a\x00"})
        EXPECT_EQ(Index(notOne, members), ContainerStatus::WrongMagic) << notOne;
}

TEST(ContainerNames, OnlyOnePathComponent) {
    // Only the exact names "." and ".." are special; dots at either end of a longer name are fine.
    // Byte 0x98 has no character in Windows-1251 and is still accepted.
    for (const char* ok : {"Conf.cfg", "a b.png", "..a", "a..",
                           "\x98"
                           "F0x"})
        EXPECT_TRUE(zoz::IsContainerMemberName(ok));
    // The explicit length 3 keeps the zero byte inside the name; without it the string would be
    // just "a", a valid name.
    for (std::string bad :
         {std::string(), std::string("."), std::string(".."), std::string("../x"), std::string("a/b"),
          std::string("a\\b"), std::string("\\x"), std::string("a\0b", 3)})
        EXPECT_FALSE(zoz::IsContainerMemberName(bad)) << bad;
}

TEST(ContainerNames, FileNameOnly) {
    // Both kinds of slash separate folders, and a path that ends in one has an empty file name.
    EXPECT_EQ(FileNameOnly("Program Files\\Notepad\\Last\\Conf.cfg"), "Conf.cfg");
    EXPECT_EQ(FileNameOnly("/tmp/x/a.png"), "a.png");
    EXPECT_EQ(FileNameOnly("plain"), "plain");
    EXPECT_EQ(FileNameOnly("dir\\"), "");
}

TEST(Container, PackUnpackRoundTrip) {
    TempFolder src, dst, box;
    // The same name in two encodings: host helpers take the UTF-8 form, while the paths given to
    // PackFiles and the names inside the container use Windows-1251.
    const std::string cyrillic = "Аватар.png";          // UTF-8 on disk
    const std::string inContainer = "Аватар.png"_w1251; // the system's own name
    const std::string full(255, '\x7F');
    ASSERT_TRUE(WriteHostFile(src.Path() + "/empty", ""));
    ASSERT_TRUE(WriteHostFile(src.Path() + "/full.bin", full));
    ASSERT_TRUE(WriteHostFile(src.Path() + "/" + cyrillic, "picture"));
    const std::string container = box / "book.zsn";
    ASSERT_TRUE(PackFiles({src / "empty", src / "full.bin", src / inContainer}, container));

    // Names are Windows-1251 in the container; an empty file is its name and one size byte 0,
    // a file of 255 bytes has the size bytes 255, 0.
    const std::string want =
        "ZP" + Entry("empty", "") + Entry("full.bin", full) + Entry(inContainer, "picture");
    EXPECT_EQ(ReadHostFile(box.Path() + "/book.zsn"), want);
    EXPECT_EQ(HostNames(box.Path()), std::vector<std::string>{"book.zsn"}); // no temporary file left

    ASSERT_EQ(UnpackFiles(container, dst.Path() + "\\"), ContainerStatus::Ok);
    // The Cyrillic name is back in UTF-8 on disk, so unpacking reverses the conversion made when
    // packing.
    EXPECT_EQ(HostNames(dst.Path()), (std::vector<std::string>{"empty", "full.bin", cyrillic}));
    EXPECT_EQ(ReadHostFile(dst.Path() + "/empty"), "");
    EXPECT_EQ(ReadHostFile(dst.Path() + "/full.bin"), full);
    EXPECT_EQ(ReadHostFile(dst.Path() + "/" + cyrillic), "picture");
}

TEST(Container, EmptyListCreatesNothing) {
    TempFolder box;
    // Packing nothing succeeds without writing even a bare "ZP", although the reader accepts one
    // as a container with no entries.
    EXPECT_TRUE(PackFiles({}, box / "x.zsn"));
    EXPECT_TRUE(HostNames(box.Path()).empty());
}

TEST(Container, RepeatedNameUnpacksTheLastOne) {
    TempFolder box, dst;
    ASSERT_TRUE(WriteHostFile(box.Path() + "/c.zsn", "ZP" + Entry("a", "first") + Entry("a", "second")));
    ASSERT_EQ(UnpackFiles(box / "c.zsn", dst.Path() + "\\"), ContainerStatus::Ok);
    EXPECT_EQ(ReadHostFile(dst.Path() + "/a"), "second");
}

// A container that is not one, or one that is damaged or names a file outside the target
// folder, changes nothing there: not even the valid entries before the bad one are unpacked.
TEST(Container, RefusedContainersUnpackNothing) {
    // A valid entry stands before each bad one, so code that unpacked while still checking would
    // leave good.txt behind.
    const std::string good = Entry("good.txt", "fine");
    struct {
        const char* what;
        std::string bytes;
        ContainerStatus status;
    } cases[] = {
        {"wrong magic", "XY" + good, ContainerStatus::WrongMagic},
        {"parent folder", "ZP" + good + Entry("..", "x"), ContainerStatus::Refused},
        {"climbs out", "ZP" + good + Entry("../escape.txt", "x"), ContainerStatus::Refused},
        {"backslash", "ZP" + good + Entry("..\\escape.txt", "x"), ContainerStatus::Refused},
        {"absolute", "ZP" + good + Entry("/tmp/escape.txt", "x"), ContainerStatus::Refused},
        {"empty name", "ZP" + good + Entry("", "x"), ContainerStatus::Refused},
        {"NUL in name", "ZP" + good + Entry(std::string("a\0b", 3), "x"), ContainerStatus::Refused},
        {"size past the end",
         "ZP" + good +
             "\x01"
             "b" +
             SizeField(10) + "short",
         ContainerStatus::Refused},
        {"name cut",
         "ZP" + good +
             "\x09"
             "abc",
         ContainerStatus::Refused},
        {"size field cut",
         "ZP" + good +
             "\x01"
             "b\xFF\xFF",
         ContainerStatus::Refused},
        {"no size field",
         "ZP" + good +
             "\x01"
             "b",
         ContainerStatus::Refused},
    };
    for (const auto& c : cases) {
        TempFolder box, parent;
        // The target is a subfolder, so that "../escape.txt" would land in parent, where the
        // listing below would show it.
        const std::string dst = parent.Path() + "/in";
        ASSERT_TRUE(zoz::CreateDir(dst));
        ASSERT_TRUE(WriteHostFile(dst + "/keep.txt", "old"));
        ASSERT_TRUE(WriteHostFile(box.Path() + "/c.zsn", c.bytes));
        std::string why;
        EXPECT_EQ(UnpackFiles(box / "c.zsn", dst + "\\", &why), c.status) << c.what;
        EXPECT_EQ(HostNames(dst), std::vector<std::string>{"keep.txt"}) << c.what;
        EXPECT_EQ(HostNames(parent.Path()), std::vector<std::string>{"in"}) << c.what;
        EXPECT_EQ(ReadHostFile(dst + "/keep.txt"), "old") << c.what;
        // A reason is required only for a refused container; wrong magic need not give one.
        if (c.status == ContainerStatus::Refused) {
            EXPECT_FALSE(why.empty()) << c.what;
        }
    }
}

// A file that cannot be packed leaves the old container as it was, and no temporary file.
TEST(Container, FailedPackKeepsTheOldContainer) {
    TempFolder src, box;
    ASSERT_TRUE(WriteHostFile(src.Path() + "/a", "new"));
    ASSERT_TRUE(WriteHostFile(box.Path() + "/b.zsn", "ZP" + Entry("a", "old")));
    // The first file can be read and the second cannot, so the failure comes when part of the new
    // container may already be written. The old one must survive that.
    EXPECT_FALSE(PackFiles({src / "a", src / "missing"}, box / "b.zsn"));
    EXPECT_FALSE(PackFiles({src / "a", src.Path()}, box / "b.zsn")); // a folder is no member
    EXPECT_EQ(ReadHostFile(box.Path() + "/b.zsn"), "ZP" + Entry("a", "old"));
    EXPECT_EQ(HostNames(box.Path()), std::vector<std::string>{"b.zsn"});
    // A container that cannot be opened is an IoError, kept apart from one that opens but has bad
    // contents.
    EXPECT_EQ(UnpackFiles(box / "missing.zsn", src.Path() + "\\"), ContainerStatus::IoError);
}

TEST(Container, FileSizeByBytes) {
    TempFolder dir;
    ASSERT_TRUE(WriteHostFile(dir.Path() + "/f", std::string(70000, 'q')));
    // 70000 does not fit in 16 bits. A missing file and a folder both give -1, which no real size
    // can be.
    EXPECT_EQ(FileSizeByBytes(dir / "f"), 70000);
    EXPECT_EQ(FileSizeByBytes(dir / "none"), -1);
    EXPECT_EQ(FileSizeByBytes(dir.Path()), -1);
}

} // namespace
