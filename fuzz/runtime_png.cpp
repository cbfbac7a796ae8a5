// Pictures downloaded by name arrive as PNG bytes: decoding must refuse
// anything that is not a whole PNG without failing.
#include <cstdint>
#include <vector>

#include "FuzzTarget.h"
#include "runtime/BitmapData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    if (auto bitmap = rt::BitmapData::fromPng(bytes)) {
        if (bitmap->width() <= 0 || bitmap->height() <= 0) __builtin_trap();
        (void)bitmap->getPixel32(bitmap->width() - 1, bitmap->height() - 1);
    }
    return 0;
}
