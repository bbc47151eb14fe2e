// A City scene at a chosen screen size with the hall saved at its top level, so every HUD piece
// shows: the stage of the HUD layout and dialog tap tests.
#pragma once

#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace grownstage {

struct Screen {
    int width;
    int height;
};

inline std::string screenName(const ::testing::TestParamInfo<Screen>& info)
{
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class GrownTownTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        // A returning player's town: the first-run tutorial is behind them.
        apptest::markTutorialSeen();
        load();
        eng::SaveFile::save<int>("CityHall", 10);
        prepareSave();
        host.quit();
        host.shutdown();
        buildingstest::resetStatics();
        host.restart();
        load();
    }
    void TearDown() override { buildingstest::resetStatics(); }
    // What a test adds to the save and preferences before the town loads again.
    virtual void prepareSave() {}
    void load()
    {
        ASSERT_NO_FATAL_FAILURE(apptest::loadCity(host, GetParam().width, GetParam().height));
        // Past the orientation layout's first look at the screen.
        host.advance(2.0);
    }
    eng::TestHost host;
};

} // namespace grownstage
