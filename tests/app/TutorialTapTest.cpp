// The first-run tutorial played by taps in the real City scene from a fresh save, at two
// portrait screens and a landscape one, step by step to its end with nothing granted: each
// step's text asks for what the town can do at that moment, every tap lands where the player
// sees the thing with nothing of the HUD over it, a dialog the player opens lies over the
// step's hand, and a tap the step does not ask for changes nothing. Then the road goes on by
// the missions' own guidance to the hall's next level, its level-up dialog and the tour of
// that level's buildings, and the town open to taps. Apart from the road, every step's text
// fits its panel in every language.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ScreenTaps.h"
#include "buildings/BuildingsTestScene.h"

#include "economy/BuildingBean.h"
#include "economy/DialogLevelUp.h"
#include "economy/DialogTuorNew.h"
#include "economy/DialogTutorial.h"
#include "economy/DialogUpgrade.h"
#include "economy/MissonPanel.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"
#include "foundation/SettingLoad.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"
#include "platform/UiSystem.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using PM = PlayerManager;

constexpr double kWaitFrame = 0.25;

struct Screen {
    int width;
    int height;
};

class TutorialTapTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        eng::Localization::current().setLanguage("en");
        ASSERT_NO_FATAL_FAILURE(apptest::loadCity(host, GetParam().width, GetParam().height));
    }
    void TearDown() override { buildingstest::resetStatics(); }

    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    eng::GameObject* site(const std::string& path) { return host.scene().find("City/Buildings/" + path); }
    DialogTutorial* tutorial()
    {
        eng::GameObject* go = hud("DialogTutorial");
        return go ? go->getComponent<DialogTutorial>() : nullptr;
    }
    DialogUpgrade& upgrade() { return *PM::instane->dialogUpgrade.get(); }
    static std::string word(WordIDs id) { return eng::Localization::current().text(id); }

    void tap(const eng::GameObject* go, const std::string& label) { apptest::tapUncovered(host, go, label); }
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
        tap(tutorial()->btn.get(), "continue");
        host.frame();
    }
    // The step's hand points at the object where the player sees it.
    void expectHandOn(const eng::GameObject* target, const std::string& label)
    {
        ASSERT_TRUE(tutorial()->hand) << label;
        const eng::Vec2 hand = eng::TapHelper::screenPointOf(*tutorial()->hand);
        const eng::Vec2 at = eng::TapHelper::screenPointOf(*target);
        EXPECT_LT(std::abs(hand.x - at.x), 80.0f) << label;
        EXPECT_LT(std::abs(hand.y - at.y), 80.0f) << label;
        // The whole hand is on screen, wherever its bobbing takes it.
        const eng::Vec2 screen = apptest::screenSize();
        for (int i = 0; i < 4; ++i) {
            const eng::RectF drawn = eng::RectTransform::of(tutorial()->hand->find("Hand"))->screenRect();
            EXPECT_TRUE(drawn.x >= 0 && drawn.y >= 0 && drawn.x + drawn.w <= screen.x && drawn.y + drawn.h <= screen.y)
                << label << ": the hand lies at " << drawn.x << "," << drawn.y << " " << drawn.w << "x" << drawn.h;
            host.advance(0.15);
        }
    }
    // Where the graphics of an object and its children fall in the UI's draw order: the first
    // and the last, or -1 for both when none is drawn.
    static std::pair<int, int> drawSpan(const eng::GameObject* root)
    {
        const std::vector<eng::UiSystem::Node> nodes = eng::Presentation::current()->ui().collect();
        std::pair<int, int> span{-1, -1};
        for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
            const eng::UiSystem::Node& node = nodes[static_cast<std::size_t>(i)];
            if (node.alpha <= 0.0f || !apptest::isSelfOrBelow(node.graphic->gameObject(), root)) continue;
            if (span.first < 0) span.first = i;
            span.second = i;
        }
        return span;
    }
    // The open dialog lies over the step's hand: nothing of the hand is drawn after it.
    void expectHandUnder(const std::string& dialog)
    {
        ASSERT_TRUE(tutorial()->hand) << dialog;
        const std::pair<int, int> open = drawSpan(hud(dialog));
        ASSERT_GE(open.first, 0) << dialog << " is not drawn";
        EXPECT_LT(drawSpan(tutorial()->hand.get()).second, open.first) << "the hand is drawn over " << dialog;
    }
    // Once the dialog is closed, the hand is drawn again where it pointed.
    void expectHandBackOn(const eng::GameObject* target, const std::string& label)
    {
        expectHandOn(target, label);
        EXPECT_GE(drawSpan(tutorial()->hand.get()).first, 0) << "no hand drawn on " << label;
    }
    // A HUD button of the step opens its dialog over the hand; the dialog's close button
    // closes it, and the step still waits with its hand.
    void openAndCloseOverHand(const std::string& button, const std::string& dialog, const std::string& close,
                              const eng::GameObject* pointed)
    {
        tap(hud(button), button);
        host.advance(1.0);
        ASSERT_TRUE(hud(dialog) && hud(dialog)->activeInHierarchy()) << dialog << " did not open";
        expectHandUnder(dialog);
        tap(hud(dialog + "/" + close), dialog + " close");
        host.advance(1.0);
        EXPECT_FALSE(hud(dialog) && hud(dialog)->activeInHierarchy()) << dialog << " stays open";
        expectHandBackOn(pointed, button);
    }
    // The pointed site is tapped, and its construction paid in the dialog it opens, which
    // lies over the hand.
    void buildPointedAt(const std::string& path)
    {
        expectHandOn(site(path), path);
        tap(site(path), path);
        host.advance(0.5);
        ASSERT_TRUE(upgrade().gameObject()->activeSelf()) << path;
        ASSERT_EQ(upgrade().buildingBean->gameObject(), site(path));
        expectHandUnder("DialogUpgrade");
        // The tutorial's talk panel leaves the dialog's buttons free.
        ASSERT_TRUE(apptest::tapProblem(hud("DialogUpgrade/Panel/ButtonClose")).empty())
            << apptest::tapProblem(hud("DialogUpgrade/Panel/ButtonClose"));
        tap(hud("DialogUpgrade/Panel/ButtonUpgrade"), path + " upgrade");
        host.frame();
        ASSERT_FALSE(upgrade().gameObject()->activeSelf()) << path;
    }
    // The finished mission is claimed by a tap on the panel the hand points at; its reward
    // flies to its counter.
    void claimPointed(PM::GameItem item, int reward)
    {
        eng::GameObject* panel = hud("MissonPanel");
        expectHandOn(panel, "mission");
        ASSERT_TRUE(panel->getComponent<MissonPanel>()->isDone);
        const int before = PM::getItemValueById(item);
        tap(panel, "mission");
        host.advance(3.0, kWaitFrame);
        EXPECT_EQ(PM::getItemValueById(item), before + reward);
    }
    // A tap on an open site the step does not point at, the first the player sees, opens
    // nothing; false when no other site is in view.
    bool tapElsewhereOpensNothing(const std::string& pointed)
    {
        for (const char* path : {"1/CityHall", "1/Lumber1", "1/OilPumb1", "1/TrawlerFactory1", "1/SailboatFactory1"}) {
            if (path == pointed || !apptest::tapProblem(site(path)).empty()) continue;
            tap(site(path), path);
            host.advance(0.5);
            EXPECT_FALSE(upgrade().gameObject()->activeSelf()) << path << " opened during a step about " << pointed;
            return true;
        }
        return false;
    }

    eng::TestHost host;
};

