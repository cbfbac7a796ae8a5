#include "runtime/Renderer.h"

#include <cairo.h>
#include <pixman.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/WebView.h"

namespace rt {

namespace {

// The rows of premultiplied native-endian ARGB32 pixels as 8-bit RGBA.
void writeRows(png_structp png, const unsigned char* pixels, int width, int height, int stride) {
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
        png_byte* out = row.data();
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t p = in[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff;
            unsigned g = (p >> 8) & 0xff;
            unsigned b = p & 0xff;
            if (a != 0xff && a != 0) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            out[0] = static_cast<png_byte>(r);
            out[1] = static_cast<png_byte>(g);
            out[2] = static_cast<png_byte>(b);
            out[3] = static_cast<png_byte>(a);
        }
        png_write_row(png, row.data());
    }
}

// The whole image; false when libpng fails.
bool encode(png_structp png, png_infop info, std::FILE* file, const unsigned char* pixels, int width,
            int height, int stride) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The fastest deflate level, and each row as its difference from the
    // pixel to the left, which keeps a screen's flat areas small at little cost.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    writeRows(png, pixels, width, height, stride);
    png_write_end(png, nullptr);
    return true;
}

// Writes the pixels as a PNG file; false when it cannot.
bool writePng(const std::string& path, const unsigned char* pixels, int width, int height, int stride) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool ok = png && info && encode(png, info, file, pixels, width, height, stride);
    if (png) png_destroy_write_struct(&png, info ? &info : nullptr);
    const bool closed = std::fclose(file) == 0;
    return ok && closed;
}

// Larger content is drawn directly each frame rather than kept as a raster.
constexpr long kMaxRasterPixels = 1024 * 1024;
// The pixels of new rasters one frame records at most: recording costs more
// than a direct drawing, so a screen that has just opened spreads its
// recording over its first frames, the content over the budget drawn directly
// meanwhile. Content larger than the whole budget is recorded once it has
// been drawn the same three times in a row, in a frame that records nothing else.
constexpr double kRasterPixelsPerFrame = 256 * 1024;
// Device pixels added around content bounds before testing them against the
// clip, for antialiasing and stroke joins that reach past the bounds.
constexpr double kCullMargin = 2;
// Device pixels around content bounds that a raster is drawn into.
constexpr int kRasterMargin = 4;

cairo_matrix_t toCairo(const Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

ColorTransform effectiveColor(const DisplayObject& o) {
    ColorTransform ct = o.colorTransform();
    ct.alphaMultiplier *= o.alpha();
    return ct;
}

bool invisibleUnder(const ColorTransform& ct) {
    return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0;
}

// A transform that flattens the plane to a line or a point (a scale of 0, as
// a window's opening tween starts): nothing under it covers a pixel, and
// Cairo refuses such a matrix by putting the context in an error state that
// would void every later drawing on it.
bool flattened(const Matrix& m) {
    const double det = m.a * m.d - m.b * m.c;
    return det == 0 || !std::isfinite(det) || !std::isfinite(m.tx) || !std::isfinite(m.ty);
}

bool isWhole(double v) {
    return v == std::floor(v);
}

// A device rectangle with its edges rounded to whole pixels.
Rectangle snapped(const Rectangle& r) {
    double l = std::round(r.x), t = std::round(r.y);
    return {l, t, std::max(0.0, std::round(r.right()) - l), std::max(0.0, std::round(r.bottom()) - t)};
}

pixman_image_t* wrapImage(cairo_surface_t* surface, pixman_format_code_t format) {
    return pixman_image_create_bits(format, cairo_image_surface_get_width(surface),
                                    cairo_image_surface_get_height(surface),
                                    reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface)),
                                    cairo_image_surface_get_stride(surface));
}

// x * a / 255 rounded, as Cairo and pixman scale a colour by a coverage.
std::uint32_t scaleByCoverage(std::uint32_t x, std::uint32_t a) {
    std::uint32_t t = x * a + 0x80;
    return (t + (t >> 8)) >> 8;
}

