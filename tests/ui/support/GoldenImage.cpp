/*
 * Compares the renderer's finished pixels with a reference picture, channel by channel, gathering
 * a total difference and a count of far-off pixels that together decide the match. A null or
 * wrongly sized reference skips the loop and counts as a mismatch, so that failure reports 0 bad
 * pixels. Nothing here runs a frame, so the caller must have drawn first.
 */
#include "ui/support/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "runtime/BitmapData.h"
#include "runtime/Renderer.h"

namespace test {

namespace fs = std::filesystem;

void expectMatchesGoldenIn(rt::Renderer& renderer, const std::string& name, const char* folder) {
    const fs::path golden = fs::path(folder) / (name + ".png");
    const fs::path actual = fs::path(folder) / (name + ".actual.png");
    auto expected = rt::BitmapData::fromPngFile(golden.string());
    bool match = expected && expected->width() == 640 && expected->height() == 960;
    long bad = 0;
    double sum = 0;
    if (match) {
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 640; ++x) {
                std::uint32_t got = 0;
                std::memcpy(&got, renderer.pixels() + y * renderer.stride() + 4 * x, 4);
                const std::uint32_t want = expected->getPixel32(x, y);
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const int d = std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF));
                    sum += d;
                    worst = std::max(worst, d);
                }
                bad += worst > 48;
            }
        // There are 4 * 640 * 960 = 2457600 channel values, so the sum must stay below 4915200,
        // and fewer than 6144 pixels may be far off.
        match = sum / (4.0 * 640 * 960) < 2.0 && bad < 640 * 960 / 100;
    }
    if (!match) {
        ASSERT_TRUE(renderer.renderToPng(actual.string()));
        FAIL() << "rendering differs from " << golden << " (" << bad << " bad pixels); the actual image is "
               << actual;
    }
    fs::remove(actual);
}

}  // namespace test
