// The language picker (kept across a restart), the loading panel, the map dialog and list,
// and the portrait / landscape layout switcher.
#include "foundation/ShellFixture.h"

#include "foundation/BtnLanguage.h"
#include "foundation/BtnMap.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/DialogLanguage.h"
#include "foundation/DialogLoading.h"
#include "foundation/DialogMap.h"
#include "foundation/EventNames.h"
#include "foundation/WordIDs.h"
#include "foundation/ZelItem.h"
#include "foundation/ZelMain.h"

#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/ResourceImages.h"
#include "platform/Template.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"

namespace {

using shell_test::ShellFixture;

class ShellDialogsTest : public ShellFixture {
protected:
    // Starts the event count afresh with the scene. The listener gets its owner right after it is
    // added, before any test raises the event, because onText uses the pointer without a check.
    void loadWithButtons()
    {
        heardLevelText = 0;
        load([this](eng::Scene& s, eng::GameObject& root) {
            buttons = ShellDialogs::buildHudButtons(s, &root);
            s.createObject("Listener")->addComponent<LevelTextListener>()->owner = this;
        });
    }
    DialogLanguage* language() const { return dialog<DialogLanguage>(BtnLanguage::kDialogName); }
    void tap(eng::GameObject* go)
    {
        // A missing object ends this helper with a failure, but the test that called it continues.
        ASSERT_NE(go, nullptr);
        eng::TapHelper::tap(host, *go);
    }
    // The row of each language with the sprite it shows.
    std::vector<std::pair<std::string, const eng::Sprite*>> rows() const
    {
        std::vector<std::pair<std::string, const eng::Sprite*>> out;
        // Needs the picker to be open, since the dialog is used without a check. The rows come in
        // grid order, which the tests compare with the order of the languages.
        eng::GameObject* grid = language()->grid.get();
        for (int i = 0; i < grid->childCount(); ++i) {
            eng::GameObject* row = grid->child(i);
            out.emplace_back(row->find("text")->getComponent<eng::Text>()->text(),
                             row->getComponent<eng::Image>()->sprite());
        }
        return out;
    }
    // Looks at all the rows, so it fails both when the wanted row is not marked and when an
    // earlier choice keeps its mark.
    void expectHighlighted(const std::string& name) const
    {
        for (const auto& [rowName, sprite] : rows())
            EXPECT_EQ(sprite, rowName == name ? language()->itemColorSelected : language()->itemColorDefault)
                << rowName;
    }

    // Counts through its owner, so the count outlives the listener's scene.
    struct LevelTextListener : eng::Component {
        ShellDialogsTest* owner = nullptr;
        void onText(eng::GameObject*, std::string, int) { ++owner->heardLevelText; }
        void onEnable() override { EventManager::StartListening(EventNames::LevelTextupdateUI, this, &LevelTextListener::onText); }
        void onDisable() override { EventManager::StopListening(EventNames::LevelTextupdateUI, this, &LevelTextListener::onText); }
    };

