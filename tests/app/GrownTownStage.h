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

#include <ostream>
#include <string>
#include <vector>

namespace grownstage {

struct Screen {
    int width;
    int height;
    // The language the game speaks from its start.
    const char* language = "en";
};

inline std::string screenName(const ::testing::TestParamInfo<Screen>& info)
{
    const std::string shape = std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    return std::string(info.param.language) == "en" ? shape : shape + "_" + info.param.language;
}

inline void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << "x" << s.height << " " << s.language; }

// The screens of `shapes`, each in every language of the game.
inline std::vector<Screen> inEveryLanguage(const std::vector<Screen>& shapes)
{
    std::vector<Screen> all;
    for (const char* code : {"en", "de", "es", "fr", "it", "pt", "ru"})
        for (Screen s : shapes) {
            s.language = code;
            all.push_back(s);
        }
    return all;
}

class GrownTownTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        ASSERT_TRUE(eng::Localization::current().setLanguage(GetParam().language)) << GetParam().language;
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
    void TearDown() override
    {
        eng::Localization::current().setLanguage("en");
        buildingstest::resetStatics();
    }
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
