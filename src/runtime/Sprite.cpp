/*
 * Paints a sprite's own vector graphics, skipping the call when there are none.
 */
#include "runtime/Sprite.h"

#include "runtime/Renderer.h"

namespace rt {

void Sprite::draw(RenderContext& ctx) const {
    if (!graphics_.empty()) graphics_.draw(ctx.cr, ctx.colorTransform);
}

}  // namespace rt