    ShellDialogs::Buttons buttons;
    int heardLevelText = 0;
};

TEST_F(ShellDialogsTest, LanguagePickerListsTheLanguagesAndMarksTheCurrentOne)
{
    loadWithButtons();
    tap(buttons.language);
    // The second tap comes with the picker already open and must not add another one.
    tap(buttons.language);
    host.frame();
    EXPECT_EQ(countNamed(BtnLanguage::kDialogName), 1);
    // Unlike the map dialog, the picker does not take the modal flag.
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
    ASSERT_NE(language(), nullptr);
    const auto& languages = eng::Localization::current().languages();
    // Guards the comparisons below, which would also hold for an empty list.
    ASSERT_GE(languages.size(), 5u);
    ASSERT_EQ(rows().size(), languages.size());
    for (std::size_t i = 0; i < languages.size(); ++i) {
        EXPECT_EQ(rows()[i].first, languages[i].name);
        // The row objects are named after their languages, which is what lets the other tests find
        // a row by name and tap it.
        EXPECT_EQ(language()->grid->child(static_cast<int>(i))->name(), languages[i].name);
    }
    expectHighlighted("English");
    // Every row stands inside the list's area of the panel.
    host.frame();
    // Compares screen rectangles, with half a pixel allowed for rounding. The frame run just
    // before lets the layout settle.
    const eng::RectF area = eng::RectTransform::of(language()->grid.get())->screenRect();
    for (int i = 0; i < language()->grid->childCount(); ++i) {
        const eng::RectF row = eng::RectTransform::of(language()->grid->child(i))->screenRect();
        EXPECT_GE(row.y, area.y - 0.5f) << i;
        EXPECT_LE(row.y + row.h, area.y + area.h + 0.5f) << i;
    }
}

TEST_F(ShellDialogsTest, PickingALanguageSwitchesTextsRaisesTheEventAndIsKeptAcrossARestart)
{
    loadWithButtons();
    tap(buttons.language);
    host.frame();
    ASSERT_NE(language(), nullptr);
    tap(language()->grid->find("Deutsch"));
    eng::Localization& texts = eng::Localization::current();
    EXPECT_EQ(texts.currentCode(), "de");
    EXPECT_EQ(texts.text(WordIDs::CityHall), "Rathaus");
    EXPECT_EQ(heardLevelText, 1);
    expectHighlighted("Deutsch");
    // The open picker's own title changes too, so it follows the language without being reopened.
    EXPECT_EQ(find("DialogLanguage/Frame/Panel/Title")->getComponent<eng::Text>()->text(), "Sprache");
    // The same language again: same row, the event once more; the dialog stays open.
    tap(language()->grid->find("Deutsch"));
    EXPECT_EQ(heardLevelText, 2);
    expectHighlighted("Deutsch");
    tap(language()->grid->find("Русский"));
    expectHighlighted("Русский");
    ASSERT_NE(language(), nullptr);

    // A new run reads the choice back before the scene loads, whatever the device's language.
    host.shutdown();
    // The device now claims French, while the last pick was Russian. If the saved choice were
    // ignored, the new run would not come up as "ru".
    texts.systemLanguage = [] { return std::string("fr"); };
    host.restart();
    ASSERT_TRUE(texts.load(HALLSTEAD_DATA_DIR "/lang"));
    // Puts the usual lookup back at once, so that later tests do not find the French answer.
    texts.systemLanguage = [] { return eng::Localization::systemLanguageFromEnvironment(); };
    EXPECT_EQ(texts.currentCode(), "ru");
    EXPECT_EQ(texts.text(WordIDs::CityHall), "Ратуша");
}

TEST_F(ShellDialogsTest, LanguagePickerClosesByItsButtonAndOnPauseOrResume)
{
    loadWithButtons();
    // Way 0 taps the close button, way 1 pauses the app and way 2 resumes it. The app is still
    // paused from way 1 when way 2 opens the picker, so that round tests a real resume.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        tap(buttons.language);
        host.frame();
        ASSERT_NE(language(), nullptr);
        if (way == 0) tap(find("DialogLanguage/Frame/Panel/ButtonClose"));
        else host.pause(way == 1);
        host.frame();
        EXPECT_EQ(countNamed(BtnLanguage::kDialogName), 0);
    }
}

TEST_F(ShellDialogsTest, LoadingPanelAsksToWaitAboveItsSiblings)
{
    eng::Localization::current().setLanguage("es");
    load([](eng::Scene& s, eng::GameObject& root) { s.createObject("Counters", &root); });
    eng::GameObject* panel = host.scene().instantiate(eng::Resources::loadTemplate(DialogLoading::kTemplatePath),
                                                      hud->gameObject());
    ASSERT_NE(panel, nullptr);
    // Pushed to the bottom on purpose, below the counters. A panel that merely stayed where it was
    // created, at the end, would pass without ever raising itself.
    panel->transform().setSiblingIndex(0);
    host.frame();
    EXPECT_EQ(panel->getComponent<DialogLoading>()->txt->text(), "Espera un momento...");
    // The last index among the HUD's children, which puts the panel above its siblings.
    EXPECT_EQ(panel->transform().siblingIndex(), hud->gameObject()->childCount() - 1);
}

