/*
 * Fills named children of template-made rows and empties panels for refilling; a missing child,
 * component or player makes a setter or lookup do nothing or return null.
 */
#include "economy/DialogWidgets.h"

#include "economy/PlayerManager.h"
#include "foundation/Funstion.h"

#include "platform/Image.h"
#include "platform/Text.h"

void DialogWidgets::setChildText(eng::GameObject& parent, std::string_view path, std::string text)
{
    if (eng::GameObject* go = parent.find(path))
        if (auto* label = go->getComponent<eng::Text>()) label->setText(std::move(text));
}

void DialogWidgets::setChildSprite(eng::GameObject& parent, std::string_view path, const eng::Sprite* sprite)
{
    if (eng::GameObject* go = parent.find(path))
        if (auto* image = go->getComponent<eng::Image>()) image->setSprite(sprite);
}

const eng::Sprite* DialogWidgets::itemSprite(GameItem item)
{
    const PlayerManager* player = PlayerManager::instane.get();
    const auto index = static_cast<std::size_t>(item);
    // A negative item converts to a huge index, so this one upper bound rejects it too. The
    // pointer returned below aims into the player's own list and must not outlive that element.
    if (!player || index >= player->ListGameItemSprite.size()) return nullptr;
    return &player->ListGameItemSprite[index];
}

void DialogWidgets::clearChildren(eng::GameObject& panel)
{
    for (eng::Transform* child : panel.transform().children()) child->gameObject()->setActive(false);
    Funstion::RemoveAllChild(panel.transform());
}

int DialogWidgets::liveChildCount(const eng::GameObject& panel)
{
    int count = 0;
    // Children already marked for destruction can still hang under the panel, so a plain child
    // count would include old rows.
    for (const eng::Transform* child : panel.transform().children())
        if (!child->gameObject()->isDestroying()) ++count;
    return count;
}
