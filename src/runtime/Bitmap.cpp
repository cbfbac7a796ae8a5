/*
 * Paints a shared BitmapData into the render context, at the origin of the current coordinates.
 * With no data, or disposed data, the bounds are empty and nothing is drawn. A colour transform
 * that touches more than alpha is applied to a temporary copy, so the shared pixels stay
 * unchanged.
 */
#include "runtime/Bitmap.h"

#include <cairo.h>

#include <cstring>

#include "runtime/Renderer.h"

namespace rt {

Rectangle Bitmap::contentBounds() const {
    if (!data_ || data_->disposed()) return {};
    return data_->rect();
}

void Bitmap::draw(RenderContext& ctx) const {
    if (!data_ || data_->disposed()) return;
    cairo_t* cr = ctx.cr;
    const ColorTransform& ct = ctx.colorTransform;
    cairo_surface_t* source = data_->surface();
    cairo_surface_t* tinted = nullptr;
    if (!ct.onlyAlpha()) {
        // Colour offsets and multipliers act per pixel on a copy (rare: tints).
        int w = data_->width(), h = data_->height();
        tinted = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        // Pending drawing must reach the pixel memory before it is read directly.
        cairo_surface_flush(source);
        const unsigned char* src = cairo_image_surface_get_data(source);
        unsigned char* dst = cairo_image_surface_get_data(tinted);
        int ss = cairo_image_surface_get_stride(source), ds = cairo_image_surface_get_stride(tinted);
        bool opaque = !data_->transparent();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t px;
                std::memcpy(&px, src + y * ss + 4 * x, 4);
                // The top byte of an RGB24 pixel is undefined in cairo, so opaque data counts as
                // alpha 255.
                double a = opaque ? 255 : (px >> 24);
                double r = 0, g = 0, b = 0;
                if (a > 0) {
                    // Cairo stores colours multiplied by alpha; the transform gets them straight.
                    // A stored 64 at alpha 128 becomes 127.5.
                    r = ((px >> 16) & 0xFF) * 255.0 / a;
                    g = ((px >> 8) & 0xFF) * 255.0 / a;
                    b = (px & 0xFF) * 255.0 / a;
                }
                ct.apply(r, g, b, a);
                // Created after the transform, so it captures the new alpha and multiplies the
                // colours by that one.
                auto p = [a](double v) { return static_cast<std::uint32_t>(v * a / 255.0 + 0.5); };
                std::uint32_t out =
                    (static_cast<std::uint32_t>(a + 0.5) << 24) | (p(r) << 16) | (p(g) << 8) | p(b);
                std::memcpy(dst + y * ds + 4 * x, &out, 4);
            }
        cairo_surface_mark_dirty(tinted);
        source = tinted;
    }
    cairo_set_source_surface(cr, source, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), smoothing_ ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    if (ct.onlyAlpha() && ct.alphaMultiplier < 1)
        cairo_paint_with_alpha(cr, ct.alphaMultiplier);
    else
        cairo_paint(cr);
    if (tinted) cairo_surface_destroy(tinted);
}

}  // namespace rt
