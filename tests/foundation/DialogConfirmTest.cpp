// The confirm dialog and the back key: one exit question however often the key is pressed,
// Yes, No and the close button, the short form without No, and the power-plant hint.
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/ButtonBack.h"
#include "foundation/DialogConfirm.h"
#include "foundation/DialogConfirmControl.h"
#include "foundation/DialogNotEnough.h"
#include "foundation/DialogTemplates.h"
#include "foundation/EventManager.h"
#include "foundation/ExitApp.h"
#include "foundation/PowerPlantCheck.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Presentation.h"
#include "platform/Prefs.h"
#include "platform/Template.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

namespace {

// Checks the confirm dialog, the back key that opens it and the delayed power-plant hint in a
// scene holding an event bus and a HUD. load() builds that scene and lets a test add its own
// component, such as the one that asks before quitting. The tests press keys or call the dialog's
// handlers directly, then look at the HUD's children, the callbacks and the quit request. One
// static modal flag ties the parts together: an open dialog sets it, an answer clears it, and both
// the back key and the hint hold off while it is set.
class DialogConfirmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // These statics outlive a scene, so without the reset a dialog left open by one test would
        // block the back key in the next.
        SettingLoad::isShowingDialogConfirm = false;
        Tutorial::isTutorialRunning = false;
        PlayerManager::electricUse = 0;
        eng::Input::reset();
        eng::Presentation::install(host.engine());
        registerDialogTemplates();
        eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    }
    void TearDown() override { SettingLoad::isShowingDialogConfirm = false; }

    void load(const std::function<void(eng::Scene&)>& extra = {})
    {
        host.load([&](eng::Scene& scene) {
            scene.createObject("EventManager")->addComponent<EventManager>();
            eng::GameObject* hudObject = scene.createObject("HUD");
            hudObject->addComponent<eng::Canvas>();
            hud = hudObject->addComponent<UIControl>();
            // The extra step runs last, when the bus and the HUD control already exist, so what it
            // adds can rely on both.
            if (extra) extra(scene);
        });
        host.frame();
    }
    void pressBack()
    {
        // Press and release get a frame each, so a second call counts as a new key press and not
        // as one key held down.
        eng::Input::injectKey(eng::KeyCode::Escape, true);
        host.frame();
        eng::Input::injectKey(eng::KeyCode::Escape, false);
        host.frame();
    }
    DialogConfirmControl* openDialog() const
    {
        eng::GameObject* go = hud->gameObject()->find(DialogConfirm::kName);
        // An object already marked for destruction may still be found by name, so it is treated as
        // closed. A dialog that is only fading is still returned, which lets a test click it
        // twice.
        return go && !go->isDestroying() ? go->getComponent<DialogConfirmControl>() : nullptr;
    }
    int dialogCount() const
    {
        // Looks at the HUD's children one by one, because a lookup by name could not show that a
        // second dialog had been opened beside the first.
        int n = 0;
        for (int i = 0; i < hud->gameObject()->childCount(); ++i)
            if (hud->gameObject()->child(i)->name() == DialogConfirm::kName) ++n;
        return n;
    }

    eng::TestHost host;
    UIControl* hud = nullptr;
};

TEST_F(DialogConfirmTest, BackKeyAsksOnceAndNoLetsItAskAgain)
{
    load([](eng::Scene& s) { s.createObject("Exit")->addComponent<ExitApp>(); });
    pressBack();
    pressBack();
    ASSERT_EQ(dialogCount(), 1);
    DialogConfirmControl* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_EQ(dialog->title->text(), "Exit");
    EXPECT_EQ(dialog->content->text(), "Do you want to leave the game?");
    EXPECT_EQ(dialog->btnYes_txt->text(), "Yes");
    EXPECT_EQ(dialog->btnNo_txt->text(), "No");
    EXPECT_FALSE(dialog->buttonClose->activeSelf());
    EXPECT_FALSE(dialog->btnNo_icon->gameObject()->activeSelf());

    dialog->onConfirmPostNo();
    // The flag is cleared at once by the answer, while the object stays for its fade; the half
    // second that follows covers its removal.
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    host.advance(0.5);
    EXPECT_EQ(dialogCount(), 0);
    EXPECT_FALSE(host.engine().quitRequested());

    pressBack();
    EXPECT_EQ(dialogCount(), 1);
    openDialog()->onConfirmPostYes();
    EXPECT_TRUE(host.engine().quitRequested());
}

TEST_F(DialogConfirmTest, BackKeyWaitsWhileAModalDialogIsOpen)
{
    load([](eng::Scene& s) { s.createObject("Exit")->addComponent<ExitApp>(); });
    // The flag is set with no dialog on screen, so the flag alone has to hold the back key off.
    SettingLoad::isShowingDialogConfirm = true;
    pressBack();
    EXPECT_EQ(dialogCount(), 0);
}

