// Per-channel multipliers and offsets applied to the colours an object draws;
// `setColor` paints everything in one RGB colour while keeping its alpha.
#pragma once

#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // Offsets become the RGB of `rgb` and the colour multipliers zero.
    void setColor(std::uint32_t rgb);
    std::uint32_t color() const;

    // `inner` applied first, then this: the transform of a child inside a parent.
    ColorTransform concat(const ColorTransform& inner) const;
    bool isIdentity() const;
    bool onlyAlpha() const;

    // Straight (not premultiplied) channels 0..255 in, clamped channels out.
    void apply(double& r, double& g, double& b, double& a) const;

    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rt