// Whether every pixel of a premultiplied ARGB32 image is one opaque colour
// at some coverage (a one-colour shape or text); sets that colour. Cairo's
// edge pixels may round a level off the coverage model; that is allowed, so
// the copy of such a raster is within one level of a direct drawing.
bool isOneColour(cairo_surface_t* argb, std::uint32_t& rgb) {
    int w = cairo_image_surface_get_width(argb), h = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    auto pixel = [&](int x, int y) {
        std::uint32_t p;
        std::memcpy(&p, data + y * stride + 4 * x, 4);
        return p;
    };
    bool found = false;
    for (int y = 0; y < h && !found; ++y)
        for (int x = 0; x < w && !found; ++x) {
            std::uint32_t p = pixel(x, y);
            if ((p >> 24) == 0xFF) {
                rgb = p & 0xFFFFFF;
                found = true;
            }
        }
    if (!found) return false;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = pixel(x, y), a = p >> 24;
            for (int shift = 0; shift < 24; shift += 8) {
                int got = static_cast<int>(p >> shift & 0xFF);
                int model = static_cast<int>(scaleByCoverage(rgb >> shift & 0xFF, a));
                if (got - model > 1 || model - got > 1) return false;
            }
        }
    return true;
}

// The alpha channel of a premultiplied ARGB32 image as an A8 image.
cairo_surface_t* coverageOf(cairo_surface_t* argb) {
    int w = cairo_image_surface_get_width(argb), h = cairo_image_surface_get_height(argb);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    const unsigned char* src = cairo_image_surface_get_data(argb);
    unsigned char* dst = cairo_image_surface_get_data(mask);
    int ss = cairo_image_surface_get_stride(argb), ds = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, src + y * ss + 4 * x, 4);
            dst[y * ds + x] = static_cast<unsigned char>(p >> 24);
        }
    cairo_surface_mark_dirty(mask);
    return mask;
}

// The box [x0, x1) x [y0, y1) of the pixels of an ARGB32 image that are not
// fully transparent; empty when there are none.
void drawnBox(cairo_surface_t* argb, int& x0, int& y0, int& x1, int& y1) {
    int w = cairo_image_surface_get_width(argb), h = cairo_image_surface_get_height(argb);
    int stride = cairo_image_surface_get_stride(argb);
    const unsigned char* data = cairo_image_surface_get_data(argb);
    x0 = w;
    y0 = h;
    x1 = y1 = 0;
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + y * stride;
        for (int x = 0; x < w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            if (p == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y);
            y1 = y + 1;
        }
    }
}

// A copy of the box [x0, x1) x [y0, y1) of an ARGB32 image.
cairo_surface_t* cutOut(cairo_surface_t* argb, int x0, int y0, int x1, int y1) {
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    const unsigned char* src = cairo_image_surface_get_data(argb);
    unsigned char* dst = cairo_image_surface_get_data(out);
    int ss = cairo_image_surface_get_stride(argb), ds = cairo_image_surface_get_stride(out);
    for (int y = y0; y < y1; ++y)
        std::memcpy(dst + (y - y0) * ds, src + y * ss + 4 * x0, 4 * static_cast<std::size_t>(x1 - x0));
    cairo_surface_mark_dirty(out);
    return out;
}

