// Pictures downloaded by name arrive as PNG bytes: decoding must refuse
// anything that is not a whole PNG without failing, and a capped decode must
// never give a picture over its cap.
#include <cstdint>
#include <vector>

#include "runtime/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (auto bitmap = rt::BitmapData::fromPng(bytes)) {
        if (bitmap->width() <= 0 || bitmap->height() <= 0) __builtin_trap();
        (void)bitmap->getPixel32(bitmap->width() - 1, bitmap->height() - 1);
    }
    constexpr int kCap = 64;
    if (auto capped = rt::BitmapData::fromPng(bytes, kCap, kCap)) {
        if (capped->width() > kCap || capped->height() > kCap) __builtin_trap();
        const auto header = rt::BitmapData::pngSize(bytes);
        if (!header || header->width != capped->width() || header->height != capped->height())
            __builtin_trap();
    }
    return 0;
}