TEST_F(ShellDialogsTest, MapDialogHoldsTheModalFlagAndListsOpenEntries)
{
    loadWithButtons();
    tap(buttons.map);
    // A direct second request after the tap, to check that one dialog of this name is the limit
    // whichever way it is asked for.
    DialogMap::ShowDialog();
    host.frame();
    EXPECT_EQ(countNamed(DialogMap::kName), 1);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    auto* list = find("DialogMap/Frame/Panel/ZelMain")->getComponent<ZelMain>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->grid->childCount(), static_cast<int>(list->listZelBean.size()));
    // Without a minimum an empty list would match an empty grid and the loop would check nothing.
    ASSERT_GE(list->listZelBean.size(), 4u);
    for (int i = 0; i < list->grid->childCount(); ++i) {
        const ZelMain::ZelBean& bean = list->listZelBean[static_cast<std::size_t>(i)];
        auto* entry = list->grid->child(i)->getComponent<ZelItem>();
        EXPECT_FALSE(bean.islook);
        EXPECT_EQ(entry->nameTxt->text(), bean.name);
        EXPECT_EQ(entry->icon->sprite(), bean.img);
        // A placeholder would mean the entry's picture was not found, which the comparison of the
        // two sprites alone cannot reveal.
        EXPECT_FALSE(bean.img->isPlaceholder()) << bean.name;
        EXPECT_FALSE(entry->lockIcon->activeSelf());
    }
    // Tapping an open entry changes nothing.
    tap(list->grid->child(0));
    EXPECT_EQ(countNamed(DialogMap::kName), 1);
    tap(find("DialogMap/Frame/Panel/ButtonClose"));
    host.frame();
    EXPECT_EQ(countNamed(DialogMap::kName), 0);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);

    // Opens the map again to check the second way out: an app pause must clear the modal flag just
    // as the close button does.
    tap(buttons.map);
    host.frame();
    host.pause(true);
    host.frame();
    EXPECT_EQ(countNamed(DialogMap::kName), 0);
    EXPECT_FALSE(SettingLoad::isShowingDialogConfirm);
}

TEST_F(ShellDialogsTest, MapListStartsFromAnEmptyGridAndToleratesNoEntries)
{
    // Builds the list by hand and gives it no entries. The grid and the template are assigned
    // after the component is added, so the list must not need them before the frame that follows.
    load([](eng::Scene& s, eng::GameObject& root) {
        eng::GameObject* go = s.createObject("Maps", &root);
        auto* list = go->addComponent<ZelMain>();
        eng::GameObject* grid = s.createObject("grid", go);
        // A child left in the grid from before. It has to be gone after the first frame, and with
        // no entries nothing may take its place.
        s.createObject("Leftover", grid);
        list->grid = grid;
        list->itemPrelab = eng::Template("Entry", [](eng::Scene& sc, eng::GameObject* parent) {
            eng::GameObject* e = sc.createObject("Entry", parent);
            e->addComponent<ZelItem>();
            return e;
        });
    });
    host.frame();
    EXPECT_EQ(find("Maps/grid")->childCount(), 0);
}

// The switcher on a rectangle of known insets under a canvas, screen by screen.
class OrientationTest : public ShellFixture {
protected:
    // Sets up a rectangle stretched over its parent, 100 narrower and 200 lower than it. With
    // stretched anchors the size delta is the difference from the parent's size, so a negative one
    // means insets. The callback sets the switcher's fields before any frame runs.
    void build(const std::function<void(DeviceOrientationManager&)>& setUp)
    {
        load([&](eng::Scene& s, eng::GameObject& root) {
            eng::GameObject* go = s.createObject("Switched", &root);
            rect = eng::RectTransform::of(go);
            rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect->setSizeDelta({-100.0f, -200.0f});
            rect->setAnchoredPosition({0.0f, 0.0f});
            switcher = go->addComponent<DeviceOrientationManager>();
            setUp(*switcher);
        });
    }
    // Changes the screen and gives the switcher a few frames to notice. The polling test passes a
    // smaller number, so that it can look before the poll is due.
    void screen(int w, int h, int frames = 3)
    {
        eng::Presentation::current()->setScreenSize(w, h);
        host.frames(frames);
    }
    // The lower and upper insets' vertical components.
    float lower() const { return rect->anchoredPosition().y - rect->sizeDelta().y * rect->pivot().y; }
    // Measured from the parent's top edge, with up as positive, so an inset from the top comes out
    // negative: a top of 40 gives -40.
    float upper() const { return rect->anchoredPosition().y + rect->sizeDelta().y * (1.0f - rect->pivot().y); }

    eng::RectTransform* rect = nullptr;
    DeviceOrientationManager* switcher = nullptr;
};

TEST_F(OrientationTest, StartsInLandscapeOnAWideScreenAndSquareCountsAsPortrait)
{
    struct Case {
        int w, h;
        bool portrait;
    };
    for (const Case c : {Case{540, 960, true}, Case{800, 800, true}, Case{960, 540, false}}) {
        SCOPED_TRACE(c.w);
        // The size is set before the switcher exists, so this tests the orientation it starts in
        // and not a later change.
        eng::Presentation::current()->setScreenSize(c.w, c.h);
        build([](DeviceOrientationManager& m) { m.landscapeScale = 0.5f; });
        EXPECT_EQ(switcher->isPortrait, c.portrait);
        EXPECT_TRUE(switcher->canRotate);
        // The portrait scale is left unset, so in portrait the object keeps its scale of 1. Only
        // the wide screen applies the 0.5.
        EXPECT_FLOAT_EQ(switcher->transform().localScale().x, c.portrait ? 1.0f : 0.5f);
    }
}

