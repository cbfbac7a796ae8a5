/*
 * Paints the shape's vector graphics with the context's colour transform.
 */
#include "runtime/Shape.h"

#include "runtime/Renderer.h"

namespace rt {

void Shape::draw(RenderContext& ctx) const {
    graphics_.draw(ctx.cr, ctx.colorTransform);
}

}  // namespace rt
