#include "runtime/Renderer.h"

#include <cairo.h>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"

namespace rt {

namespace {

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

}  // namespace

Renderer::Renderer(int width, int height) : width_(0), height_(0) {
    resize(width, height);
}

Renderer::~Renderer() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
}

void Renderer::resize(int width, int height) {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cr_ = cairo_create(surface_);
}

void Renderer::render(const Stage& stage) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_reset_clip(cr_);
    std::uint32_t c = stage.color();
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr_, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    drawObject(cr_, stage, stage.screenMatrix(), ColorTransform{});
    cairo_restore(cr_);
    cairo_surface_flush(surface_);
}

bool Renderer::renderToPng(const std::string& path) const {
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

const unsigned char* Renderer::pixels() const {
    return cairo_image_surface_get_data(surface_);
}

int Renderer::stride() const {
    return cairo_image_surface_get_stride(surface_);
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
    if (ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0) return;
    const auto& scroll = object.scrollRect();
    const auto& mask = object.mask();
    bool clipped = scroll || mask;
    if (clipped) {
        cairo_save(cr);
        if (scroll) {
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
    }
    cairo_matrix_t cm = toCairo(m);
    cairo_set_matrix(cr, &cm);
    RenderContext ctx{cr, ct};
    object.draw(ctx);
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) drawObject(cr, *child, m, ct);
    if (clipped) cairo_restore(cr);
}

void Renderer::appendClipPath(cairo_t* cr, const DisplayObject& node, const Matrix& m) {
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
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&node))
        for (const auto& child : container->children())
            if (child->visible()) appendClipPath(cr, *child, m * child->matrix());
}

}  // namespace rt
