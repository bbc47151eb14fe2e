// The claim dialog of a balloon's reward: the item and amount, and a button that grants them.
#pragma once

#include "economy/GameItem.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

class DialogVideoItemRewand : public eng::Component {
public:
    static constexpr const char* kName = "DialogVideoItemRewand";
    static constexpr const char* kTemplatePath = "DialogVideoItemRewand";
    // Icons that fly to the counter on a claim.
    static constexpr int kClaimIcons = 6;

    GameItem currentItem = GameItem::coin;
    float currentValue = 0.0f;
    eng::Ref<eng::Image> icon;
    // The icon on the claim button, hidden when the dialog starts.
    eng::Ref<eng::GameObject> iconVideoButton;
    eng::Ref<eng::Text> txt;

    // Opens the dialog under the HUD root; none when one is open already or there is no root.
    static DialogVideoItemRewand* ShowDialog(GameItem currentItem, float currentValue);
    void setup(GameItem item, float value);
    // The item's picture from the player state; none before it has the pictures.
    static const eng::Sprite* itemSprite(GameItem item);
    // The claim button: the amount flies to its counter, then the dialog closes.
    void OnClick();
    // Closes without a reward.
    void onClose();

protected:
    void start() override;
};
