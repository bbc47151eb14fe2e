#include "platform/Image.h"

#include <algorithm>

#include "platform/Renderer.h"
#include "platform/ResourceImages.h"

#include <cmath>

namespace eng {

void Image::setNativeSize() {
    if (!sprite_) return;
    rectTransform()->setSize({static_cast<float>(sprite_->rect().w), static_cast<float>(sprite_->rect().h)});
}

void Image::drawUi(const UiDrawContext& ctx) {
    const Sprite* sprite = sprite_ ? sprite_ : ResourceImages::white();
    RectF r = rectTransform()->rect();
    if (preserveAspect_ && sprite->rect().w > 0 && sprite->rect().h > 0) {
        const float aspect = static_cast<float>(sprite->rect().w) / static_cast<float>(sprite->rect().h);
        if (r.w / r.h > aspect) {
            const float w = r.h * aspect;
            r.x += (r.w - w) / 2.0f;
            r.w = w;
        } else {
            const float h = r.w / aspect;
            r.y += (r.h - h) / 2.0f;
            r.h = h;
        }
    }
    PixelRect src = sprite->rect();
    if (type_ == ImageType::Filled) {
        if (fillAmount_ <= 0.0f) return;
        // The part shown is whole pixels of the picture, and the rectangle's part is as much of
        // it: the part keeps the picture's scale at every amount, so it is cut from one copy
        // of the whole picture rather than drawn anew at each amount.
        if (fillMethod_ == FillMethod::Horizontal) {
            const int sw = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * fillAmount_)));
            const float w = r.w * static_cast<float>(sw) / static_cast<float>(std::max(1, src.w));
            if (fillOrigin_ == 1) {
                r.x += r.w - w;
                src.x += src.w - sw;
            }
            r.w = w;
            src.w = sw;
        } else {
            const int sh = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.h) * fillAmount_)));
            const float h = r.h * static_cast<float>(sh) / static_cast<float>(std::max(1, src.h));
            // Texture rows run top to bottom, the rectangle bottom to top.
            if (fillOrigin_ == 1) r.y += r.h - h;
            else src.y += src.h - sh;
            r.h = h;
            src.h = sh;
        }
    }
    QuadDraw q = screenQuad(r, ctx.camera);
    q.tint = drawColor(ctx);
    if (q.tint.a <= 0.0f) return;
    if (sprite->isPlaceholder()) ctx.renderer.drawSprite(*sprite, q);
    else if (sprite->texture()) ctx.renderer.drawTexture(*sprite->texture(), src, q);
}

} // namespace eng
