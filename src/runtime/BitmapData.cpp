/*
 * Holds a cairo image surface and offers pixel access, filling, drawing and PNG conversion on it.
 * Callers see colours as straight ARGB, while a transparent surface stores them premultiplied, so
 * the pixel methods convert both ways. Direct memory access is framed by a flush before and, after
 * writing, a dirty mark. Changes to the content end with markDisplayChanged. After dispose there
 * is no surface: reads give zero or empty results and drawing does nothing.
 */
#include "runtime/BitmapData.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/DisplayObject.h"
#include "runtime/DisplayVersion.h"
#include "runtime/Renderer.h"

namespace rt {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature (8), header chunk length and type (8), width and height (8).
constexpr std::size_t kPngHeaderEnd = 24;

// Put together byte by byte, so it works on any host byte order: 00 00 01 2C gives 300.
std::uint32_t readBigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

struct PngReader {
    const std::vector<std::uint8_t>* bytes;
    std::size_t at = 0;
};

// Cairo's read callback: delivers the requested bytes in full and advances the position, or
// reports an error and copies nothing when too few are left.
cairo_status_t readPng(void* closure, unsigned char* data, unsigned int length) {
    auto* r = static_cast<PngReader*>(closure);
    if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, r->bytes->data() + r->at, length);
    r->at += length;
    return CAIRO_STATUS_SUCCESS;
}

// Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 is stored as 25727 /
// 255 = 100.
std::uint32_t premultiply(std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    auto ch = [a](std::uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (ch((argb >> 16) & 0xFF) << 16) | (ch((argb >> 8) & 0xFF) << 8) | ch(argb & 0xFF);
}

// The rounding loses a little: the 100 stored for 200 at alpha 128 comes back as 25564 / 128 =
// 199. At alpha 0 the colour is gone and the result is 0. The cap at 255 covers a channel larger
// than its alpha, which would spill into its neighbour.
std::uint32_t unpremultiply(std::uint32_t px) {
    std::uint32_t a = px >> 24;
    if (a == 0) return 0;
    auto ch = [a](std::uint32_t v) { return std::min<std::uint32_t>(255, (v * 255 + a / 2) / a); };
    return (a << 24) | (ch((px >> 16) & 0xFF) << 16) | (ch((px >> 8) & 0xFF) << 8) | ch(px & 0xFF);
}

}  // namespace

// Sides below 1 are raised to 1, so a new bitmap has at least one pixel.
BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(std::max(1, width)), height_(std::max(1, height)), transparent_(transparent) {
    surface_ =
        cairo_image_surface_create(transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width_, height_);
    fillRect(rect(), fillColor);
}

std::vector<std::uint8_t> BitmapData::toPng() const {
    std::vector<std::uint8_t> out;
    if (!surface_) return out;
    // Completes pending drawing before the surface is encoded; the callback then appends each
    // piece to the vector passed as closure.
    cairo_surface_flush(surface_);
    cairo_surface_write_to_png_stream(
        surface_,
        [](void* closure, const unsigned char* data, unsigned int length) {
            auto* bytes = static_cast<std::vector<std::uint8_t>*>(closure);
            bytes->insert(bytes->end(), data, data + length);
            return CAIRO_STATUS_SUCCESS;
        },
        &out);
    return out;
}

// Takes over the caller's reference to the surface, which dispose later gives back; the caller
// must not destroy it as well.
BitmapData::BitmapData(cairo_surface_t* adopted)
    : surface_(adopted),
      width_(cairo_image_surface_get_width(adopted)),
      height_(cairo_image_surface_get_height(adopted)),
      transparent_(cairo_image_surface_get_format(adopted) == CAIRO_FORMAT_ARGB32) {}

BitmapData::~BitmapData() {
    dispose();
}

