// One row of the tech screen: the building and effect icons, the title with the bonus the next
// level gives, the levels bought, and the buy button with the next price or the max tick.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>

class DialogTechUpgrade_Item : public eng::Component {
public:
    // Seconds of the price area's drop after a purchase, and the local y it drops from.
    static constexpr float kDropSeconds = 0.6f;
    static constexpr float kDropFrom = 100.0f;
    static constexpr const char* kBuySound = "upgrade";

    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> icon2;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Text> idTxt;
    eng::Ref<eng::Text> costTxt;
    eng::Ref<eng::Text> levelTxt;
    eng::Ref<eng::Button> btn;
    eng::Ref<eng::Button> btnItemMain;
    eng::Ref<eng::GameObject> iconTick;
    eng::Ref<eng::GameObject> costPanel;
    eng::Template effect;
    eng::Template effect2;
    eng::Color greenColor{0.1f, 0.45f, 0.15f, 1.0f};
    eng::Color redColor{0.72f, 0.1f, 0.1f, 1.0f};
    // The row's tech, by its place in the player's tech list (-1: none); the list lives as
    // long as the scene, the row may not.
    int itemIndex = -1;
    int time = 0;

    // The tech of the row, none when unset.
    PlayerManager::TechBean* item() const;
    // Sets the row up for the index-th tech (counted from 1 on screen).
    void setup(int index, int techIndex);
    // Shows the row's state: locked by the hall level, at its last level, or buyable.
    void fillValue();
    // The buy button.
    void onBuy();

    // The title of a tech with the bonus of n levels.
    static std::string titleOf(const PlayerManager::TechBean& tech, int levels);

protected:
    void onEnable() override;
    void update() override;

private:
    void setInteractable(bool on);
    void showLastLevelState(bool last);
    eng::GameObject* buttonObject() const;
};
