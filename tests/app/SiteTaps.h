// Playing the City scene's sites by taps: a tap where the player sees an object, a site found
// through the building list and its next level bought, and the time away a construction
// takes on the wall clock.
#pragma once

#include "CityTapStage.h"

#include "economy/BuildingBean.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace apptest {

struct SiteTaps {
    static constexpr double kWaitFrame = 0.25;
    static constexpr eng::Vec2 kScreen{540.0f, 960.0f};

    eng::TestHost& host;

    eng::GameObject* site(const std::string& path) { return host.scene().find("City/Buildings/" + path); }
    BuildingBean& bean(const std::string& path) { return *site(path)->getComponent<BuildingBean>(); }
    eng::GameObject* hud(const std::string& path) { return hudObject(host, path); }
    DialogUpgrade& dialog() { return *PlayerManager::instane->dialogUpgrade.get(); }

    void tapOnScreen(eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : std::string(), 20.0f); }
    // The building list brings the camera to the tag's site, then closes; the site is tapped
    // and its next level bought.
    void build(const std::string& tag, const std::string& path)
    {
        tapOnScreen(hud("BtnBuilding"));
        host.advance(1.0);
        tapOnScreen(listEntryInView(host, tag));
        host.advance(1.5);
        tapOnScreen(hud("DialogBuilding/ButtonClose"));
        host.advance(1.5);
        tapOnScreen(site(path));
        host.advance(0.5);
        ASSERT_TRUE(dialog().gameObject()->activeSelf()) << path;
        ASSERT_EQ(dialog().buildingBean.get(), &bean(path));
        tapOnScreen(hud("DialogUpgrade/Panel/ButtonUpgrade"));
        ASSERT_FALSE(dialog().gameObject()->activeSelf()) << path;
    }
    // Away for the construction's length: it ends shortly after the return.
    void waitBuiltAway(const std::string& path, int level)
    {
        const BuildingBean& b = bean(path);
        const auto& times = site(path)->getComponent<BuildingUnlockControl>()->ListTime();
        host.pause(true);
        host.clock().advanceWall(times.at(static_cast<std::size_t>(b.level)));
        host.pause(false);
        // Past two minutes away the offline earnings are offered first, and the construction
        // completes once they are claimed; a shorter absence ends in the pause dialog.
        host.advance(1.5);
        if (eng::GameObject* claim = hud("DialogOffline/Frame/Panel/ButtonX2")) tapOnScreen(claim);
        resumeFromPause(host);
        host.advance(3.0, kWaitFrame);
        ASSERT_EQ(b.level, level) << path;
    }
};

} // namespace apptest
