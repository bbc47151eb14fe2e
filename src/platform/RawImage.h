// UI image of a texture made at run time (a downloaded picture).
#pragma once

#include "platform/Graphic.h"
#include "platform/Texture.h"

namespace eng {

class RawImage : public Graphic {
public:
    const TexturePtr& texture() const { return texture_; }
    void setTexture(TexturePtr t) { texture_ = std::move(t); }
    void drawUi(const UiDrawContext& context) override;

private:
    TexturePtr texture_;
};

} // namespace eng