// The largest fully covered rectangle through the middle row of an A8
// coverage, as [x0, x1) x [y0, y1); empty when that row has no full run.
void fullCore(cairo_surface_t* mask, int& x0, int& y0, int& x1, int& y1) {
    int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    int stride = cairo_image_surface_get_stride(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    x0 = y0 = x1 = y1 = 0;
    int mid = h / 2;
    const unsigned char* row = data + mid * stride;
    for (int x = 0; x < w;) {
        if (row[x] != 0xFF) {
            ++x;
            continue;
        }
        int end = x;
        while (end < w && row[end] == 0xFF) ++end;
        if (end - x > x1 - x0) {
            x0 = x;
            x1 = end;
        }
        x = end;
    }
    if (x1 == x0) return;
    auto full = [&](int y) {
        const unsigned char* r = data + y * stride;
        return std::all_of(r + x0, r + x1, [](unsigned char a) { return a == 0xFF; });
    };
    y0 = mid;
    y1 = mid + 1;
    while (y0 > 0 && full(y0 - 1)) --y0;
    while (y1 < h && full(y1)) ++y1;
}

}  // namespace

// What a raster depends on besides the object's content number: the linear
// part of the device transform and the fraction of its translation (a move
// by whole pixels reuses the raster), and the colour transform.
struct RasterKey {
    std::uint64_t version = 0;
    double a = 1, b = 0, c = 0, d = 1, fx = 0, fy = 0;
    ColorTransform color;

    static RasterKey of(std::uint64_t version, const Matrix& m, const ColorTransform& ct) {
        return {version, m.a, m.b, m.c, m.d, m.tx - std::floor(m.tx), m.ty - std::floor(m.ty), ct};
    }
    friend bool operator==(const RasterKey&, const RasterKey&) = default;
};

struct RasterCache;

namespace {

// Every raster kept, in one list, so that those of objects no render drew
// lately (a window closed but kept, a pooled scene off the stage) are let go:
// raster memory follows what the screen shows, not every object ever shown.
struct KeptRasters {
    RasterCache* head = nullptr;
    std::uint64_t pass = 0;  // renders so far
    std::size_t bytes = 0;
};
KeptRasters& kept() {
    static KeptRasters list;
    return list;
}
// A raster not copied for this many renders (two seconds at 24 frames a
// second) is dropped; its object is rasterised again if it shows again.
constexpr std::uint64_t kRasterKeepPasses = 48;

}  // namespace

struct RasterCache {
    enum class State { None, Raster, Empty, Direct };

    // What `key` was last found to give: a raster, nothing to draw, or
    // content drawn directly (too large to keep, or reaching past the margin).
    State state = State::None;
    RasterKey key;
    // Content is rasterised the second time in a row it is drawn with the
    // same key, so content that changes every frame is only ever drawn
    // directly (content larger than a frame's budget the third time; see
    // kRasterPixelsPerFrame). `draws` counts those draws.
    bool seen = false;
    int draws = 0;
    RasterKey seenKey;
    // Premultiplied ARGB32, or for one-colour content an A8 coverage of
    // `solid` (a quarter of the memory to read per copy).
    cairo_surface_t* surface = nullptr;
    pixman_image_t* image = nullptr;
    pixman_image_t* solid = nullptr;
    std::uint32_t rgb = 0;
    // Of a coverage: a rectangle it covers fully, filled rather than
    // composited (opaque panels are mostly such a core).
    int coreX0 = 0, coreY0 = 0, coreX1 = 0, coreY1 = 0;
    // The raster's top left relative to the whole-pixel part of the translation.
    int left = 0, top = 0;

    // Its place in the list of kept rasters while it holds one.
    RasterCache* prev = nullptr;
    RasterCache* next = nullptr;
    bool listed = false;
    std::size_t bytes = 0;
    std::uint64_t lastPass = 0;

    ~RasterCache() { dropRaster(); }
    void dropRaster() {
        if (solid) pixman_image_unref(solid);
        if (image) pixman_image_unref(image);
        if (surface) cairo_surface_destroy(surface);
        solid = image = nullptr;
        surface = nullptr;
        unlist();
    }
    void list() {
        KeptRasters& all = kept();
        bytes = static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
                static_cast<std::size_t>(cairo_image_surface_get_height(surface));
        lastPass = all.pass;
        next = all.head;
        if (next) next->prev = this;
        all.head = this;
        all.bytes += bytes;
        listed = true;
    }
    void unlist() {
        if (!listed) return;
        KeptRasters& all = kept();
        (prev ? prev->next : all.head) = next;
        if (next) next->prev = prev;
        prev = next = nullptr;
        all.bytes -= bytes;
        bytes = 0;
        listed = false;
    }
};

