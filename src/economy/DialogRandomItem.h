// The reward wheel of the free spin: twenty quick draws among seven rewards, slowing down,
// settle on one; the player claims it three times over or once, and the five-hour wait starts.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Text.h"

class DialogRandomItem : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel1;
    // The claim panel shown once the wheel has settled.
    eng::Ref<eng::GameObject> panel2;
    // Shows the current reward.
    eng::Ref<eng::GameObject> ItemPanel;
    eng::Ref<eng::GameObject> btnClose;
    eng::Ref<eng::GameObject> btnClose2;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> txt;
    // The reward's item value.
    int currentItem = 0;
    float currentValue = 0.0f;

    static constexpr const char* kName = "DialogRandomItem";
    static constexpr const char* kTemplatePath = "DialogRandomItem";
    static constexpr int kDraws = 20;
    static constexpr int kOutcomes = 7;
    static constexpr double kFirstStep = 0.1;
    static constexpr double kStepGrowth = 0.01;
    static constexpr double kSettleSeconds = 1.0;
    static constexpr double kPaySeconds = 2.0;

    // Opens the wheel under the HUD root, once.
    static void Show();
    void onX3Click();
    void onX1Click();
    // Leaves without a reward: the free spin stays free.
    void onCloseClick();
    // The reward of a draw: the item, and twice the base grown with the hall level.
    void getValue(int value, PlayerManager::GameItem item);
    // One draw of the seven outcomes, from the random source.
    void draw();

    bool isClaimed() const { return claimed_; }

protected:
    void start() override;

private:
    eng::Routine spin();
    eng::Routine pay(int times);
    void claim(int times);
    bool claimed_ = false;
};
