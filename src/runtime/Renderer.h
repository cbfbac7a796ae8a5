// Draws a display tree with Cairo into an ARGB32 image the size of the
// screen (the stage's design canvas scaled by its scale mode), and saves PNGs.
#pragma once

#include <string>

#include "runtime/ColorTransform.h"
#include "runtime/Geometry.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class DisplayObject;
class Stage;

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

    // Clears to the stage colour and draws the stage under its screen matrix.
    void render(const Stage& stage);
    // Writes the last rendered image; returns false when writing fails.
    bool renderToPng(const std::string& path) const;

    // Premultiplied native-endian ARGB32 rows (SDL_PIXELFORMAT_ARGB8888).
    const unsigned char* pixels() const;
    int stride() const;
    cairo_surface_t* surface() const { return surface_; }

    // Draws `object` (its own transform included) under `parentMatrix` and
    // `parentColor`: the building block of render() and of BitmapData::draw.
    static void drawObject(cairo_t* cr, const DisplayObject& object, const Matrix& parentMatrix,
                           const ColorTransform& parentColor);
    // Draws `object`'s content in its own space (its transform ignored).
    static void drawContent(cairo_t* cr, const DisplayObject& object, const Matrix& matrix,
                            const ColorTransform& color);

private:
    static void drawWith(cairo_t* cr, const DisplayObject& object, const Matrix& m, const ColorTransform& ct);
    static void appendClipPath(cairo_t* cr, const DisplayObject& node, const Matrix& m);

    int width_, height_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace rt
