// The first-run tutorial, the level-up dialog and the new-building tour over a small HUD scene:
// the bus, the player state, a camera with its pan target, the HUD root and two building
// sites in hall-level groups.
#include "economy/DialogLevelUp.h"
#include "economy/DialogTuorNew.h"
#include "economy/DialogTutorial.h"
#include "economy/EconomyTestScene.h"
#include "economy/TutorialHud.h"
#include "foundation/CameraManager.h"
#include "foundation/DialogRate.h"
#include "foundation/EventNames.h"
#include "foundation/HudBuilder.h"
#include "foundation/ShellDialogs.h"
#include "foundation/UIControl.h"

#include "platform/Camera.h"
#include "platform/CameraController2D.h"
#include "platform/Canvas.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the tutorial, the level-up dialog, the building tour and the rate dialog in a headless
// scene and checks what the player would see. load() writes the saved hall level and step, builds
// the scene, keeps raw pointers to the parts the tests inspect and runs one frame. The tests then
// raise events, tap or advance time, and look up the dialogs under the HUD again by name. The
// components also report through statics and prefs, such as the running flag, the modal flag and
// the saved step, so the fixture resets the statics before and after each test.
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        // The tests compare with English literals such as "Electric" and "House", so the language
        // must be fixed before a dialog fills its texts.
        eng::Localization::current().setLanguage("en");
        economytest::resetStatics();
        // This static can still refer to the pan target of an earlier test's scene, so it is
        // emptied before a new scene is built.
        CameraManager::targetPan.reset();
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
        HudBuilder::registerFoundationTemplates();
        ShellDialogs::registerTemplates();
        TutorialHud::registerTemplates();
    }
    void TearDown() override { economytest::resetStatics(); }

    // Steps: talk only, the hand on a site's build place, the camera and hand on a plain object.
    std::vector<Tutorial::TutorialBean> steps() const
    {
        // The list index is also the saved step: 0 to 2 name a step to show, and 3, the size of
        // the list, means the tutorial is finished.
        std::vector<Tutorial::TutorialBean> list(3);
        list[0].txtID = WordIDs::Tut0;
        list[0].showButtonContinue = true;
        list[0].hand = true;  // no target: neither hand nor camera
        list[0].cameraTarget = true;
        list[1].txtID = WordIDs::Tut1;
        list[1].target = site;
        list[1].hand = true;
        list[1].cameraTarget = true;
        list[1].isCanShowUprade = true;
        // The size 5 differs from the 6 that load() gives the camera and from the 7 expected after
        // the tutorial, so a check on the size tells which stage set it.
        list[1].cameraSize = 5.0f;
        list[2].txtID = WordIDs::Tut8;
        list[2].target = plain;
        list[2].hand = true;
        list[2].showButtonContinue = true;
        return list;
    }

    // The hall level comes from the save file; the tutorial resumes at the saved step.
    void load(int hallLevel, int savedStep, bool withTutorial = true)
    {
        // Both values are stored before the scene is built, so the components that start in it
        // find them. A test may call load() again for a fresh scene, which replaces the pointers
        // kept below.
        eng::SaveFile::save<int>("CityHall", hallLevel);
        eng::Prefs::setInt(Tutorial::kPrefKey, savedStep);
        host.load([this, withTutorial](eng::Scene& s) {
            s.createObject("EventManager")->addComponent<EventManager>();
            s.createObject("PlayerManager")->addComponent<PlayerManager>();
            eng::GameObject* tutorialObject = withTutorial ? s.createObject("Tutorial") : nullptr;
            Tutorial* tut = tutorialObject ? tutorialObject->addComponent<Tutorial>() : nullptr;
            eng::GameObject* pan = s.createObject("CameraTarget");
            eng::GameObject* cam = s.createObject("Main Camera");
            cam->setTag("MainCamera");
            cam->transform().setPosition({0.0f, 0.0f, -10.0f});
            cam->addComponent<eng::Camera>()->setOrthographicSize(6.0f);
            controller = cam->addComponent<eng::CameraController2D>();
            controller->addTarget(&pan->transform());
            cam->addComponent<CameraManager>();

            eng::GameObject* buildings = s.createObject("Buildings", s.createObject("City"));
            // A group is named after its hall level and later found by that path. Only "2" and "4"
            // exist, and "4" stays empty, which gives the tour a filled, an empty and an absent
            // group.
            eng::GameObject* two = s.createObject("2", buildings);
            site = s.createObject("House1", two);
            site->transform().setPosition({3.0f, 1.0f, 0.0f});
            site->addComponent<BuildingBean>()->nameOfBuildingID = WordIDs::House;
            // The build place lies apart from the site's own position, and its z of 4 differs from
            // the hand's expected 0, so the hand test can tell which point was used and that the
            // depth is not taken over.
            s.createObject("BuildI", site)->transform().setPosition({2.5f, 0.5f, 4.0f});
            plain = s.createObject("Farming1", two);
            plain->transform().setPosition({-2.0f, -3.0f, 0.0f});
            plain->addComponent<BuildingBean>()->nameOfBuildingID = WordIDs::Farming;
            s.createObject("4", buildings);

            eng::GameObject* hudObject = s.createObject("HUD");
            hudObject->addComponent<eng::Canvas>();
            hud = HudBuilder::buildHud(s, hudObject).control;
            if (tut) {
                // steps() copies the site and plain pointers, so it can run only after both
                // objects are made; called earlier, it would pick up null or the objects of the
                // previous scene.
                tut->listProduct = steps();
                tut->DialogTutorial = eng::Resources::loadTemplate(TutorialHud::kDialogTutorial);
            }
            hud->dialogLevelUp = eng::Resources::loadTemplate(TutorialHud::kDialogLevelUp);
            // The entry at index level - 1 belongs to that level, so level 2 is at index 1. A
            // level without a group object still adds an empty entry, otherwise the later levels
            // would shift down.
            for (int level = 1; level <= TutorialHud::kHallLevels; ++level)
                hud->listBuildingGroup.emplace_back(s.find("City/Buildings/" + std::to_string(level)));
        });
        // This frame lets the tutorial open its dialog, which the tests expect to find as soon as
        // load() returns.
        host.frame();
    }

    // Looks the dialog up afresh on each call and gives null once its object has left the HUD, so
    // a test can use it after a step that may have closed the dialog.
    DialogTutorial* dialog()
    {
        eng::GameObject* go = host.scene().find("HUD/DialogTutorial");
        return go ? go->getComponent<DialogTutorial>() : nullptr;
    }
    eng::GameObject* hudChild(const std::string& name) { return host.scene().find("HUD/" + name); }
    // A dead or unset reference reads as an empty string, so a comparison fails with a message
    // instead of stopping the whole run.
    std::string text(const eng::Ref<eng::Text>& t) const { return t ? t->text() : std::string(); }
    eng::Camera* camera() const { return eng::Camera::main(); }
    // Moves the tutorial on without a tap, which also works on step 1, where no button shows.
    static void next() { EventManager::TriggerEvent(EventNames::DialogTutorialNext, nullptr, "", 0); }

    BuildingBean::BUnlock hallRow() const
    {
        // The two item entries are what the level-up grid lists: electric 10 becomes the row
        // "Electric" with "+10", and the second becomes "House".
        return BuildingBean::BUnlock(0.0f, 0, 0, {}, {{GameItem::electric, 10}, {GameItem::iconhouse, 2}});
    }

    eng::TestHost host;
    eng::CameraController2D* controller = nullptr;
    UIControl* hud = nullptr;
    eng::GameObject* site = nullptr;
    eng::GameObject* plain = nullptr;
};