TEST_F(DialogConfirmTest, YesWithoutQuittingAndTheCloseButtonBothFreeTheModalFlag)
{
    load();
    int yes = 0;
    int no = 0;
    ASSERT_NE(DialogConfirm::show("T", std::nullopt, true, [&] { ++yes; }, [&] { ++no; }), nullptr);
    host.frame();
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    EXPECT_TRUE(openDialog()->buttonClose->activeSelf());
    openDialog()->onConfirmPostYes();
    openDialog()->onConfirmPostYes(); // a second click during the fade does nothing
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    // The fade must be over before the next dialog opens, or the lookup by name could return the
    // old one.
    host.advance(0.5);

    DialogConfirm::show("T", std::string("message"), true, [&] { ++yes; }, [&] { ++no; });
    host.frame();
    EXPECT_EQ(openDialog()->content->text(), "message");
    openDialog()->onClose();
    // The close button counts as No: its callback runs once, and the Yes count stays at 1 from the
    // first dialog.
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 1);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(DialogConfirmTest, ShortFormWithoutANoActionHasNoNoButton)
{
    load();
    DialogConfirmControl* dialog = DialogConfirm::show("T", std::nullopt, false, [] {}, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->buttonNo->activeSelf());
    EXPECT_EQ(dialog->btnYes_txt->text(), "Yes") << "the template's label stays";
}

TEST_F(DialogConfirmTest, NoHudRootOpensNothing)
{
    // Loads through the host directly, because the fixture's load() would create a HUD. The hud
    // pointer stays null here, so the helpers that read it must not be used.
    host.load([](eng::Scene& s) { s.createObject("EventManager")->addComponent<EventManager>(); });
    host.frame();
    EXPECT_EQ(DialogConfirm::show("T", std::nullopt, false, [] {}, [] {}), nullptr);
    EXPECT_EQ(DialogNotEnough::Show("x"), nullptr);
}

TEST_F(DialogConfirmTest, ButtonBackLoadsItsSceneAndAsksToExit)
{
    bool otherLoaded = false;
    eng::SceneRegistry::registerScene("Other", [&](eng::Scene&) { otherLoaded = true; });
    load();
    auto* back = hud->gameObject()->addComponent<ButtonBack>();
    back->isExit = true;
    back->onClick();
    EXPECT_EQ(dialogCount(), 1);
    // The exit option is still set, so this click shows that a scene name leads to loading even
    // then; the load is checked after a frame.
    back->sceneName = "Other";
    back->onClick();
    host.frame();
    EXPECT_TRUE(otherLoaded);
}

class PowerPlantCheckTest : public DialogConfirmTest {
protected:
    PowerPlantCheck* loadCheck()
    {
        // Each call builds a new scene and points check at its component, so a test can start the
        // check again with other saved values.
        load([this](eng::Scene& s) { check = s.createObject("PowerPlant")->addComponent<PowerPlantCheck>(); });
        return check;
    }
    bool noticeOpen() const { return hud->gameObject()->find(DialogNotEnough::kName) != nullptr; }
    PowerPlantCheck* check = nullptr;
};

TEST_F(PowerPlantCheckTest, HintComesAfterTenSecondsAndSixSecondsMore)
{
    loadCheck();
    // The wait is cut short at 9.5 s and then taken to 10.5 s, one on each side of the ten-second
    // mark.
    host.advance(9.5, 0.25);
    EXPECT_EQ(eng::Prefs::getInt("PowerPlantCheck", 0), 0);
    host.advance(1.0, 0.25);
    EXPECT_EQ(eng::Prefs::getInt("PowerPlantCheck", 0), 1);
    EXPECT_FALSE(check->enabled());
    EXPECT_FALSE(noticeOpen());
    // The component is already disabled here, yet the notice must still open: 6.5 s more takes it
    // past the six-second delay.
    host.advance(6.5, 0.25);
    ASSERT_TRUE(noticeOpen());
    EXPECT_EQ(hud->gameObject()->find(DialogNotEnough::kName)->getComponent<DialogNotEnough>()->txt->text(),
              eng::Localization::current().text(WordIDs::NotEnoughElectrix));
}

TEST_F(PowerPlantCheckTest, HintWaitsForFreeingConditionsAndStopsAfterSix)
{
    PlayerManager::electricUse = 3;
    loadCheck();
    host.advance(25.0, 0.25);
    EXPECT_EQ(eng::Prefs::getInt("PowerPlantCheck", 0), 0);
    PlayerManager::electricUse = 0;
    // The power use is back to zero, so now only the modal flag holds the hint back.
    SettingLoad::isShowingDialogConfirm = true;
    host.advance(6.0, 0.25);
    EXPECT_EQ(eng::Prefs::getInt("PowerPlantCheck", 0), 0);
    SettingLoad::isShowingDialogConfirm = false;
    // Five seconds are enough once both conditions are free; the ten-second wait does not start
    // over.
    host.advance(5.0, 0.25);
    EXPECT_EQ(eng::Prefs::getInt("PowerPlantCheck", 0), 1);

    // Six is the limit: a check that starts with this count switches itself off in its first
    // frame, and 15 s, well past the usual wait, must leave the count at 6.
    eng::Prefs::setInt("PowerPlantCheck", 6);
    loadCheck();
    host.frame();
    EXPECT_FALSE(check->enabled());
    host.advance(15.0, 0.25);
    EXPECT_EQ(eng::Prefs::getInt("PowerPlantCheck", 0), 6);
}

} // namespace
