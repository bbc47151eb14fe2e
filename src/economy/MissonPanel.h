// The HUD mission panel: one mission at a time with its title, counted item, progress bar and
// reward; 72 story missions in order, then repeatable ones drawn at random. A tap on a done
// mission pays it and moves on; a tap on an unfinished one guides to a building serving it.
#pragma once

#include "economy/PlayerManager.h"

#include "platform/Math.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Slider.h"
#include "platform/Text.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {
class Button;
}

class MissonPanel : public eng::Component {
public:
    // One mission: what is counted, how many complete it, its title and its reward.
    struct MissonBean {
        PlayerManager::GameItem item = PlayerManager::GameItem::coin;
        int need = 0;
        std::string text;
        PlayerManager::GameItem itemRewand = PlayerManager::GameItem::coin;
        int reward = 0;

        MissonBean() = default;
        MissonBean(PlayerManager::GameItem item, int need, std::string text, PlayerManager::GameItem itemRewand,
                   int reward)
            : item(item), need(need), text(std::move(text)), itemRewand(itemRewand), reward(reward)
        {
        }
    };

    // Where a tap on an unfinished mission takes the player: a building group (by registry
    // index) and whether its upgrade dialog opens too.
    struct Guide {
        PlayerManager::GameItem item;
        int group;
        bool opensDialog;
    };

    static constexpr int kStoryCount = 72;
    static constexpr int kRandomCount = 12;
    static constexpr float kBarSeconds = 0.5f;
    static constexpr std::string_view kStoryKey = "Misson";
    static constexpr std::string_view kRandomKey = "MissonRandom";
    static constexpr std::string_view kValueKey = "missonValue";

    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtProgress;
    eng::Ref<eng::Text> txtReward;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Image> iconReward;
    eng::Ref<eng::Image> imgBG;
    eng::Color colorNormal{1.0f, 1.0f, 1.0f, 1.0f};
    eng::Color colorDone{0.6f, 1.0f, 0.6f, 1.0f};
    // The panel's own press-scale button; its interactability gates the completion toast.
    eng::Ref<eng::Button> button;

    std::vector<MissonBean> listItemStory;
    std::vector<MissonBean> listItemMissonRandom;
    int currentStory = 0;
    int currentMissonRandom = 0;
    // The mission shown; none until the panel has loaded.
    inline static std::optional<MissonBean> currentMission;
    // Progress of the current mission.
    inline static int missonValue = 0;
    bool storyMode = true;
    bool isDone = false;

    // The 72 story missions, titles in the current language.
    static std::vector<MissonBean> storyMissions();
    // The 12 repeatable missions, their needs grown with that hall level.
    static std::vector<MissonBean> randomMissions(int hallLevel);
    // The guide row of a counted item; none for an item no building serves.
    static std::optional<Guide> guideOf(PlayerManager::GameItem item);

    // Progress from a car's tap bonus: one, while resource gains count and the mission counts cars.
    static void countCarTap(eng::GameObject* car);
    // Progress from a claimed supermarket order: one, when the mission counts orders.
    static void countMarketOrder(eng::GameObject* order);

    // The panel's button: claims a done mission, else guides to a building.
    void onClick();
    // Shows the current mission from the lists, its progress and its colour.
    void showMission();

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onLanguagePicked(eng::GameObject* obj, std::string param, int param2);
    void onApplicationPause(bool paused) override;

private:
    void onMisson(eng::GameObject* obj, std::string param, int param2);
    void claim();
    void guide();
    void showProgress();
    void setDone(bool done);
};
