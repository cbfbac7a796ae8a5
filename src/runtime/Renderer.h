// Draws a display tree with Cairo into an ARGB32 image the size of the
// screen (the stage's design canvas scaled by its scale mode), and saves PNGs.
//
// A frame in which nothing drawn changed is not drawn again. Content that
// stays the same from frame to frame (shapes, text) is rasterised once per
// object and copied in later frames (see DisplayObject::drawVersion), a
// frame recording new rasters up to a budget of pixels, so that a screen
// that has just opened spreads its recording over its first frames; a
// raster that no render copied for two seconds of frames (its object hidden,
// off the stage, or kept for later) is dropped, so the rasters kept follow
// what the screen shows. What lies outside the screen or the
// scroll rectangles and masks above it is skipped. An attached web view's
// page is drawn above everything, clipped to its viewport.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef union pixman_image pixman_image_t;

namespace rt {

class DisplayObject;
class Stage;
struct RasterCache;
struct RasterKey;

// What a display object's draw() receives: the Cairo context, already set to
// the object's transform, and the colour transform it draws under.
struct RenderContext {
    cairo_t* cr = nullptr;
    ColorTransform colorTransform;
};

class Renderer {
public:
    Renderer(int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void resize(int width, int height);

    // Clears to the stage colour and draws the stage under its screen matrix;
    // returns at once when this stage was the last drawn and nothing drawn
    // has changed since.
    void render(const Stage& stage);
    // The bytes of every raster kept, of all renderers together.
    static std::size_t keptRasterBytes();

    // Makes the next render() draw even when nothing changed.
    void invalidate() { drawn_ = false; }
    // Writes the last rendered image as an 8-bit RGBA PNG, at the fastest
    // compression; returns false when writing fails.
    bool renderToPng(const std::string& path) const;

    // Premultiplied native-endian ARGB32 rows (SDL_PIXELFORMAT_ARGB8888).
    const unsigned char* pixels() const;
    int stride() const;
    cairo_surface_t* surface() const { return surface_; }

    // Draws `object` (its own transform included) under `parentMatrix` and
    // `parentColor`: the building block of BitmapData::draw. Draws directly,
    // without the raster caches.
    static void drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& parentMatrix,
                           const ColorTransform& parentColor);
    // Draws `object`'s content in its own space (its transform ignored).
    static void drawContent(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                            const ColorTransform& color);

private:
    // Drops the rasters that no render copied lately.
    static void dropUnseenRasters();
    struct Pass;

    static void drawWith(cairo_t* cr, const DisplayObject& object, const Matrix& m, const ColorTransform& ct);
    // Sets the Cairo clip of the object's scroll rectangle and mask (after a
    // cairo_save); returns false when it has neither.
    static bool beginClip(cairo_t* cr, const DisplayObject& object, const Matrix& m);
    static void appendClipPath(cairo_t* cr, const DisplayObject& node, const Matrix& m);

    // The walk of render(): culls what lies outside the clip and draws
    // content from its raster where one is kept.
    void drawTree(const Pass& outer, const DisplayObject& object, const Matrix& m, const ColorTransform& ct);
    void drawOwn(const Pass& pass, const DisplayObject& object, const Matrix& m, const ColorTransform& ct);
    void rasterise(RasterCache& cache, const DisplayObject& object, const RasterKey& key);
    void blit(const Pass& pass, const RasterCache& cache, const Matrix& m);
    void release();

    int width_, height_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    pixman_image_t* target_ = nullptr;
    // What the image shows: the stage and the change count it was drawn at.
    bool drawn_ = false;
    const Stage* drawnStage_ = nullptr;
    std::uint64_t drawnChanges_ = 0;
    // What the render under way may still record as new rasters, in pixels.
    double rasterPixelsLeft_ = 0;
    // Where the attached web views it shows lie, their pages drawn above the tree.
    std::string drawnViews_;
};

}  // namespace rt
