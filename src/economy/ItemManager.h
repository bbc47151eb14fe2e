// One manager row: a manager's portrait, name and level for a building, or the empty row that
// invites the player to hire one.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class ItemManager : public eng::Component {
public:
    // Shows the sprite of the manager's category.
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Text> levelTxt;
    // The portrait is created under it; its own image, if any, is the empty-row placeholder.
    eng::Ref<eng::GameObject> iconPos;
    eng::Color colorOff{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color colorOn{1.0f, 1.0f, 1.0f, 1.0f};
    // The in-use mark, optional.
    eng::Ref<eng::GameObject> usingImg;

    // Fills the row for a building and a manager (none: the empty row); panelAutomatic may
    // be none.
    void setup(const BuildingBean& bean, const PlayerManager::Manager* mag, eng::GameObject* panelAutomatic);
    // Colours the automatic panel and labels its "txt" children by whether a manager works.
    void setupPanelAutomatic(const PlayerManager::Manager* mag, eng::GameObject* panelAutomatic) const;
};
