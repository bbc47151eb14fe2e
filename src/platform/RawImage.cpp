#include "platform/RawImage.h"

#include "platform/Renderer.h"
#include "platform/ResourceImages.h"

namespace eng {

void RawImage::drawUi(const UiDrawContext& ctx) {
    QuadDraw q = screenQuad(rectTransform()->rect(), ctx.camera);
    q.tint = drawColor(ctx);
    if (q.tint.a <= 0.0f) return;
    // Without a texture it shows its plain colour, like an image without a sprite.
    const Texture& tex = texture_ ? *texture_ : *ResourceImages::white()->texture();
    ctx.renderer.drawTexture(tex, PixelRect{0, 0, tex.width(), tex.height()}, q);
}

} // namespace eng