std::size_t Renderer::keptRasterBytes() {
    return kept().bytes;
}

void Renderer::dropUnseenRasters() {
    KeptRasters& all = kept();
    for (RasterCache* cache = all.head; cache;) {
        RasterCache* next = cache->next;
        if (cache->lastPass + kRasterKeepPasses < all.pass) {
            cache->dropRaster();
            cache->state = RasterCache::State::None;
            cache->seen = false;
        }
        cache = next;
    }
}

void RasterCacheDeleter::operator()(RasterCache* cache) const {
    delete cache;
}

// One render's walk: the device clip so far, as a whole-pixel box and
// whether the Cairo clip is exactly that box. Only then are rasters used,
// copied straight with pixman within the box.
struct Renderer::Pass {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool exact = true;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool misses(const Rectangle& device) const {
        return device.right() + kCullMargin <= x0 || device.x - kCullMargin >= x1 ||
               device.bottom() + kCullMargin <= y0 || device.y - kCullMargin >= y1;
    }
    // Narrows the box to a device rectangle; `rectangleIsClip` when the
    // Cairo clip added for it is that very rectangle.
    void narrow(const Rectangle& device, bool rectangleIsClip) {
        bool whole =
            isWhole(device.x) && isWhole(device.y) && isWhole(device.right()) && isWhole(device.bottom());
        exact = exact && rectangleIsClip && whole;
        x0 = std::max(x0, static_cast<int>(std::floor(device.x)));
        y0 = std::max(y0, static_cast<int>(std::floor(device.y)));
        x1 = std::min(x1, static_cast<int>(std::ceil(device.right())));
        y1 = std::min(y1, static_cast<int>(std::ceil(device.bottom())));
    }
};

Renderer::Renderer(int width, int height) : width_(0), height_(0) {
    resize(width, height);
}

Renderer::~Renderer() {
    release();
}

void Renderer::release() {
    if (target_) pixman_image_unref(target_);
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    target_ = nullptr;
    cr_ = nullptr;
    surface_ = nullptr;
}

void Renderer::resize(int width, int height) {
    release();
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
    target_ = wrapImage(surface_, PIXMAN_a8r8g8b8);
    drawn_ = false;
}

namespace {

// Where the attached web views show, so that an attach, a detach or a move
// draws again (what they draw is display content, counted as any other).
std::string attachedViews() {
    std::string text;
    for (const WebView* view : WebView::liveViews()) {
        if (!view->isAttached() || view->isDisposed()) continue;
        const WebViewport& v = view->viewPort();
        text += std::to_string(v.x) + ' ' + std::to_string(v.y) + ' ' + std::to_string(v.width) + ' ' +
                std::to_string(v.height) + '\n';
    }
    return text;
}

}  // namespace

