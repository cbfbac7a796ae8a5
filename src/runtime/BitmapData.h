// A pixel buffer (32-bit ARGB) that can be filled, read, drawn into from a
// display object under a matrix, decoded from PNG bytes and disposed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class DisplayObject;

class BitmapData {
public:
    // Colours are 0xAARRGGBB; an opaque buffer ignores the alpha given.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    // Width and height as a PNG's header states them, or nothing when the
    // bytes do not start with a PNG signature and a well-formed header.
    struct PngSize {
        int width = 0;
        int height = 0;
    };
    static std::optional<PngSize> pngSize(const std::vector<std::uint8_t>& bytes);

    // A bitmap of the PNG image, or nullptr when the bytes are not a PNG.
    static std::shared_ptr<BitmapData> fromPng(const std::vector<std::uint8_t>& bytes);
    // The same for bytes from outside: a picture wider than maxWidth or
    // higher than maxHeight is refused (nullptr) from its header alone,
    // before any pixels are allocated.
    static std::shared_ptr<BitmapData> fromPng(const std::vector<std::uint8_t>& bytes, int maxWidth,
                                               int maxHeight);
    static std::shared_ptr<BitmapData> fromPngFile(const std::string& path);
    // The pixels as PNG bytes (empty after dispose()).
    std::vector<std::uint8_t> toPng() const;
    std::shared_ptr<BitmapData> clone() const;

    // 0 after dispose().
    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    Rectangle rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }

    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rectangle& area, std::uint32_t argb);
    // Everything fully transparent (or the fill colour for an opaque buffer).
    void clear();

    // Draws the object's content in its own space (its position, scale and
    // filters ignored) placed by `matrix`, over what the buffer holds.
    void draw(const DisplayObject& source, const std::optional<Matrix>& matrix = std::nullopt,
              const std::optional<ColorTransform>& color = std::nullopt, bool smoothing = false);

    // Frees the pixels; the buffer is 0 by 0 afterwards and drawing does nothing.
    void dispose();
    bool disposed() const { return surface_ == nullptr; }

    cairo_surface_t* surface() const { return surface_; }

private:
    explicit BitmapData(cairo_surface_t* adopted);

    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
};

}  // namespace rt
