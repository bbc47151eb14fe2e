// The developer test panel by taps: the toast counter its three toast buttons share, the three
// confirm dialogs and what their buttons show, the dialogs and events it opens, the frame-rate
// label and the sign-in label.
#include "SideFixture.h"

#include "foundation/DialogConfirmControl.h"
#include "foundation/EventNames.h"
#include "foundation/FrameRateCounter.h"
#include "foundation/TestLib_ToastandDialog.h"

#include "platform/DebugOverlay.h"
#include "platform/AppServices.h"
#include "platform/Localization.h"

#include <gtest/gtest.h>

namespace {

using side_test::textOf;

// Opens the developer panel through its HUD button, presses the buttons on it and checks what
// follows: toasts, dialogs, raised events and labels. SetUp loads a scene in which buildHud fills
// built and a Recorder listens for three events, adding each one it hears to a static list. The
// press helper taps and runs one frame, after which confirm and toastTexts read the state from the
// HUD. Where something takes time to appear or go away, the tests advance the host's clock before
// they look.
struct Heard {
    std::string name;
    std::string param;
    int param2 = 0;
    bool withObject = false;
};

// Records the events the panel raises that nothing in the game listens to.
class Recorder : public eng::Component {
public:
    inline static std::vector<Heard> heard;
    // Only whether an object came with the event is kept, not the pointer, so the record stays
    // readable after the scene has gone.
    void onCrit(eng::GameObject* o, std::string p, int n) { heard.push_back({"crit", p, n, o != nullptr}); }
    void onCoin(eng::GameObject* o, std::string p, int n) { heard.push_back({"coin", p, n, o != nullptr}); }
    void onConfetti(eng::GameObject* o, std::string p, int n) { heard.push_back({"confetti", p, n, o != nullptr}); }

protected:
    void onEnable() override
    {
        EventManager::StartListening(EventNames::EffectManager_TextCrit, this, &Recorder::onCrit);
        EventManager::StartListening(EventNames::EffectManager_CoinDrop, this, &Recorder::onCoin);
        EventManager::StartListening(EventNames::EffectManager_Confetti1, this, &Recorder::onConfetti);
    }
};

class TestPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
        // The list is static and still holds what an earlier test heard, so it is emptied before
        // the new Recorder starts listening.
        Recorder::heard.clear();
        stage.load([this](eng::Scene& s) {
            s.createObject("CameraTarget");
            s.createObject("Recorder")->addComponent<Recorder>();
            // Runs as the extra step of load, after the HUD root has been created, so the lookup
            // by name finds it.
            built = SideFeatures::buildHud(s, s.find("HUD"));
        });
        stage.tap("BtnTestPanel");
        stage.host.frame();
    }
    void TearDown() override
    {
        // The hook is static, and one test stores a lambda that refers to its own local counter.
        // Clearing it keeps a later press from reaching a variable that no longer exists.
        TestLib_ToastandDialog::showDialogRate = nullptr;
        SettingLoad::isShowingDialogConfirm = false;
    }
    void press(const std::string& button)
    {
        stage.tap("TestPanel/Panel/" + button);
        stage.host.frame();
    }
    DialogConfirmControl* confirm()
    {
        eng::GameObject* d = stage.hud("DialogConfirm");
        return d ? d->getComponent<DialogConfirmControl>() : nullptr;
    }
    // The toast texts from the newest, whatever their kind.
    std::vector<std::string> toastTexts()
    {
        std::vector<std::string> out;
        // An empty path gives the HUD root itself.
        eng::GameObject* root = stage.hud("");
        for (int i = 0; i < root->childCount(); ++i) {
            eng::GameObject* c = root->child(i);
            // Matches every name that begins with "Toast", while SideStage::toasts takes only the
            // exact name and would miss the other kinds.
            if (c->name().rfind("Toast", 0) != 0 || !c->activeSelf()) continue;
            std::string all;
            // Joins the texts of one toast with " | ", inactive ones included, and leaves out a
            // text that is just "X". A toast with two rows reads "ToastTwoRow | on Show Toast
            // count 3".
            for (eng::Text* t : c->getComponentsInChildren<eng::Text>(true))
                if (t->text() != "X") all += (all.empty() ? "" : " | ") + t->text();
            // Newer toasts are later children, so inserting at the front puts the newest at index
            // 0.
            out.insert(out.begin(), all);
        }
        return out;
    }

    side_test::SideStage stage;
    SideFeatures::Built built;
};

TEST_F(TestPanelTest, TheThreeToastButtonsShareOneCounter)
{
    ASSERT_TRUE(built.testPanel->gameObject()->activeSelf());
    press("BtnToast");
    press("BtnToast2");
    press("BtnToastTwoRow");
    EXPECT_EQ(built.testPanel->count, 3);
    const std::vector<std::string> toasts = toastTexts();
    ASSERT_EQ(toasts.size(), 3u);
    EXPECT_EQ(toasts[0], "ToastTwoRow | on Show Toast count 3");
    EXPECT_EQ(toasts[1], "on Show Toast 2 count 2");
    EXPECT_EQ(toasts[2], "on Show Toast count 1");
}