void Renderer::render(const Stage& stage) {
    std::uint64_t changes = displayChangeCount();
    std::string views = attachedViews();
    if (drawn_ && drawnStage_ == &stage && drawnChanges_ == changes && drawnViews_ == views) return;

    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    std::uint32_t c = stage.color();
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr_, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    cairo_surface_flush(surface_);
    Pass pass;
    pass.x1 = width_;
    pass.y1 = height_;
    rasterPixelsLeft_ = kRasterPixelsPerFrame;
    if (stage.visible()) drawTree(pass, stage, stage.screenMatrix() * stage.matrix(), effectiveColor(stage));
    cairo_restore(cr_);
    // Raster copies wrote to the pixels behind Cairo's back.
    cairo_surface_mark_dirty(surface_);
    // The native web views lie above the whole tree, each its own page clipped to its viewport.
    if (!views.empty()) {
        cairo_save(cr_);
        cairo_identity_matrix(cr_);
        cairo_reset_clip(cr_);
        cairo_surface_flush(surface_);
        for (const WebView* view : WebView::liveViews()) {
            if (!view->isAttached() || view->isDisposed()) continue;
            const Sprite& page = *view->content();
            drawTree(pass, page, stage.screenMatrix() * page.matrix(), effectiveColor(page));
        }
        cairo_restore(cr_);
        cairo_surface_mark_dirty(surface_);
    }
    cairo_surface_flush(surface_);

    ++kept().pass;
    dropUnseenRasters();

    drawn_ = true;
    drawnViews_ = std::move(views);
    drawnStage_ = &stage;
    drawnChanges_ = changes;
}

bool Renderer::renderToPng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return writePng(path, pixels(), width_, height_, stride());
}

const unsigned char* Renderer::pixels() const {
    return cairo_image_surface_get_data(surface_);
}

int Renderer::stride() const {
    return cairo_image_surface_get_stride(surface_);
}

void Renderer::drawTree(const Pass& outer, const DisplayObject& object, const Matrix& m,
                        const ColorTransform& ct) {
    if (invisibleUnder(ct) || flattened(m)) return;
    const auto& scroll = object.scrollRect();
    const auto& mask = object.mask();
    Pass pass = outer;
    bool clipped = beginClip(cr_, object, m);
    if (scroll) {
        Rectangle device = m.transform(*scroll);
        bool upright = m.b == 0 && m.c == 0;
        pass.narrow(upright ? snapped(device) : device, upright);
    }
    if (mask) {
        Matrix rootToDevice = m * object.concatenatedMatrix().inverted();
        pass.narrow(mask->boundsUnder(rootToDevice * mask->concatenatedMatrix()), false);
    }
    if (!pass.empty()) {
        Rectangle own = object.contentBounds();
        if ((own.width > 0 || own.height > 0) && !pass.misses(m.transform(own))) drawOwn(pass, object, m, ct);
        if (const auto* container = object.asContainer())
            for (const auto& child : container->children()) {
                if (!child->visible() || child->isMask()) continue;
                drawTree(pass, *child, m * child->matrix(), ct.concat(effectiveColor(*child)));
            }
    }
    if (clipped) cairo_restore(cr_);
}

void Renderer::drawOwn(const Pass& pass, const DisplayObject& object, const Matrix& m,
                       const ColorTransform& ct) {
    auto direct = [&] {
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr_, &cm);
        RenderContext ctx{cr_, ct};
        object.draw(ctx);
    };
    // Under a mask or a turned window Cairo's clip of a copy would differ
    // from its clip of the drawing at the edges, so such content is drawn.
    std::uint64_t version = object.drawVersion();
    if (version == 0 || !pass.exact) return direct();
    if (!object.raster_) object.raster_.reset(new RasterCache);
    RasterCache& cache = *object.raster_;
    RasterKey key = RasterKey::of(version, m, ct);
    if (cache.state == RasterCache::State::None || !(cache.key == key)) {
        if (!cache.seen || !(cache.seenKey == key)) {
            cache.seen = true;
            cache.seenKey = key;
            cache.draws = 1;
            return direct();
        }
        // Same content under the same transform twice in a row: keep a
        // raster, within the frame's budget.
        const Rectangle area = m.transform(object.contentBounds());
        const double pixels = (area.width + 2 * kRasterMargin + 1) * (area.height + 2 * kRasterMargin + 1);
        if (pixels <= kMaxRasterPixels) {
            const bool waits = pixels > kRasterPixelsPerFrame
                                   ? cache.draws < 2 || rasterPixelsLeft_ < kRasterPixelsPerFrame
                                   : pixels > rasterPixelsLeft_;
            if (waits) {
                ++cache.draws;
                return direct();
            }
            rasterPixelsLeft_ -= pixels;
        }
        rasterise(cache, object, key);
    }
    if (cache.state == RasterCache::State::Raster) {
        cache.lastPass = kept().pass;
        blit(pass, cache, m);
    }
    if (cache.state == RasterCache::State::Direct) direct();
}

