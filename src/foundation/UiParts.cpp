/*
 * Creates UI elements in code, each step adding to the one below: picture builds on image, and
 * image and label build on box, which creates the object and sets its rectangle. The functions
 * keep no state and return the new element, so the caller can go on adjusting it.
 */
#include "foundation/UiParts.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

eng::GameObject* UiParts::box(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                              eng::Vec2 size)
{
    eng::GameObject* go = s.createObject(name, parent);
    eng::RectTransform* rect = eng::RectTransform::of(go);
    rect->setSizeDelta(size);
    // Position and size are both set on the element's RectTransform, so at is relative to the
    // element's anchors, not a world position.
    rect->setAnchoredPosition(at);
    return go;
}

eng::Text* UiParts::label(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                          eng::Vec2 size, float fontSize, eng::Color colour, std::string text)
{
    // The text is passed to the component's constructor; the default argument gives an empty label
    // to fill later.
    auto* t = box(s, name, parent, at, size)->addComponent<eng::Text>(std::move(text));
    t->setFontSize(fontSize);
    t->setColor(colour);
    return t;
}

eng::Image* UiParts::image(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                           eng::Vec2 size, eng::Color colour)
{
    auto* img = box(s, name, parent, at, size)->addComponent<eng::Image>();
    img->setColor(colour);
    return img;
}

eng::Image* UiParts::picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                             eng::Vec2 size, const eng::Sprite* sprite)
{
    // An image's colour tints its sprite, so opaque white leaves the sprite's own colours as they
    // are.
    eng::Image* img = image(s, name, parent, at, size, {1.0f, 1.0f, 1.0f, 1.0f});
    img->setSprite(sprite);
    return img;
}
