/*
 * Wraps sprite loading and the shared UI part builders with the settings the economy's HUD uses.
 */
#include "economy/HudArt.h"

#include "economy/PlayerManager.h"
#include "foundation/UiParts.h"

#include "platform/Image.h"
#include "platform/ResourceImages.h"
#include "platform/Text.h"

const eng::Sprite* HudArt::sprite(const std::string& path) { return eng::ResourceImages::load(path); }

// Without a player, or for an index past the list, it falls back to the icon file. A negative item
// becomes a huge unsigned index and falls back too. The pointer can lead into the player's own
// list, so it must not be kept beyond a change of that list.
const eng::Sprite* HudArt::itemSprite(GameItem item)
{
    const PlayerManager* player = PlayerManager::instane.get();
    const auto index = static_cast<std::size_t>(item);
    if (player && index < player->ListGameItemSprite.size()) return &player->ListGameItemSprite[index];
    return sprite("icon/" + std::string(PlayerManager::gameItemName(item)));
}

eng::Image* HudArt::picture(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                            eng::Vec2 size, const eng::Sprite* art)
{
    eng::Image* image = UiParts::image(s, name, parent, at, size, kWhite);
    image->setSprite(art);
    return image;
}

eng::Text* HudArt::text(eng::Scene& s, const std::string& name, eng::GameObject* parent, eng::Vec2 at,
                        eng::Vec2 size, float fontSize, eng::Color colour, std::string content, bool bold)
{
    eng::Text* t = UiParts::label(s, name, parent, at, size, fontSize, colour, std::move(content));
    t->setBold(bold);
    t->setShrinkToFit(true);
    return t;
}