TEST_F(TestPanelTest, ConfirmDialogsAndTheirAnswers)
{
    struct Case {
        const char* button;
        const char* title;
        bool noShown;
        bool closeShown;
        const char* yesText;
        const char* afterYes;
        const char* afterNo;
    };
    // A null yesText skips the check of that label. A null afterNo marks a dialog that has no No
    // button to tap, so the alert runs once and the other two run twice, five passes in all.
    const std::vector<Case> cases = {
        {"BtnAlert", "Dialog Alert", false, false, "Alert", "Ok", nullptr},
        {"BtnConfirm", "Dialog Confirm Simple", true, true, nullptr, "Ok", "No"},
        {"BtnConfirmIcon", "Dialog Confirm Icon", true, true, "txt1", "Ok", "No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (const bool yes : {true, false}) {
            if (!yes && !c.afterNo) continue;
            press(c.button);
            stage.host.advance(0.5);
            DialogConfirmControl* d = confirm();
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->title->text(), c.title);
            EXPECT_EQ(d->content->text(), "This is a message");
            EXPECT_EQ(d->buttonNo->activeSelf(), c.noShown);
            EXPECT_EQ(d->buttonClose->activeSelf(), c.closeShown);
            if (c.yesText) {
                EXPECT_EQ(d->btnYes_txt->text(), c.yesText);
            }
            if (std::string(c.button) == "BtnConfirmIcon") {
                EXPECT_EQ(d->btnNo_txt->text(), "txt2");
            }
            stage.tap(yes ? "DialogConfirm/Panel/ButtonYes" : "DialogConfirm/Panel/ButtonNo");
            // Long enough for the dialog to be gone, yet short enough for the toast with the
            // answer to be still up, since both are checked next.
            stage.host.advance(1.5);
            EXPECT_EQ(confirm(), nullptr);
            // Index 0 is the newest toast, so any left over from an earlier pass do not matter.
            // With no toast at all, at() throws and the test fails.
            EXPECT_EQ(toastTexts().at(0), yes ? c.afterYes : c.afterNo);
            EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
        }
    }
}

TEST_F(TestPanelTest, DialogsEventsAndTheButtonsThatDoNothing)
{
    int rates = 0;
    // Takes the place of the rate dialog, so that the press is counted without opening one.
    TestLib_ToastandDialog::showDialogRate = [&rates] { ++rates; };
    press("BtnRate");
    EXPECT_EQ(rates, 1);

    // Taken right before the two presses, so an equal count afterwards means that neither left a
    // dialog or a toast under the HUD root.
    const int before = stage.hud("")->childCount();
    press("BtnConfirmBig");
    press("BtnExit");
    EXPECT_EQ(stage.hud("")->childCount(), before);

    press("BtnTextCrit");
    press("BtnCoinDrop");
    press("BtnConfetti");
    // The exact size also shows that the buttons pressed earlier raised none of these events. It
    // has to be fatal, because the entries are read by index below.
    ASSERT_EQ(Recorder::heard.size(), 3u);
    EXPECT_EQ(Recorder::heard[0].name, "crit");
    EXPECT_EQ(Recorder::heard[0].param, "onShowTextCrit");
    EXPECT_TRUE(Recorder::heard[0].withObject);
    EXPECT_EQ(Recorder::heard[1].name, "coin");
    EXPECT_EQ(Recorder::heard[1].param2, 1);
    EXPECT_EQ(Recorder::heard[2].name, "confetti");
    EXPECT_EQ(Recorder::heard[2].param2, 1);

    const std::vector<std::pair<std::string, std::string>> opens = {
        {"BtnRanking", "DialogRankList"}, {"BtnFarm", "DialogFarm"}, {"BtnApps", "DialogApps"}};
    for (const auto& [button, dialog] : opens) {
        press(button);
        stage.host.advance(0.5);
        ASSERT_NE(stage.hud(dialog), nullptr) << button;
        stage.tap(dialog + "/Panel/ButtonClose");
        stage.host.advance(0.5);
        EXPECT_EQ(stage.hud(dialog), nullptr) << button;
    }
    // Kept out of the table above because this dialog is also checked for setting the modal flag
    // and for clearing it when closed.
    press("BtnRace");
    stage.host.advance(0.5);
    ASSERT_NE(stage.hud("DialogRaceCar"), nullptr);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    stage.tap("DialogRaceCar/Panel/ButtonClose");
    stage.host.frame();
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(TestPanelTest, FrameRateAndSignInLabels)
{
    // No step is passed, so the host's default frame step decides the 60 expected here.
    stage.host.advance(2.05);
    auto* counter = built.testPanel->getComponent<FrameRateCounter>();
    EXPECT_EQ(counter->fps, "FPS: 60");
    const std::vector<eng::DebugOverlayLabel>& labels = eng::DebugOverlay::current().collect();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "FPS: 60");
    EXPECT_EQ(labels[0].fontSize, 30);
    EXPECT_TRUE(labels[0].bold);
    EXPECT_GE(labels[0].x, 0.0f);
    EXPECT_LE(labels[0].x + labels[0].width, static_cast<float>(eng::AppServices::current().screenWidth()));
    EXPECT_EQ(textOf(stage.hud("TestPanel/Panel/BtnLogin/Text")), "Google Play Login: Fail!");

    stage.tap("TestPanel/Panel/ButtonClose");
    stage.host.frame();
    // Closing only deactivates the panel and does not destroy it, so counter can still be read
    // further down.
    EXPECT_FALSE(built.testPanel->gameObject()->activeSelf());
    EXPECT_TRUE(eng::DebugOverlay::current().collect().empty());

    // Shown again, the label counts again: here at the 30 frames a second now run.
    stage.host.advance(1.0);
    stage.tap("BtnTestPanel");
    // Frames of 1/30 s must give exactly 30: frames carried over from the faster run before would
    // push the figure higher.
    stage.host.advance(2.05, 1.0 / 30.0);
    EXPECT_EQ(counter->fps, "FPS: 30");
    ASSERT_EQ(eng::DebugOverlay::current().collect().size(), 1u);
    EXPECT_EQ(eng::DebugOverlay::current().collect()[0].text, "FPS: 30");
}

} // namespace