TEST_P(TutorialTapTest, AFreshTownPlaysTheTutorialThenTheLevelUpAndItsTour)
{
    ASSERT_TRUE(Tutorial::isTutorialRunning);
    const BuildingBean& hall = *site("1/CityHall")->getComponent<BuildingBean>();
    const BuildingBean& shipyard = *site("1/SailboatFactory1")->getComponent<BuildingBean>();
    const BuildingBean& lumber = *site("1/Lumber1")->getComponent<BuildingBean>();
    ASSERT_EQ(PM::coin, 2000);
    ASSERT_EQ(PM::wood, 0);

    // Welcome: building taps wait until a step allows them.
    expectStep(0, WordIDs::Tut0);
    tap(site("1/CityHall"), "hall");
    host.advance(0.5);
    EXPECT_FALSE(upgrade().gameObject()->activeSelf());
    pressContinue();

    // The first mission's shipyard, from the starting coin; another site stays shut, and so
    // does the mission's own way to another building.
    expectStep(1, WordIDs::TutBuildShipyard);
    EXPECT_FALSE(tutorial()->btn->activeSelf());
    tapElsewhereOpensNothing("1/SailboatFactory1");
    buildPointedAt("1/SailboatFactory1");

    // Its construction ends before the step that speaks of it; the mission pays 2000 coin.
    expectStep(2, WordIDs::TutClaimFirst, 7.0);
    EXPECT_EQ(shipyard.level, 1);
    tapElsewhereOpensNothing("");
    claimPointed(PM::GameItem::coin, 2000);

    expectStep(3, WordIDs::TutBuildLumber);
    EXPECT_TRUE(tapElsewhereOpensNothing("1/Lumber1")) << "the hall stands beside the lumber camp";
    // A player who closes the camp's dialog unpaid finds the hand back on the site.
    tap(site("1/Lumber1"), "lumber camp");
    host.advance(0.5);
    ASSERT_TRUE(upgrade().gameObject()->activeSelf());
    expectHandUnder("DialogUpgrade");
    tap(hud("DialogUpgrade/Panel/ButtonClose"), "upgrade close");
    host.advance(1.0);
    ASSERT_FALSE(upgrade().gameObject()->activeSelf());
    ASSERT_EQ(tutorial()->index, 3);
    expectHandBackOn(site("1/Lumber1"), "lumber camp");
    buildPointedAt("1/Lumber1");
    expectStep(4, WordIDs::TutClaimWood, 7.0);
    EXPECT_EQ(lumber.level, 1);
    claimPointed(PM::GameItem::wood, 1000);

    // From here the missions lead; a tap on the panel now is no claim and opens nothing, and
    // the step's text promises no more than that.
    expectStep(5, WordIDs::TutFollowMissions);
    expectHandOn(hud("MissonPanel"), "missions");
    tap(hud("MissonPanel"), "missions");
    host.advance(0.5);
    EXPECT_FALSE(upgrade().gameObject()->activeSelf());
    pressContinue();

    // The tech screen the hand points at opens over the hand.
    expectStep(6, WordIDs::Tut7);
    expectHandOn(hud("BtnDialogTech"), "tech");
    openAndCloseOverHand("BtnDialogTech", "DialogTechUpgrade", "Panel/ButtonClose", hud("BtnDialogTech"));
    pressContinue();
    // The list it points at opens over the hand, and its close button is not under the
    // talking panel; so does the tech screen, opened once before this step's hand was made.
    expectStep(7, WordIDs::TutBuildingList);
    expectHandOn(hud("BtnBuilding"), "building list");
    openAndCloseOverHand("BtnBuilding", "DialogBuilding", "ButtonClose", hud("BtnBuilding"));
    openAndCloseOverHand("BtnDialogTech", "DialogTechUpgrade", "Panel/ButtonClose", hud("BtnBuilding"));
    pressContinue();
    expectStep(8, WordIDs::Tut8);
    pressContinue();

    EXPECT_EQ(eng::Prefs::getInt(Tutorial::kPrefKey), TutorialHud::kStepCount);
    host.frame();
    EXPECT_EQ(tutorial(), nullptr);
    EXPECT_FALSE(Tutorial::isTutorialRunning);
    EXPECT_TRUE(Tutorial::isCanShowUprade);
    // What the road cost and paid, nothing granted: 2000 - 500 + 2000 - 1000 coin, and the few
    // coins the first ships brought for the wood they took.
    EXPECT_GE(PM::coin, 2500);
    EXPECT_LT(PM::coin, 2600);
    EXPECT_GE(PM::wood, 950);
    EXPECT_LT(PM::wood, 1100);

    // The next three missions by taps on the panel: each leads to its building's dialog, its
    // construction is paid from the rewards before it, and its own reward is claimed; the
    // third is the hall's next level.
    const struct {
        const char* site;
        PM::GameItem reward;
    } road[] = {{"1/TrawlerFactory1", PM::GameItem::coin}, {"1/OilPumb1", PM::GameItem::coin}, {"1/CityHall", PM::GameItem::coin}};
    for (const auto& next : road) {
        SCOPED_TRACE(next.site);
        const BuildingBean& bean = *site(next.site)->getComponent<BuildingBean>();
        const int level = bean.level;
        tap(hud("MissonPanel"), "mission");
        host.advance(0.5);
        ASSERT_TRUE(upgrade().gameObject()->activeSelf());
        ASSERT_EQ(upgrade().buildingBean.get(), &bean);
        tap(hud("DialogUpgrade/Panel/ButtonUpgrade"), "upgrade");
        host.frame();
        ASSERT_FALSE(upgrade().gameObject()->activeSelf()) << "not paid";
        for (int i = 0; i < 240 && !hud("MissonPanel")->getComponent<MissonPanel>()->isDone; ++i) host.advance(0.25, 0.25);
        EXPECT_EQ(bean.level, level + 1);
        if (std::string(next.site) == "1/CityHall") break;
        const int before = PM::getItemValueById(next.reward);
        tap(hud("MissonPanel"), "mission");
        host.advance(3.0, kWaitFrame);
        EXPECT_GE(PM::getItemValueById(next.reward), before + 2000);
    }
    EXPECT_EQ(hall.level, 2);
    EXPECT_EQ(PM::hallLevel, 2);

    // The level-up dialog: level 2 and what it brings.
    host.advance(1.1, kWaitFrame);
    eng::GameObject* levelUp = hud(DialogLevelUp::kName);
    ASSERT_NE(levelUp, nullptr);
    host.frame();
    auto* dialog = levelUp->getComponent<DialogLevelUp>();
    EXPECT_EQ(dialog->txt->text(), "2");
    EXPECT_EQ(dialog->grid->transform().childCount(), 5);
    EXPECT_TRUE(SettingLoad::isShowingDialogConfirm);
    host.advance(0.5);
    tap(hud("DialogLevelUp/Panel/ButtonClose"), "level-up close");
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

    // The town is the player's now: the building list brings a house site into view and a
    // tap on it opens its dialog.
    tap(hud("BtnBuilding"), "building list");
    host.advance(1.0);
    tap(apptest::listEntryInView(host, "House"), "house entry");
    host.advance(1.5);
    tap(hud("DialogBuilding/ButtonClose"), "building list close");
    host.advance(1.5);
    tap(site("2/House1"), "house");
    host.advance(0.5);
    EXPECT_TRUE(upgrade().gameObject()->activeSelf());
}

