// The first-run tutorial played by taps in the real City scene from a fresh save, step by
// step to its end; then the level-up dialog the hall's new level opened while it ran, and the
// tour of that level's buildings; and the town open to taps afterwards.
#include "CityScene.h"
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"
#include "economy/DialogLevelUp.h"
#include "economy/DialogTuorNew.h"
#include "economy/DialogTutorial.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"
#include "foundation/EventManager.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using PM = PlayerManager;

constexpr double kWaitFrame = 0.25;

class TutorialTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        eng::Localization::current().setLanguage("en");
        buildingstest::resetStatics();
        registerGameContent();
        eng::PresentationOptions options;
        options.headless = true;
        eng::Presentation::install(host.engine(), options);
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
    }
    void TearDown() override { buildingstest::resetStatics(); }

    eng::GameObject* hud(const std::string& path) { return host.scene().find("HUD/" + path); }
    eng::GameObject* site(const std::string& path) { return host.scene().find("City/Buildings/" + path); }
    DialogTutorial* tutorial()
    {
        eng::GameObject* go = hud("DialogTutorial");
        return go ? go->getComponent<DialogTutorial>() : nullptr;
    }
    DialogUpgrade& upgrade() { return *PM::instane->dialogUpgrade.get(); }
    static std::string word(WordIDs id) { return eng::Localization::current().text(id); }

    void tap(eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : std::string(), 20.0f); }
    // Waits for the step's text to be typed, and checks it is the expected one.
    void expectStep(int index, WordIDs text, double wait = 4.0)
    {
        host.advance(wait, kWaitFrame);
        ASSERT_NE(tutorial(), nullptr);
        ASSERT_EQ(tutorial()->index, index);
        ASSERT_EQ(tutorial()->txt->text(), word(text)) << index;
    }
    void pressContinue()
    {
        ASSERT_TRUE(tutorial()->btn->activeSelf());
        tap(tutorial()->btn.get());
        host.frame();
    }
    // The step's hand sits on the building's place on screen, and the building takes the tap.
    void buildPointedAt(const std::string& path)
    {
        ASSERT_TRUE(tutorial()->hand);
        const eng::Vec2 hand = eng::TapHelper::screenPointOf(*tutorial()->hand);
        const eng::Vec2 building = eng::TapHelper::screenPointOf(*site(path));
        EXPECT_LT(std::abs(hand.x - building.x), 80.0f) << path;
        EXPECT_LT(std::abs(hand.y - building.y), 80.0f) << path;
        tap(site(path));
        host.advance(0.5);
        ASSERT_TRUE(upgrade().gameObject()->activeSelf()) << path;
        tap(hud("DialogUpgrade/Panel/ButtonUpgrade"));
        host.frame();
        ASSERT_FALSE(upgrade().gameObject()->activeSelf()) << path;
    }
    static void grant(PM::GameItem item, int amount) { apptest::grantItem(item, amount); }

    eng::TestHost host;
};

TEST_F(TutorialTapTest, AFreshTownPlaysTheTutorialThenTheLevelUpAndItsTour)
{
    ASSERT_TRUE(Tutorial::isTutorialRunning);
    const BuildingBean& hall = *site("1/CityHall")->getComponent<BuildingBean>();
    const BuildingBean& house = *site("2/House1")->getComponent<BuildingBean>();

    // Welcome: building taps wait until a step allows them.
    expectStep(0, WordIDs::Tut0);
    tap(site("1/CityHall"));
    host.advance(0.5);
    EXPECT_FALSE(upgrade().gameObject()->activeSelf());
    pressContinue();

    // The hall, pointed at: its upgrade is paid from the starting coin and moves the tutorial on.
    expectStep(1, WordIDs::Tut1);
    EXPECT_FALSE(tutorial()->btn->activeSelf());
    buildPointedAt("1/CityHall");
    expectStep(2, WordIDs::Tut2);
    pressContinue();
    // A construction lasts 3 s while the tutorial runs; the level-up dialog waits for its end.
    expectStep(3, WordIDs::Tut3, 7.0);
    EXPECT_EQ(hall.level, 2);
    EXPECT_EQ(PM::hallLevel, 2);
    EXPECT_EQ(hud(DialogLevelUp::kName), nullptr);
    pressContinue();

    // A house on the site level 2 opened; the price comes from stocks later producers earn.
    expectStep(4, WordIDs::Tut4);
    ASSERT_EQ(house.level, 0);
    grant(PM::GameItem::coin, 100000);
    grant(PM::GameItem::wood, 100000);
    grant(PM::GameItem::food, 100000);
    buildPointedAt("2/House1");
    for (WordIDs text : {WordIDs::Tut5, WordIDs::Tut6, WordIDs::Tut7, WordIDs::Tut8}) {
        const int index = tutorial()->index;
        expectStep(index, text, text == WordIDs::Tut5 ? 7.0 : 4.0);
        if (text == WordIDs::Tut5) {
            EXPECT_EQ(house.level, 1);
        }
        pressContinue();
    }
    EXPECT_EQ(eng::Prefs::getInt(Tutorial::kPrefKey), TutorialHud::kStepCount);
    host.frame();
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_FALSE(Tutorial::isTutorialRunning);
    EXPECT_TRUE(Tutorial::isCanShowUprade);

    // Within a second the level-up dialog: level 2 and what it brings.
    host.advance(1.1, kWaitFrame);
    eng::GameObject* levelUp = hud(DialogLevelUp::kName);
    ASSERT_NE(levelUp, nullptr);
    auto* dialog = levelUp->getComponent<DialogLevelUp>();
    EXPECT_EQ(dialog->txt->text(), "2");
    EXPECT_EQ(dialog->grid->transform().childCount(), 5);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    tap(hud("DialogLevelUp/Panel/ButtonClose"));
    host.frame();
    EXPECT_EQ(hud(DialogLevelUp::kName), nullptr);

    // The tour names each building of level 2 in turn, two seconds each, then ends.
    eng::GameObject* tourObject = hud(DialogTuorNew::kName);
    ASSERT_NE(tourObject, nullptr);
    DialogTuorNew* tour = tourObject->getComponent<DialogTuorNew>();
    host.frame();
    const int stops = static_cast<int>(tour->listBuilding.size());
    ASSERT_EQ(stops, site("2")->transform().childCount());
    for (int i = 0; i < stops; ++i) {
        const BuildingBean* bean = tour->listBuilding[static_cast<std::size_t>(i)]->getComponent<BuildingBean>();
        ASSERT_NE(bean, nullptr);
        EXPECT_NE(tour->txt->text().find(word(bean->nameOfBuildingID)), std::string::npos) << tour->txt->text();
        host.advance(2.0, kWaitFrame);
    }
    host.advance(0.5);
    EXPECT_EQ(hud(DialogTuorNew::kName), nullptr);
    EXPECT_EQ(hud("DialogRate"), nullptr) << "no rating asked at hall level 2";
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);

    // The town is the player's now: the building list brings the hall into view and a tap
    // opens its dialog.
    tap(hud("BtnBuilding"));
    host.advance(1.0);
    tap(hud("DialogBuilding/grid/CityHall"));
    host.advance(1.5);
    tap(hud("DialogBuilding/ButtonClose"));
    host.advance(1.5);
    tap(site("1/CityHall"));
    host.advance(0.5);
    EXPECT_TRUE(upgrade().gameObject()->activeSelf());
}

} // namespace