TEST_F(OrientationTest, AppliesEachLayoutOnlyWhenTheOrientationChanges)
{
    build([](DeviceOrientationManager& m) {
        // The values differ from one another, so a layout that mixed up two fields would show. The
        // portrait width is left out on purpose for the last check.
        m.portraitScale = 1.0f;
        m.portraitTop = 20;
        m.portraitBottom = 30;
        m.portraitX = 5;
        m.landscapeScale = 0.6f;
        m.landscapeWidth = 900;
        m.landscapeTop = 40;
        m.landscapeBottom = 50;
        m.landscapeX = 15;
    });
    ASSERT_TRUE(switcher->isPortrait);
    screen(960, 540);
    EXPECT_FALSE(switcher->isPortrait);
    EXPECT_FLOAT_EQ(switcher->transform().localScale().x, 0.6f);
    // The width is checked as the real size and not as a delta, because the rectangle is stretched
    // and its delta depends on the parent.
    EXPECT_FLOAT_EQ(rect->size().x, 900.0f);
    EXPECT_FLOAT_EQ(lower(), 50.0f);
    EXPECT_FLOAT_EQ(upper(), -40.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 15.0f);

    // Another wide size: no second landscape layout over a moved rectangle.
    rect->setAnchoredPosition({77.0f, rect->anchoredPosition().y});
    // The screen stays wide, so nothing may be applied. A second landscape layout would pull x
    // from 77 back to 15.
    screen(1200, 600);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 77.0f);

    // Keeps the delta and not the size, since the real width follows the screen even when the
    // switcher leaves it alone.
    const float widthDelta = rect->sizeDelta().x;
    screen(540, 960);
    EXPECT_TRUE(switcher->isPortrait);
    EXPECT_FLOAT_EQ(switcher->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(lower(), 30.0f);
    EXPECT_FLOAT_EQ(upper(), -20.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 5.0f);
    // The portrait width was left -1: the width the landscape layout set stays.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, widthDelta);
}

TEST_F(OrientationTest, EveryFieldMinusOneChangesNothingButTheFlag)
{
    build([](DeviceOrientationManager&) {});
    // Copies taken before the switch, so the comparison is with the exact earlier values.
    const eng::Vec2 size = rect->sizeDelta();
    const eng::Vec2 at = rect->anchoredPosition();
    screen(960, 540);
    EXPECT_FALSE(switcher->isPortrait);
    EXPECT_EQ(rect->sizeDelta(), size);
    EXPECT_EQ(rect->anchoredPosition(), at);
    EXPECT_FLOAT_EQ(switcher->transform().localScale().x, 1.0f);
}

TEST_F(OrientationTest, GatesHoldTheSwitch)
{
    // Size changes ignored, an inactive gate object, or polling without size events.
    build([](DeviceOrientationManager& m) {
        m.checkMethodDimensionsChange = false;
        m.landscapeScale = 0.5f;
    });
    // Neither way of noticing a change is on, so the wide screen goes unseen.
    screen(960, 540);
    EXPECT_TRUE(switcher->isPortrait);

    // Back to a tall screen before each new build, so that the switcher starts in portrait and a
    // held switch can be told from one never needed.
    screen(540, 960);
    build([](DeviceOrientationManager& m) {
        m.landscapeScale = 0.5f;
        eng::GameObject* gate = m.gameObject()->scene().createObject("Gate");
        gate->setActive(false);
        // Size events are on in this case, so the inactive gate alone must hold the switch.
        m.parrent = gate;
    });
    screen(960, 540);
    EXPECT_TRUE(switcher->isPortrait);

    screen(540, 960);
    build([](DeviceOrientationManager& m) {
        m.checkMethodDimensionsChange = false;
        m.checkMethodUpdate = true;
        m.landscapeScale = 0.5f;
    });
    screen(960, 540, 2);
    EXPECT_TRUE(switcher->isPortrait) << "the poll waits for its next whole second";
    // A little over a second, which is sure to include the next poll. The switch then happens
    // without any size event.
    host.advance(1.1);
    EXPECT_FALSE(switcher->isPortrait);
    EXPECT_FLOAT_EQ(switcher->transform().localScale().x, 0.5f);
}

} // namespace
