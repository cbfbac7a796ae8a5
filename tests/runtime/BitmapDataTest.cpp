/*
 * Exercises bitmaps through their pixels: filling, clearing, drawing display objects, and decoding
 * PNG data. The PNG tests encode a small bitmap in memory with cairo, then decode it whole,
 * truncated or with altered header bytes. Failed decodes are expected to give null, and the header
 * can be measured separately, without decoding.
 */
#include "runtime/BitmapData.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <vector>

#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace {

std::vector<std::uint8_t> pngBytes(const rt::BitmapData& data) {
    std::vector<std::uint8_t> out;
    // Cairo hands over the PNG in pieces, so each call appends to the vector passed as closure.
    // The lambda captures nothing, which lets it convert to the plain function pointer cairo
    // takes.
    cairo_surface_write_to_png_stream(
        data.surface(),
        [](void* closure, const unsigned char* bytes, unsigned int length) {
            auto* v = static_cast<std::vector<std::uint8_t>*>(closure);
            v->insert(v->end(), bytes, bytes + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

TEST(BitmapData, PixelsFillAndClear) {
    rt::BitmapData data(4, 3, true, 0);
    EXPECT_EQ(data.getPixel32(0, 0), 0u);
    data.fillRect({1, 1, 2, 1}, 0x80FF0000);
    EXPECT_EQ(data.getPixel32(1, 1) >> 24, 0x80u);
    // Red reads back as full FF at alpha 80, so the result is not scaled by alpha.
    EXPECT_EQ((data.getPixel32(1, 1) >> 16) & 0xFF, 0xFFu);
    EXPECT_EQ(data.getPixel32(0, 1), 0u);
    data.clear();
    EXPECT_EQ(data.getPixel32(1, 1), 0u);
    EXPECT_EQ(data.getPixel32(99, 0), 0u);  // outside reads nothing

    rt::BitmapData opaque(2, 2, false, 0x00123456);
    // Without transparency the alpha reads as FF, although the fill colour gave 00.
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF123456u);
}

TEST(BitmapData, DrawsAnObjectInItsOwnSpaceUnderAMatrix) {
    rt::Shape square;
    square.graphics().beginFill(0x00FF00);
    square.graphics().drawRect(0, 0, 4, 4);
    square.setX(100);  // the object's own position is ignored
    rt::BitmapData data(10, 10, true, 0);
    // Scale 2 and offset 1 map the square's 0..4 to 1..9, so pixels 1 to 8 are covered and 0 and 9
    // stay empty.
    data.draw(square, rt::Matrix{2, 0, 0, 2, 1, 1});
    EXPECT_EQ(data.getPixel32(0, 0), 0u);
    EXPECT_EQ(data.getPixel32(1, 1), 0xFF00FF00u);
    EXPECT_EQ(data.getPixel32(8, 8), 0xFF00FF00u);
    EXPECT_EQ(data.getPixel32(9, 9), 0u);

    rt::TextField label;
    label.setText("字");
    label.setTextColor(0xFFFFFF);
    rt::BitmapData text(40, 30, true, 0);
    text.draw(label);
    int lit = 0;
    // The shift binds first, then the comparison, so each pixel with non-zero alpha adds 1.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) lit += text.getPixel32(x, y) >> 24 > 0;
    // A loose bound, since the exact pixel count depends on the font and its rasterising.
    EXPECT_GT(lit, 10);
}

TEST(BitmapData, PngRoundTripBadBytesAndDispose) {
    rt::BitmapData data(3, 2, true, 0xFF0000FF);
    auto decoded = rt::BitmapData::fromPng(pngBytes(data));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->getPixel32(2, 1), 0xFF0000FFu);

    EXPECT_EQ(rt::BitmapData::fromPng({}), nullptr);
    EXPECT_EQ(rt::BitmapData::fromPng({'n', 'o', 't', ' ', 'p', 'n', 'g', '!', 0}), nullptr);
    auto truncated = pngBytes(data);
    truncated.resize(truncated.size() / 2);
    EXPECT_EQ(rt::BitmapData::fromPng(truncated), nullptr);

    decoded->dispose();
    EXPECT_EQ(decoded->width(), 0);
    EXPECT_TRUE(decoded->disposed());
    decoded->fillRect({0, 0, 1, 1}, 0xFFFFFFFF);  // nothing to draw into: no effect
    EXPECT_EQ(decoded->getPixel32(0, 0), 0u);
}

TEST(BitmapData, SizeCapIsReadFromTheHeaderBeforeAnyDecoding) {
    const auto png = pngBytes(rt::BitmapData(3, 2, true, 0xFF00FF00));
    const auto size = rt::BitmapData::pngSize(png);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 3);
    EXPECT_EQ(size->height, 2);

    struct Cap {
        int maxWidth;
        int maxHeight;
        bool decoded;
    };
    // The caps are inclusive, and exceeding either one is enough to refuse. Zero is a real limit
    // here, not a way to say unlimited.
    for (const Cap& c :
         {Cap{3, 2, true}, Cap{100, 100, true}, Cap{2, 2, false}, Cap{3, 1, false}, Cap{0, 0, false}}) {
        const auto decoded = rt::BitmapData::fromPng(png, c.maxWidth, c.maxHeight);
        EXPECT_EQ(decoded != nullptr, c.decoded) << c.maxWidth << "x" << c.maxHeight;
        if (decoded) {
            EXPECT_EQ(decoded->getPixel32(2, 1), 0xFF00FF00u);
        }
    }

    // A header claiming a huge picture is refused on its own word: nothing
    // behind it is read.
    std::vector<std::uint8_t> forged(png.begin(), png.begin() + 16);
    // The 16 bytes kept are the signature, the chunk length and the IHDR type. Width and height
    // follow, big-endian: 0x7530 is 30000.
    for (int side = 0; side < 2; ++side) forged.insert(forged.end(), {0, 0, 0x75, 0x30});  // 30000 by 30000
    ASSERT_TRUE(rt::BitmapData::pngSize(forged));
    EXPECT_EQ(rt::BitmapData::pngSize(forged)->width, 30000);
    EXPECT_EQ(rt::BitmapData::fromPng(forged, 4096, 4096), nullptr);

    // Bytes without a well-formed header have no size.
    auto setAt = [&png](std::size_t at, std::vector<std::uint8_t> bytes) {
        // Works on a copy, so each bad input differs from the good PNG in one place only.
        auto changed = png;
        std::copy(bytes.begin(), bytes.end(), changed.begin() + static_cast<std::ptrdiff_t>(at));
        return changed;
    };
    auto cut = png;
    // Width and height end at byte 24, so 23 bytes cut the height short.
    cut.resize(23);
    // In order: a short header, a wrong signature, a first chunk that is not IHDR, a header length
    // of 14 instead of 13, zero width, and a height above 2^31 - 1.
    for (const auto& bad : {cut, setAt(0, {'x'}), setAt(12, {'I', 'D', 'A', 'T'}), setAt(8, {0, 0, 0, 14}),
                            setAt(16, {0, 0, 0, 0}), setAt(20, {0x80, 0, 0, 1})})
        EXPECT_FALSE(rt::BitmapData::pngSize(bad));
}

}  // namespace
