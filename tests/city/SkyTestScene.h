// Scene pieces shared by the city-life tests: a scripted random source, and a small stage of
// bus, player state, camera and HUD on which the sky, the weather and decorations run.
#pragma once

#include "buildings/BuildingsTestScene.h"

#include "city/CityAmbience.h"
#include "foundation/DialogTemplates.h"
#include "foundation/HudBuilder.h"
#include "foundation/SettingLoad.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Random.h"
#include "platform/ResourceImages.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace skytest {

// Integer draws come from a script in order, then the lowest value of the range; every
// range asked is kept. Float draws give the lowest value.
class ScriptedRandom : public eng::RandomSource {
public:
    std::deque<int> script;
    std::vector<std::pair<int, int>> asked;

    int rangeInt(int lo, int hi) override
    {
        asked.emplace_back(lo, hi);
        if (script.empty()) return lo;
        const int v = script.front();
        script.pop_front();
        return v;
    }
    float rangeFloat(float lo, float) override { return lo; }
};

// Bus, player state with its item sprites, a camera at the origin, the HUD root with its
// counters' icons, and a recorder of the bus; extra adds what a test needs.
struct Stage {
    eng::TestHost host;
    ScriptedRandom random;
    buildingstest::BusRecorder* recorder = nullptr;

    Stage()
    {
        eng::Log::setStderr(false);
        eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
        buildingstest::resetStatics();
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
        eng::Random::setSource(&random);
    }
    ~Stage()
    {
        eng::Random::setSource(nullptr);
        buildingstest::resetStatics();
    }

    void load(int hallLevel, const std::function<void(eng::Scene&)>& extra = {})
    {
        eng::SaveFile::save<int>("CityHall", hallLevel);
        HudBuilder::registerFoundationTemplates();
        registerDialogTemplates();
        CityAmbience::registerTemplates();
        host.load([this, extra](eng::Scene& s) {
            s.createObject("EventManager")->addComponent<EventManager>();
            auto* player = s.createObject("PlayerManager")->addComponent<PlayerManager>();
            for (int i = 0; i < kGameItemCount; ++i)
                player->ListGameItemSprite.push_back(*eng::ResourceImages::load("icon/coin"));
            eng::GameObject* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0.0f, 0.0f, -10.0f});
            cam->addComponent<eng::Camera>()->setOrthographicSize(6.0f);
            HudBuilder::buildHud(s);
            recorder = s.createObject("Recorder")->addComponent<buildingstest::BusRecorder>();
            if (extra) extra(s);
        });
        host.frame();
    }

    // The stock changes the bus carried for an item, in order.
    std::vector<int> creditsOf(GameItem item) const
    {
        std::vector<int> out;
        for (const auto& e : recorder->named("updateItemUI"))
            if (e.param == PlayerManager::gameItemName(item)) out.push_back(e.param2);
        return out;
    }
};

} // namespace skytest
