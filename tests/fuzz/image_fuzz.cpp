// Any bytes into DecodeImage: the first byte picks the format, the rest is the file.
#include "platform/image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const names[] = {"f.bmp", "f.tga", "f.png", "f.jpg", "f.tif"};
    if (size < 1) return 0;
    try {
        zoz::Image img = zoz::DecodeImage(data + 1, size - 1, names[data[0] % 5]);
        if (img.pixels.size() != std::size_t(img.width) * img.height * img.channels) __builtin_trap();
    } catch (const zoz::ImageError&) {
    }
    return 0;
}