std::optional<BitmapData::PngSize> BitmapData::pngSize(const std::vector<std::uint8_t>& bytes) {
    // The signature, then the header chunk, which the format requires first:
    // length 13, "IHDR", width and height as big-endian 32-bit numbers of
    // 1 to 2^31 - 1.
    if (bytes.size() < kPngHeaderEnd || std::memcmp(bytes.data(), kPngSignature, 8) != 0) return std::nullopt;
    if (readBigEndian32(bytes.data() + 8) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
        return std::nullopt;
    const std::uint32_t width = readBigEndian32(bytes.data() + 16);
    const std::uint32_t height = readBigEndian32(bytes.data() + 20);
    // Keeps both sides within int, so the casts below cannot turn negative.
    constexpr std::uint32_t kMaxSide = 0x7FFFFFFFu;
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return PngSize{static_cast<int>(width), static_cast<int>(height)};
}

std::shared_ptr<BitmapData> BitmapData::fromPng(const std::vector<std::uint8_t>& bytes, int maxWidth,
                                                int maxHeight) {
    const auto size = pngSize(bytes);
    // The size comes from the header alone, so a picture over the limits is turned down before its
    // pixels are decoded. A side equal to its limit passes.
    if (!size || size->width > maxWidth || size->height > maxHeight) return nullptr;
    return fromPng(bytes);
}

std::shared_ptr<BitmapData> BitmapData::fromPng(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kPngSignature, 8) != 0) return nullptr;
    PngReader reader{&bytes};
    cairo_surface_t* s = cairo_image_surface_create_from_png_stream(readPng, &reader);
    // Cairo reports failure through the status of a surface object, not through null, and that
    // object is still to be destroyed.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return std::shared_ptr<BitmapData>(new BitmapData(s));
}

std::shared_ptr<BitmapData> BitmapData::fromPngFile(const std::string& path) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return std::shared_ptr<BitmapData>(new BitmapData(s));
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    // A disposed bitmap has sides of 0, which the constructor raised to 1 for the copy; disposing
    // the copy makes it match.
    if (!surface_) {
        copy->dispose();
        return copy;
    }
    cairo_surface_flush(surface_);
    cairo_t* cr = cairo_create(copy->surface_);
    // SOURCE replaces the target pixels, alpha included, where the default operator would blend
    // over them.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    // Rows are found by the stride, which may be larger than 4 * width.
    const unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t px;
    std::memcpy(&px, row + 4 * x, 4);
    // An opaque surface has no defined alpha byte, so it is set to FF here.
    return transparent_ ? unpremultiply(px) : (px | 0xFF000000u);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    unsigned char* row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t px = transparent_ ? premultiply(argb) : (argb | 0xFF000000u);
    std::memcpy(row + 4 * x, &px, 4);
    // Tells cairo that the memory changed behind its back, so that it does not go on using cached
    // contents.
    cairo_surface_mark_dirty(surface_);
    markDisplayChanged();
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Opaque bitmaps ignore the alpha of the colour. The components are passed straight, since
    // cairo premultiplies them itself.
    double a = transparent_ ? ((argb >> 24) & 0xFF) / 255.0 : 1.0;
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, a);
    // Whole-number edges keep the fill from being antialiased at the border: x 1.5 with width 2.2
    // fills columns 1 to 3.
    cairo_rectangle(cr, std::floor(area.x), std::floor(area.y), std::ceil(area.width),
                    std::ceil(area.height));
    cairo_fill(cr);
    cairo_destroy(cr);
    markDisplayChanged();
}

void BitmapData::clear() {
    // Empty means fully transparent, or opaque black where there is no alpha.
    fillRect(rect(), transparent_ ? 0 : 0xFF000000u);
}

void BitmapData::draw(const DisplayObject& source, const std::optional<Matrix>& matrix,
                      const std::optional<ColorTransform>& color, bool smoothing) {
    if (!surface_) return;
    cairo_t* cr = cairo_create(surface_);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    (void)smoothing;
    // Without a matrix or colour transform, default-constructed ones are used.
    Renderer::drawContent(cr, source, matrix.value_or(Matrix{}), color.value_or(ColorTransform{}));
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    markDisplayChanged();
}

void BitmapData::dispose() {
    if (surface_) cairo_surface_destroy(surface_);
    // The null pointer marks the bitmap as disposed and lets a second call, such as the
    // destructor's, skip the release.
    surface_ = nullptr;
    width_ = height_ = 0;
    markDisplayChanged();
}

}  // namespace rt