void Renderer::rasterise(RasterCache& cache, const DisplayObject& object, const RasterKey& key) {
    cache.dropRaster();
    cache.key = key;
    cache.seen = false;
    cache.state = RasterCache::State::Direct;
    // The content is drawn at the fraction of its translation, so that the
    // raster holds the pixels a direct drawing gives, into its bounds and a
    // margin; the raster is then cut to the pixels drawn. Content that reaches
    // the margin's edge may reach beyond it and is drawn directly instead.
    Matrix at{key.a, key.b, key.c, key.d, key.fx, key.fy};
    Rectangle area = at.transform(object.contentBounds());
    int left = static_cast<int>(std::floor(area.x)) - kRasterMargin;
    int top = static_cast<int>(std::floor(area.y)) - kRasterMargin;
    int w = static_cast<int>(std::ceil(area.right())) + kRasterMargin - left;
    int h = static_cast<int>(std::ceil(area.bottom())) + kRasterMargin - top;
    if (static_cast<long>(w) * h > kMaxRasterPixels) return;

    cairo_surface_t* argb = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* ic = cairo_create(argb);
    cairo_matrix_t cm = toCairo(Matrix::translation(-left, -top) * at);
    cairo_set_matrix(ic, &cm);
    RenderContext ctx{ic, key.color};
    object.draw(ctx);
    cairo_destroy(ic);
    cairo_surface_flush(argb);

    int x0, y0, x1, y1;
    drawnBox(argb, x0, y0, x1, y1);
    if (x1 <= x0 || y1 <= y0) {
        cache.state = RasterCache::State::Empty;
        cairo_surface_destroy(argb);
        return;
    }
    if (x0 == 0 || y0 == 0 || x1 == w || y1 == h) {
        cairo_surface_destroy(argb);
        return;
    }
    cairo_surface_t* tight = cutOut(argb, x0, y0, x1, y1);
    cairo_surface_destroy(argb);
    cache.state = RasterCache::State::Raster;
    cache.left = left + x0;
    cache.top = top + y0;
    if (isOneColour(tight, cache.rgb)) {
        cache.surface = coverageOf(tight);
        cairo_surface_destroy(tight);
        cache.image = wrapImage(cache.surface, PIXMAN_a8);
        std::uint32_t c = cache.rgb;
        pixman_color_t colour{static_cast<std::uint16_t>((c >> 16 & 0xFF) * 257),
                              static_cast<std::uint16_t>((c >> 8 & 0xFF) * 257),
                              static_cast<std::uint16_t>((c & 0xFF) * 257), 0xFFFF};
        cache.solid = pixman_image_create_solid_fill(&colour);
        fullCore(cache.surface, cache.coreX0, cache.coreY0, cache.coreX1, cache.coreY1);
    } else {
        cache.surface = tight;
        cache.image = wrapImage(tight, PIXMAN_a8r8g8b8);
    }
    cache.list();
}