TEST_F(TutorialTest, ASeenTutorialOpensNothingAndLetsBuildingTapsThrough)
{
    load(1, 3);
    host.advance(3.0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(Tutorial::isTutorialRunning);
    EXPECT_TRUE(Tutorial::isCanShowUprade);
    EXPECT_EQ(host.scene().find("Tutorial"), nullptr) << "the finished tutorial removes its object";
}

TEST_F(TutorialTest, StepsShowInTurnWithTheirCameraHandAndTaps)
{
    load(1, 0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(Tutorial::isTutorialRunning);
    EXPECT_TRUE(PlayerManager::activeItemMisson);
    EXPECT_FALSE(controller->panEnabled());

    // Step 0 talks only: the camera keeps no target and no hand shows; the button comes last.
    host.advance(1.2);
    // The button is still hidden after 1.2 s and must be there after 3.7 s in all, so these two
    // checks bracket its delay.
    EXPECT_FALSE(dialog()->btn->activeSelf());
    host.advance(2.5);
    EXPECT_EQ(text(dialog()->txt), eng::Localization::current().text(WordIDs::Tut0));
    // load() gave the controller the pan target, so an empty list means that the tutorial took it
    // away, not that none was ever set.
    EXPECT_TRUE(controller->targets().empty());
    EXPECT_FALSE(dialog()->hand);
    EXPECT_TRUE(dialog()->btn->activeSelf());
    EXPECT_FALSE(Tutorial::isCanShowUprade);

    // Continue: step 1 on the site, its hand just right of the build place, taps allowed.
    ASSERT_NO_FATAL_FAILURE(eng::TapHelper::tap(host, *dialog()->btn));
    host.advance(3.0);
    // The step is saved when it is entered, not when it is completed, so a restart during step 1
    // would show step 1 again.
    EXPECT_EQ(eng::Prefs::getInt(Tutorial::kPrefKey), 1);
    EXPECT_EQ(dialog()->index, 1);
    EXPECT_TRUE(Tutorial::isCanShowUprade);
    EXPECT_FLOAT_EQ(camera()->orthographicSize(), 5.0f);
    ASSERT_EQ(controller->targets().size(), 1u);
    EXPECT_EQ(controller->targets().front(), &site->transform());
    ASSERT_TRUE(dialog()->hand);
    // The build place is at x 2.5 and the hand belongs 0.3 to its right, hence 2.8; y is kept at
    // 0.5 and z is 0 in spite of the build place's 4.
    const eng::Vec3 at = dialog()->hand->transform().position();
    EXPECT_NEAR(at.x, 2.8f, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_FALSE(dialog()->btn->activeSelf()) << "this step waits for the player's action";
    EXPECT_EQ(hudChild("DialogTutorial")->transform().siblingIndex(),
              host.scene().find("HUD")->transform().childCount() - 1);
}

TEST_F(TutorialTest, TwoNextEventsAdvanceTwoStepsAndTheLastEndsTheTutorial)
{
    load(1, 0);
    host.advance(0.5);
    // No frame runs between the two events or before the checks after them, so the index and the
    // saved step have to change inside the event call itself.
    next();
    next();
    EXPECT_EQ(dialog()->index, 2);
    EXPECT_EQ(eng::Prefs::getInt(Tutorial::kPrefKey), 2);
    host.advance(3.0);
    // The hand on a plain object goes on its position.
    ASSERT_TRUE(dialog()->hand);
    EXPECT_NEAR(dialog()->hand->transform().position().x, -2.0f, 1e-4f);
    // The dialog and its hand member are gone after the next step, so the test needs a reference
    // of its own. It turns false when the hand object is destroyed.
    eng::GameObject* handObject = dialog()->hand.get();
    const eng::Ref<eng::GameObject> hand = handObject;

    // Index 2 is the last of three steps, so this event ends the tutorial and saves 3, the value
    // with which the first test's tutorial opens nothing.
    next();
    host.frame();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(hand) << "the hand goes with the dialog";
    EXPECT_EQ(eng::Prefs::getInt(Tutorial::kPrefKey), 3);
    EXPECT_FALSE(Tutorial::isTutorialRunning);
    EXPECT_TRUE(Tutorial::isCanShowUprade);
    EXPECT_TRUE(controller->panEnabled());
    EXPECT_FLOAT_EQ(camera()->orthographicSize(), 7.0f);
    // The camera follows the pan target again, in place of the step's building, so that the player
    // can move the view once panning is back on.
    ASSERT_EQ(controller->targets().size(), 1u);
    EXPECT_EQ(controller->targets().front(), &CameraManager::targetPan->transform());
}

TEST_F(TutorialTest, ARestartResumesAtTheSavedStep)
{
    load(1, 2);
    host.advance(4.0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->index, 2);
    EXPECT_EQ(text(dialog()->txt), eng::Localization::current().text(WordIDs::Tut8));
}

TEST_F(TutorialTest, TheLevelUpDialogWaitsForTheTutorialAndListsTheHallRow)
{
    // Starting at step 2, the last one, lets a single next() finish the tutorial while the
    // level-up request is already waiting.
    load(2, 2);
    hud->showDialogLevelup(hallRow(), 2);
    host.advance(5.0);
    EXPECT_EQ(hudChild(DialogLevelUp::kName), nullptr) << "held back while the tutorial runs";
    next();
    host.advance(1.1);
    eng::GameObject* levelUp = hudChild(DialogLevelUp::kName);
    ASSERT_NE(levelUp, nullptr) << "within a second of the tutorial's end";
    auto* dialogLevelUp = levelUp->getComponent<DialogLevelUp>();
    EXPECT_EQ(text(dialogLevelUp->txt), "2");
    ASSERT_EQ(dialogLevelUp->grid->transform().childCount(), 2);
    eng::GameObject* first = dialogLevelUp->grid->transform().child(0)->gameObject();
    EXPECT_EQ(first->find("name")->getComponent<eng::Text>()->text(), "Electric");
    EXPECT_EQ(first->find("num")->getComponent<eng::Text>()->text(), "+10");
    EXPECT_EQ(dialogLevelUp->grid->transform().child(1)->gameObject()->find("name")->getComponent<eng::Text>()->text(),
              "House");
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(TutorialTest, TheLevelUpDialogLiesBeneathTheOfflineDialogOnlyWhileThatShows)
{
    // Each pass builds a new scene without a tutorial, so the level-up dialog opens within one
    // frame and the offline flag alone makes the difference.
    for (const bool offlineShowing : {true, false}) {
        load(2, 3, false);
        eng::GameObject* offline = host.scene().createObject("DialogOffline", host.scene().find("HUD"));
        OfflineManager::dialogOfflineShowing = offlineShowing;
        hud->showDialogLevelup(hallRow(), 2);
        host.frame();
        eng::GameObject* levelUp = hudChild(DialogLevelUp::kName);
        ASSERT_NE(levelUp, nullptr);
        // A lower sibling index lies beneath. With the flag set the index must be lower than the
        // offline dialog's; with it clear the comparison must be false, which puts the level-up
        // dialog on top.
        EXPECT_EQ(levelUp->transform().siblingIndex() < offline->transform().siblingIndex(), offlineShowing);
        OfflineManager::dialogOfflineShowing = false;
    }
}

// The tour shows each building of the level's group for 2 s, then clears the modal flag and,
// above hall level 3 and not yet rated, leaves the rate dialog open and modal.
TEST_F(TutorialTest, TheTourVisitsTheLevelsBuildingsThenMayAskForARating)
{
    // The buildings field is the expected length of the tour; 0 skips the checks on single
    // buildings. Level 3 gets no rate dialog because the limit is above 3, while 4 is the first
    // level to pass.
    struct Case {
        int hallLevel;
        int rated;
        int buildings;
        bool rateDialog;
    } cases[] = {
        {2, 0, 2, false},  // two buildings, too early for a rating
        {4, 0, 0, true},   // an empty group ends at once, still asking
        {4, 1, 0, false},  // already rated
        {3, 0, 0, false},  // no group at level 3 at all
        {11, 0, 0, true},  // beyond the groups
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hallLevel);
        load(c.hallLevel, 3, false);
        // Setting this after the load is early enough, because the rating is asked for only when
        // the tour ends.
        eng::Prefs::setInt(DialogRate::kRatedKey, c.rated);
        hud->showDialogLevelup(hallRow(), c.hallLevel);
        host.frame();
        ASSERT_NE(hudChild(DialogLevelUp::kName), nullptr);
        // Closing creates the tour within the same call, so it is looked up before the next frame;
        // the closed dialog itself is gone only after that frame.
        hudChild(DialogLevelUp::kName)->getComponent<DialogLevelUp>()->onClose();
        eng::GameObject* tourObject = hudChild(DialogTuorNew::kName);
        ASSERT_NE(tourObject, nullptr);
        host.frame();
        EXPECT_EQ(hudChild(DialogLevelUp::kName), nullptr);
        if (c.buildings > 0) {
            DialogTuorNew* tour = tourObject->getComponent<DialogTuorNew>();
            EXPECT_EQ(static_cast<int>(tour->listBuilding.size()), c.buildings);
            EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
            EXPECT_EQ(text(tour->txt), "We have a new building: House!");
            ASSERT_TRUE(hud->locationGO);
            EXPECT_NEAR(hud->locationGO->transform().position().x, 3.0f, 1e-4f);
            // Just over the 2 s a building is shown, so the first advance reaches the second
            // building and the next one passes the end of the tour.
            host.advance(2.1);
            EXPECT_EQ(text(tour->txt), "We have a new building: Farm!");
            host.advance(2.1);
        }
        host.frame();
        EXPECT_EQ(hudChild(DialogTuorNew::kName), nullptr);
        EXPECT_FALSE(hud->locationGO);
        EXPECT_EQ(hudChild(DialogRate::kName) != nullptr, c.rateDialog);
        EXPECT_EQ(SettingLoad::isShowingDialogConfirm, c.rateDialog) << "the rate dialog keeps its own modal flag";
        // The rate dialog leaves this static set, and loading another scene is not relied on to
        // clear it, so the next case starts from a known value.
        SettingLoad::isShowingDialogConfirm = false;
    }
}

TEST_F(TutorialTest, TheCityStepsFindTheirTargetsByTagAndId)
{
    load(1, 3, false);
    EXPECT_EQ(TutorialHud::findBuilding(host.scene(), "Lumber", "Lumber1"), nullptr) << "untagged here";
    // The tag now matches but the record's id does not yet, so the lookup must still give null; it
    // succeeds only once both agree.
    site->setTag("Lumber");
    EXPECT_EQ(TutorialHud::findBuilding(host.scene(), "Lumber", "Lumber1"), nullptr) << "the record's id decides";
    site->getComponent<BuildingBean>()->idBuilding = "Lumber1";
    EXPECT_EQ(TutorialHud::findBuilding(host.scene(), "Lumber", "Lumber1"), site);
    const auto list = TutorialHud::steps(host.scene());
    ASSERT_EQ(static_cast<int>(list.size()), TutorialHud::kStepCount);
    // With no hall in this scene its steps have no target; each step that points needs one.
    for (const Tutorial::TutorialBean& s : list)
        if (s.txtID == WordIDs::TutBuildLumber) {
            EXPECT_EQ(s.target.get(), site);
        }
}

} // namespace
