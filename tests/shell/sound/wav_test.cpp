/*
 * Runs the WAV parser over files built in memory: accepted formats, extra chunks, and many kinds
 * of damage. Most bad files are copies of a good one with single header bytes changed, so the
 * tests depend on the fixed layout that MakeWav produces. On success the parser fills in the
 * format and the place of the samples; on failure it must give a reason.
 */
#include "shell/sound/wav.h"
#include "tests/shell/sound/sound_files.h"

#include <gtest/gtest.h>

using zoztest::MakeWav;

namespace {

std::vector<unsigned char> Samples(std::size_t n) { return std::vector<unsigned char>(n, 0x40); }

bool Parse(const std::vector<unsigned char>& bytes, zoz::WavInfo& info, std::string& why) {
    return zoz::ParseWav(bytes.data(), bytes.size(), info, why);
}

} // namespace

TEST(Wav, FourPcmFormats) {
    struct Case {
        uint16_t channels, bits;
        std::size_t bytes, expectSize; // a half frame at the end is cut off
    } cases[] = {{1, 8, 101, 101}, {1, 16, 101, 100}, {2, 8, 101, 100}, {2, 16, 103, 100}};
    for (const Case& c : cases) {
        auto file = MakeWav(1, c.channels, 11025, c.bits, Samples(c.bytes));
        zoz::WavInfo info;
        std::string why;
        ASSERT_TRUE(Parse(file, info, why)) << c.channels << "x" << c.bits << ": " << why;
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.bits, c.bits);
        EXPECT_EQ(info.frequency, 11025u);
        // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header come before the
        // samples.
        EXPECT_EQ(info.dataOffset, 44u);
        EXPECT_EQ(info.dataSize, c.expectSize);
        EXPECT_EQ(file[info.dataOffset], 0x40);
    }
}

TEST(Wav, SkipsOtherChunksAndPadding) {
    // An odd-sized "LIST" chunk (with its pad byte) before the format chunk.
    auto plain = MakeWav(1, 1, 8000, 8, Samples(10));
    // The first 12 bytes are "RIFF", the size and "WAVE"; chunks follow from there.
    std::vector<unsigned char> file(plain.begin(), plain.begin() + 12);
    zoztest::PutChunk(file, "LIST", {1, 2, 3});
    file.insert(file.end(), plain.begin() + 12, plain.end());
    // The inserted chunk made the file longer, so the RIFF size is written anew; it leaves out its
    // own 8-byte header.
    uint32_t riff = static_cast<uint32_t>(file.size() - 8);
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<unsigned char>(riff >> (8 * i));
    zoz::WavInfo info;
    std::string why;
    ASSERT_TRUE(Parse(file, info, why)) << why;
    // "LIST" takes 8 bytes of header, 3 of body and 1 pad byte, so the samples start at 56.
    EXPECT_EQ(info.dataOffset, 12u + 12u + 24u + 8u);
    EXPECT_EQ(info.dataSize, 10u);
}

TEST(Wav, RejectsBadFiles) {
    // In this 108-byte file the RIFF size lies at offset 4, "WAVE" at 8, the format size at 16 and
    // the data size at 40.
    auto good = MakeWav(1, 2, 22050, 16, Samples(64));
    auto riffPastEnd = good;
    riffPastEnd[4] += 1;
    auto truncated = std::vector<unsigned char>(good.begin(), good.end() - 10);
    auto dataPastEnd = good;
    dataPastEnd[40] = 0xFF, dataPastEnd[43] = 0x7F; // data size near 2 GiB
    auto fmtPastEnd = good;
    // A format size of 240 is more than the whole file holds.
    fmtPastEnd[16] = 0xF0;
    auto noWave = good;
    noWave[8] = 'X';
    auto shortFmt = good;
    // 14 bytes end just before the bits field, which takes the last two of the usual 16.
    shortFmt[16] = 14;
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 12);
    // The size covers "WAVE" alone, so the header is consistent and only the chunks are lacking.
    headerOnly[4] = 4, headerOnly[5] = headerOnly[6] = headerOnly[7] = 0;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"empty", {}},
        {"too short", {'R', 'I', 'F', 'F', 4, 0, 0, 0}},
        {"not RIFF", std::vector<unsigned char>(64, 'x')},
        {"not WAVE", noWave},
        {"RIFF size past end", riffPastEnd},
        {"truncated data", truncated},
        {"data size past end", dataPastEnd},
        {"format size past end", fmtPastEnd},
        {"format chunk too short", shortFmt},
        {"no chunks", headerOnly},
        {"float", MakeWav(3, 1, 22050, 32, Samples(64))},
        {"24-bit", MakeWav(1, 1, 22050, 24, Samples(63))},
        {"extensible", MakeWav(0xFFFE, 2, 22050, 16, Samples(64))},
        {"ADPCM", MakeWav(2, 1, 22050, 4, Samples(64))},
        {"three channels", MakeWav(1, 3, 22050, 16, Samples(60))},
        {"rate 0", MakeWav(1, 1, 0, 16, Samples(64))},
    };
    for (const Case& c : cases) {
        zoz::WavInfo info;
        std::string why;
        EXPECT_FALSE(Parse(c.bytes, info, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(Wav, MissingChunks) {
    std::vector<unsigned char> onlyData{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    zoztest::PutChunk(onlyData, "data", Samples(8));
    onlyData[4] = static_cast<unsigned char>(onlyData.size() - 8);
    auto good = MakeWav(1, 1, 8000, 8, Samples(8));
    // The header and format chunk fill 36 bytes, so the RIFF size becomes 28 and the lack of data
    // is the only fault left.
    std::vector<unsigned char> onlyFmt(good.begin(), good.begin() + 36);
    onlyFmt[4] = 28;
    zoz::WavInfo info;
    std::string why;
    EXPECT_FALSE(Parse(onlyData, info, why));
    EXPECT_EQ(why, "no format chunk");
    EXPECT_FALSE(Parse(onlyFmt, info, why));
    EXPECT_EQ(why, "no data chunk");
}