void Renderer::blit(const Pass& pass, const RasterCache& cache, const Matrix& m) {
    int x = static_cast<int>(std::floor(m.tx)) + cache.left;
    int y = static_cast<int>(std::floor(m.ty)) + cache.top;
    int w = pixman_image_get_width(cache.image), h = pixman_image_get_height(cache.image);
    int l = std::max(x, pass.x0), t = std::max(y, pass.y0);
    int r = std::min(x + w, pass.x1), b = std::min(y + h, pass.y1);
    if (r <= l || b <= t) return;
    if (!cache.solid) {
        pixman_image_composite32(PIXMAN_OP_OVER, cache.image, nullptr, target_, l - x, t - y, 0, 0, l, t,
                                 r - l, b - t);
        return;
    }
    auto coverage = [&](int bl, int bt, int br, int bb) {
        if (br > bl && bb > bt)
            pixman_image_composite32(PIXMAN_OP_OVER, cache.solid, cache.image, target_, 0, 0, bl - x, bt - y,
                                     bl, bt, br - bl, bb - bt);
    };
    int cl = std::max(l, x + cache.coreX0), ct = std::max(t, y + cache.coreY0);
    int cr = std::min(r, x + cache.coreX1), cb = std::min(b, y + cache.coreY1);
    if (cr <= cl || cb <= ct) return coverage(l, t, r, b);
    pixman_fill(reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_)),
                cairo_image_surface_get_stride(surface_) / 4, 32, cl, ct, cr - cl, cb - ct,
                0xFF000000u | cache.rgb);
    coverage(l, t, r, ct);
    coverage(l, cb, r, b);
    coverage(l, ct, cl, cb);
    coverage(cr, ct, r, cb);
}

void Renderer::drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& parentMatrix,
                          const ColorTransform& parentColor) {
    if (!object.visible() || object.isMask()) return;
    drawWith(cr, object, parentMatrix * object.matrix(), parentColor.concat(effectiveColor(object)));
}

void Renderer::drawContent(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                           const ColorTransform& color) {
    Matrix m = matrix;
    if (object.scrollRect()) m = m * Matrix::translation(-object.scrollRect()->x, -object.scrollRect()->y);
    drawWith(cr, object, m, color.concat(effectiveColor(object)));
}

void Renderer::drawWith(cairo_t* cr, const DisplayObject& object, const Matrix& m, const ColorTransform& ct) {
    if (invisibleUnder(ct) || flattened(m)) return;
    bool clipped = beginClip(cr, object, m);
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    RenderContext ctx{cr, ct};
    object.draw(ctx);
    if (const auto* container = object.asContainer())
        for (const auto& child : container->children()) drawObject(cr, *child, m, ct);
    if (clipped) cairo_restore(cr);
}

bool Renderer::beginClip(cairo_t* cr, const DisplayObject& object, const Matrix& m) {
    const auto& scroll = object.scrollRect();
    const auto& mask = object.mask();
    if (!scroll && !mask) return false;
    cairo_save(cr);
    if (scroll && m.b == 0 && m.c == 0) {
        // Upright, the window clips at whole device pixels.
        Rectangle r = snapped(m.transform(*scroll));
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
        cairo_clip(cr);
    } else if (scroll) {
        cairo_matrix_t cm = toCairo(m);
        cairo_set_matrix(cr, &cm);
        cairo_rectangle(cr, scroll->x, scroll->y, scroll->width, scroll->height);
        cairo_clip(cr);
    }
    if (mask) {
        // The mask lives in its own branch: find its device transform through the root.
        Matrix rootToDevice = m * object.concatenatedMatrix().inverted();
        cairo_new_path(cr);
        appendClipPath(cr, *mask, rootToDevice * mask->concatenatedMatrix());
        cairo_identity_matrix(cr);
        cairo_clip(cr);
    }
    return true;
}

void Renderer::appendClipPath(cairo_t* cr, const DisplayObject& node, const Matrix& m) {
    if (flattened(m)) return;
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    const Graphics* g = nullptr;
    if (auto* shape = dynamic_cast<const Shape*>(&node)) g = &shape->graphics();
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) g = &sprite->graphics();
    if (g) {
        g->appendFillPath(cr);
    } else {
        Rectangle r = node.contentBounds();
        if (!r.isEmpty()) cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    if (const auto* container = node.asContainer())
        for (const auto& child : container->children())
            if (child->visible()) appendClipPath(cr, *child, m * child->matrix());
}

}  // namespace rt
