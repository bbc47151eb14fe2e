/*
 * Passes the renderer, not its object, to destroy; without a renderer nothing happens.
 */
#include "foundation/DestroySpriteRenderOnStart.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"

void DestroySpriteRenderOnStart::start()
{
    if (auto* renderer = getComponent<eng::SpriteRenderer>()) scene().destroy(renderer);
}