// Every step's text, in every language, wraps inside the talk panel's text box, which lies
// inside the panel's frame, and is drawn at a size the player reads.
TEST_P(TutorialTapTest, EveryStepsTextFitsTheTalkPanelInEveryLanguage)
{
    host.advance(4.0, kWaitFrame);
    ASSERT_NE(tutorial(), nullptr);
    eng::Text& text = *tutorial()->txt;
    const eng::RectF box = eng::RectTransform::of(text.gameObject())->screenRect();
    const eng::RectF panel = eng::RectTransform::of(hud("DialogTutorial/Panel"))->screenRect();
    const float scale = std::abs(text.transform().lossyScale().y) * eng::Camera::main()->pixelsPerUnit();
    // The panel art's frame: 10 of its units on each side.
    const float frame = 10.0f * scale;
    EXPECT_GE(box.y, panel.y + frame);
    EXPECT_LE(box.y + box.h, panel.y + panel.h - frame);
    EXPECT_GE(box.x, panel.x + frame);
    EXPECT_LE(box.x + box.w, panel.x + panel.w - frame);
    // A line may end a glyph past its box (the wrap lets a mark after a space through), so
    // the room a line has is up to the continue button.
    const eng::RectF button = eng::RectTransform::of(tutorial()->btn.get())->screenRect();
    const float room = button.x - box.x;
    EXPECT_GT(room, box.w) << "the text box runs under the continue button";

    const std::vector<Tutorial::TutorialBean> steps = tutorial()->listTutorial;
    ASSERT_EQ(static_cast<int>(steps.size()), TutorialHud::kStepCount);
    eng::Localization& words = eng::Localization::current();
    const std::vector<eng::Language> languages = words.languages();
    ASSERT_EQ(languages.size(), 7u);
    for (const auto& language : languages) {
        ASSERT_TRUE(words.setLanguage(language.code));
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(language.code + " step " + std::to_string(i));
            text.setText(words.text(steps[i].txtID));
            ASSERT_FALSE(text.text().empty());
            EXPECT_GE(apptest::drawnTextHeight(text), apptest::readableHeight());
            eng::TextLayoutParams laid;
            laid.text = text.text();
            laid.richText = text.richText();
            laid.fontSize = text.fittedFontSize();
            laid.scale = scale;
            laid.boxWidth = box.w;
            laid.boxHeight = box.h;
            laid.alignment = text.alignment();
            laid.wrap = text.wrap();
            laid.lineSpacing = text.lineSpacing();
            laid.bold = text.bold();
            const eng::TextLayoutResult result = eng::TextLayout::layout(laid);
            EXPECT_LE(result.height, box.h + 0.5f) << result.lines << " lines: " << laid.text;
            EXPECT_LE(result.width, room) << laid.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialTapTest,
                         ::testing::Values(Screen{540, 960}, Screen{720, 1280}, Screen{1280, 720}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
