// A small HUD scene for the missions and the tech screen: bus, player state, camera, the HUD
// root with its counters, and the mission panel and tech button as the game builds them.
// Rewards are credited at once (no flying icons), and toasts and sounds are recorded.
#pragma once

#include "BoostShopStage.h"
#include "EconomyTestScene.h"

#include "economy/BtnDialogTech.h"
#include "economy/DialogTechUpgrade.h"
#include "economy/DialogTechUpgrade_Item.h"
#include "economy/EconomyScene.h"
#include "economy/MissionTechHud.h"
#include "economy/MissonPanel.h"
#include "foundation/HudBuilder.h"
#include "foundation/UIControl.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace missiontechtest {

// Whole numbers from a script, in order, with each draw recorded.
using boostshoptest::ScriptedRandom;

struct Reward {
    GameItem item;
    int amount;
};

struct Stage {
    eng::TestHost host;
    std::vector<std::string> sounds;
    std::vector<std::string> redToasts;
    std::vector<std::string> greenToasts;
    std::vector<Reward> rewards;
    MissionTechHud::Built built;

    Stage()
    {
        eng::Log::setStderr(false);
        eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
    }
    ~Stage()
    {
        eng::Random::setSource(nullptr);
        economytest::resetStatics();
        MissonPanel::missonValue = 0;
    }

    // The hall level comes from the save file, as the player state loads it; extra adds to
    // the scene after the HUD.
    void load(int hallLevel = 1, std::function<void(eng::Scene&)> extra = {})
    {
        economytest::resetStatics();
        MissonPanel::missonValue = 0;
        HudBuilder::registerFoundationTemplates();
        MissionTechHud::registerTemplates();
        eng::SaveFile::save<int>("CityHall", hallLevel);
        host.load([this, extra](eng::Scene& s) {
            economytest::addBus(s);
            s.createObject("PlayerManager")->addComponent<PlayerManager>();
            economytest::addMainCamera(s);
            eng::GameObject* hud = s.createObject("HUD");
            hud->addComponent<eng::Canvas>();
            HudBuilder::buildHud(s, hud);
            EconomyScene::buildHudCounters(s, hud);
            built = MissionTechHud::build(s, hud);
            if (extra) extra(s);
        });
        EconomyLinks::playSound = [this](const std::string& sound) { sounds.push_back(sound); };
        EconomyLinks::toast = [this](const std::string& text, eng::Color colour) {
            if (colour.r == 1.0f && colour.g == 0.0f) redToasts.push_back(text);
            if (colour.r == 0.0f && colour.g == 1.0f) greenToasts.push_back(text);
        };
        EconomyLinks::effectAddItem = [this](eng::GameObject* from, GameItem item, int num, int, bool) {
            rewards.push_back({item, num});
            EventManager::TriggerEvent("updateItemUI", from, std::string(PlayerManager::gameItemName(item)), num);
        };
        host.frames(2);
    }
    void restart(int hallLevel = 1)
    {
        host.quit();
        host.shutdown();
        host.restart();
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
        load(hallLevel);
    }

    MissonPanel& panel() { return *built.missions; }
    eng::GameObject* hud(const std::string& path = {})
    {
        eng::GameObject* go = host.scene().find(path.empty() ? std::string("HUD") : "HUD/" + path);
        return go && !go->isDestroying() ? go : nullptr;
    }
    // A press of a button as the player's tap would make it.
    void press(const std::string& path)
    {
        eng::GameObject* go = hud(path);
        ASSERT_NE(go, nullptr) << path;
        auto* button = go->getComponent<eng::Button>();
        ASSERT_NE(button, nullptr) << path;
        if (button->isInteractable()) button->onClick().invoke();
        host.frame();
    }
    static std::string textOf(eng::GameObject* go)
    {
        const eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    static void progress(int amount) { EventManager::TriggerEvent("Misson", nullptr, "", amount); }
    static void grant(GameItem item, int amount)
    {
        EventManager::TriggerEvent("updateItemUI", nullptr, std::string(PlayerManager::gameItemName(item)), amount);
    }
};

} // namespace missiontechtest
