// A small HUD scene for the booster and the shop: bus, player state, camera, the HUD root with
// its counters and the booster and shop buttons as the game builds them; the sounds and
// toasts the economy asks for are recorded, and a scripted random source drives the wheel.
#pragma once

#include "EconomyTestScene.h"

#include "economy/BoostShopHud.h"
#include "economy/BtnBoost.h"
#include "economy/BtnShop.h"
#include "economy/EconomyScene.h"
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

#include <deque>
#include <string>
#include <vector>

namespace boostshoptest {

// Whole numbers from a script, in order; lo once the script is spent. Floats: the middle.
class ScriptedRandom final : public eng::RandomSource {
public:
    std::deque<int> ints;
    // Each draw as asked: its range and what it gave.
    struct Draw {
        int lo, hi, got;
    };
    std::vector<Draw> draws;

    int rangeInt(int lo, int hi) override
    {
        int v = lo;
        if (!ints.empty()) {
            v = ints.front();
            ints.pop_front();
        }
        draws.push_back({lo, hi, v});
        return v;
    }
    float rangeFloat(float lo, float hi) override { return (lo + hi) / 2.0f; }
};

struct Stage {
    eng::TestHost host;
    std::vector<std::string> sounds;
    std::vector<std::string> redToasts;
    BoostShopHud::Built built;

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
        BtnBoost::boostActive = 1;
    }

    // The hall level comes from the save file, as the player state loads it.
    void load(int hallLevel = 1)
    {
        economytest::resetStatics();
        BtnBoost::boostActive = 1;
        HudBuilder::registerFoundationTemplates();
        BoostShopHud::registerTemplates();
        eng::SaveFile::save<int>("CityHall", hallLevel);
        host.load([this](eng::Scene& s) {
            economytest::addBus(s);
            s.createObject("PlayerManager")->addComponent<PlayerManager>();
            economytest::addMainCamera(s);
            eng::GameObject* hud = s.createObject("HUD");
            hud->addComponent<eng::Canvas>();
            HudBuilder::buildHud(s, hud);
            EconomyScene::buildHudCounters(s, hud);
            built = BoostShopHud::build(s, hud);
        });
        EconomyLinks::playSound = [this](const std::string& sound) { sounds.push_back(sound); };
        EconomyLinks::toast = [this](const std::string& text, eng::Color colour) {
            if (colour.r == 1.0f && colour.g == 0.0f) redToasts.push_back(text);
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

    eng::GameObject* hud(const std::string& path = {})
    {
        return host.scene().find(path.empty() ? std::string("HUD") : "HUD/" + path);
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
    // Seconds from now to a saved date, or a large negative number without the key.
    static double secondsUntilSaved(const char* key)
    {
        if (!eng::SaveFile::keyExists(key)) return -1e9;
        const eng::DateTime now = eng::DateTime::now();
        return (eng::SaveFile::load(key, now) - now).totalSeconds();
    }
    static void saveFromNow(const char* key, double seconds)
    {
        eng::SaveFile::save(key, eng::DateTime::now().addSeconds(seconds));
    }
};

} // namespace boostshoptest
