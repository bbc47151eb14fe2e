// A headless City-like scene for HUD tests: bus, player state, camera, the HUD as the game
// builds it, and a stand-in counter that applies "updateItemUI" the way the HUD counters do.
#pragma once

#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/HudBuilder.h"
#include "foundation/Pools.h"
#include "foundation/UIControl.h"
#include "economy/PlayerManager.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <functional>
#include <string>
#include <vector>

namespace hud_test {

struct Credit {
    std::string item;
    int amount = 0;
};

// Applies coin and gold changes to the player's stocks and records every change it hears.
class StandInCounter : public eng::Component {
public:
    inline static std::vector<Credit> heard;

    void onUpdate(eng::GameObject*, std::string param, int param2)
    {
        heard.push_back({param, param2});
        if (param == "coin") PlayerManager::coin += param2;
        if (param == "gold") PlayerManager::gold += param2;
    }

protected:
    void onEnable() override { EventManager::StartListening(EventNames::updateItemUI, this, &StandInCounter::onUpdate); }
    void onDisable() override { EventManager::StopListening(EventNames::updateItemUI, this, &StandInCounter::onUpdate); }
};

struct HudStage {
    eng::TestHost host;
    HudBuilder::Hud hud;
    eng::GameObject* building = nullptr;

    HudStage() { eng::Presentation::install(host.engine(), {true, 540, 960, "test"}); }

    // The hall level comes from the save file, as the player state loads it; the counters'
    // panel shows from level 2.
    void load(int hallLevel = 3, const std::function<void(eng::Scene&)>& extra = {})
    {
        StandInCounter::heard.clear();
        eng::SaveFile::save<int>("CityHall", hallLevel);
        HudBuilder::registerFoundationTemplates();
        host.load([this, extra](eng::Scene& s) {
            s.createObject("EventManager")->addComponent<EventManager>();
            s.createObject("PlayerManager")->addComponent<PlayerManager>();
            eng::GameObject* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0.0f, 0.0f, -10.0f});
            cam->addComponent<eng::Camera>()->setOrthographicSize(8.0f);
            building = s.createObject("Building");
            building->transform().setPosition({2.0f, -4.0f, 0.0f});
            hud = HudBuilder::buildHud(s);
            // The counters live in the HUD, as the real ones do.
            s.createObject("Counter", hud.uiPanel)->addComponent<StandInCounter>();
            if (extra) extra(s);
        });
        host.frame();
    }

    int creditsOf(const std::string& item) const
    {
        int n = 0;
        for (const Credit& c : StandInCounter::heard)
            if (c.item == item) ++n;
        return n;
    }
};

} // namespace hud_test
