/*
 * Maps colour channels by a multiplier followed by an offset, and folds a parent's and child's
 * transforms into one, so that a nested object needs a single apply.
 */
#include "runtime/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace rt {

void ColorTransform::setColor(std::uint32_t rgb) {
    redMultiplier = greenMultiplier = blueMultiplier = 0;
    redOffset = (rgb >> 16) & 0xFF;
    greenOffset = (rgb >> 8) & 0xFF;
    blueOffset = rgb & 0xFF;
}

// Reads the offsets alone, clamped and then truncated, so 300 gives 255 and 127.9 gives 127.
std::uint32_t ColorTransform::color() const {
    auto c = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 255.0)); };
    return (c(redOffset) << 16) | (c(greenOffset) << 8) | c(blueOffset);
}

// Expands this(in(v)), which is why the inner offset is scaled too: with multiplier 0.5 and offset
// 10 here, an inner offset of 100 becomes 0.5 * 100 + 10 = 60. Nothing is clamped until apply.
ColorTransform ColorTransform::concat(const ColorTransform& in) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * in.redMultiplier;
    r.greenMultiplier = greenMultiplier * in.greenMultiplier;
    r.blueMultiplier = blueMultiplier * in.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * in.alphaMultiplier;
    r.redOffset = redMultiplier * in.redOffset + redOffset;
    r.greenOffset = greenMultiplier * in.greenOffset + greenOffset;
    r.blueOffset = blueMultiplier * in.blueOffset + blueOffset;
    r.alphaOffset = alphaMultiplier * in.alphaOffset + alphaOffset;
    return r;
}

bool ColorTransform::isIdentity() const {
    return onlyAlpha() && alphaMultiplier == 1;
}

// The alpha multiplier may have any value here; a nonzero alpha offset fails the test.
bool ColorTransform::onlyAlpha() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
           greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

void ColorTransform::apply(double& r, double& g, double& b, double& a) const {
    r = std::clamp(r * redMultiplier + redOffset, 0.0, 255.0);
    g = std::clamp(g * greenMultiplier + greenOffset, 0.0, 255.0);
    b = std::clamp(b * blueMultiplier + blueOffset, 0.0, 255.0);
    a = std::clamp(a * alphaMultiplier + alphaOffset, 0.0, 255.0);
}

}  // namespace rt
