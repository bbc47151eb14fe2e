// The need/have cells of a price, as the player sees them in a grown town: the stock's red
// (short) and green (covered) and the amount needed each read at 4.5:1 or better against what
// is drawn behind them, measured on the drawn frame. Both colours are the game's own; the
// cell's plate behind the text turns dark while the stock is short and light while it covers
// the need (both stood on the cream panel or the order card's grey band, at 2.3:1 for the red).
// The white titles of the panels with a header band stand on that band at every shape.
#include "FrameContrast.h"
#include "GrownTownStage.h"
#include "ScreenTaps.h"

#include "city/CityMap.h"
#include "economy/DialogUpgrade.h"
#include "economy/ItemCanReload.h"
#include "foundation/Funstion.h"
#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"
#include "platform/RichText.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace {

using apptest::contrast;
using apptest::rgbaOf;

class PriceCellContrastTapTest : public grownstage::GrownTownTest {
protected:
    // A built supermarket, so that its tap opens the orders.
    void prepareSave() override { eng::SaveFile::save<int>("SuperMarket", 1); }

    void tapSite(const std::string& id)
    {
        for (const CityMap::Site& s : CityMap::sites())
            if (s.id == id) {
                eng::GameObject* go = host.scene().find("City/Buildings/" + std::to_string(s.hallLevel) + "/" + id);
                ASSERT_NE(go, nullptr) << id;
                Funstion::centerBuildingTarget(go->transform());
                host.advance(1.5);
                apptest::tapUncovered(host, go, id);
                host.advance(1.0);
                return;
            }
        FAIL() << id;
    }

    // The text measured on the frame: the colour most of its letter box shows is what stands
    // behind the letters; every colour of the text must be drawn there and read against it.
    // False when the text is not on screen.
    bool expectReadable(const eng::Renderer& frame, const eng::Text& text)
    {
        const eng::Vec2 screen = apptest::screenSize();
        const eng::RectF ink = text.inkScreenRect();
        std::map<std::uint32_t, int> counts;
        for (int y = std::max(0, int(ink.y)); y < std::min(int(screen.y), int(ink.y + ink.h)); ++y)
            for (int x = std::max(0, int(ink.x)); x < std::min(int(screen.x), int(ink.x + ink.w)); ++x)
                ++counts[frame.readPixel(x, y) | 0xffu];
        if (counts.empty()) {
            ADD_FAILURE() << "its text is not on screen";
            return false;
        }
        const std::uint32_t behind =
            std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        for (const eng::RichTextRun& run : eng::RichText::parse(text.text())) {
            if (run.text.find_first_not_of(" \n") == std::string::npos) continue;
            const std::uint32_t colour = rgbaOf(run.color ? *run.color : text.color());
            EXPECT_GT(counts[colour], 0) << "\"" << run.text << "\" is not drawn in its colour";
            EXPECT_GE(contrast(colour, behind), 4.5f)
                << "\"" << run.text << "\" " << std::hex << colour << " on " << behind << std::dec;
        }
        return true;
    }

    // Each shown cell of the dialog, measured on the frame: the colour most of its text's box
    // shows is what stands behind the letters; every colour of the text (the amount needed
    // and the stock's) must be drawn there and read against it. Returns the states seen.
    std::map<bool, int> checkCells(const std::string& dialog)
    {
        std::map<bool, int> seen;
        eng::GameObject* root = apptest::hudObject(host, dialog);
        if (!root) {
            ADD_FAILURE() << dialog << " is not open";
            return seen;
        }
        const eng::Renderer& frame = eng::Presentation::current()->renderOffscreen();
        for (ItemCanReload* cell : root->getComponentsInChildren<ItemCanReload>()) {
            const eng::Text* text = cell->txt.get();
            if (!text) {
                ADD_FAILURE() << "a cell without its text";
                continue;
            }
            const std::string label = apptest::pathOf(cell->gameObject()) + " \"" + text->visibleText() + "\"";
            SCOPED_TRACE(label);
            if (!expectReadable(frame, *text)) continue;
            ++seen[cell->checkOk];
        }
        return seen;
    }

    // The share of a title's letter box whose art, drawn without the title, reads below 3:1
    // against the title's colour (large text): the art's header band must stand behind all of
    // its letters, descenders included.
    float titleBoxOffItsBand(const std::string& path)
    {
        eng::GameObject* go = apptest::hudObject(host, path);
        eng::Text* text = go ? go->getComponent<eng::Text>() : nullptr;
        if (!text || !go->activeInHierarchy()) {
            ADD_FAILURE() << path << " is not shown";
            return 1.0f;
        }
        const eng::RectF ink = text->inkScreenRect();
        const std::uint32_t colour = rgbaOf(text->color());
        text->setEnabled(false);
        const eng::Renderer& frame = eng::Presentation::current()->renderOffscreen();
        text->setEnabled(true);
        const eng::Vec2 screen = apptest::screenSize();
        int all = 0, faint = 0;
        for (int y = std::max(0, int(ink.y)); y < std::min(int(screen.y), int(ink.y + ink.h)); ++y)
            for (int x = std::max(0, int(ink.x)); x < std::min(int(screen.x), int(ink.x + ink.w)); ++x) {
                ++all;
                faint += contrast(colour, frame.readPixel(x, y) | 0xffu) < 3.0f;
            }
        EXPECT_GT(all, 0) << path << " is off screen";
        return all ? float(faint) / float(all) : 1.0f;
    }
};

TEST_P(PriceCellContrastTapTest, TheStockReadsAgainstItsCellWhetherShortOrCovered)
{
    // The bank's next level asks for more coin than a new stock holds and for electricity it has.
    ASSERT_NO_FATAL_FAILURE(tapSite("Bank1"));
    const std::map<bool, int> upgrade = checkCells("DialogUpgrade");
    EXPECT_GT(upgrade.count(false), 0u) << "no short stock shown: nothing tested";
    EXPECT_GT(upgrade.count(true), 0u) << "no covered stock shown: nothing tested";
    apptest::tapUncovered(host, apptest::hudObject(host, "DialogUpgrade/Panel/ButtonClose"), "close");
    host.advance(1.5);

    // The orders' ingredients, on the order card's band.
    ASSERT_NO_FATAL_FAILURE(tapSite("SuperMarket"));
    EXPECT_GT(checkCells("DialogSuperMarket").count(false), 0u) << "no short ingredient shown: nothing tested";
}

// The orders' and the tech screen's white titles stand on their panel's header band at every
// shape: on a wide screen the band of the stretched art is shorter, and the titles' lower
// halves used to fall on the awning's white scallops and on the white body below the band.
TEST_P(PriceCellContrastTapTest, TheOrdersAndTechTitlesStandOnTheirHeaderBand)
{
    ASSERT_NO_FATAL_FAILURE(tapSite("SuperMarket"));
    EXPECT_LT(titleBoxOffItsBand("DialogSuperMarket/Panel/Title"), 0.02f);
    apptest::tapUncovered(host, apptest::hudObject(host, "DialogSuperMarket/Panel/ButtonClose"), "close");
    host.advance(1.5);

    apptest::tapUncovered(host, apptest::hudObject(host, "BtnDialogTech"), "tech");
    host.advance(1.0);
    EXPECT_LT(titleBoxOffItsBand("DialogTechUpgrade/Panel/Title"), 0.02f);
}

// A town at hall level 1: most kinds of the building list are locked, the hall's one site and
// the bank's are built.
class ListRowContrastTapTest : public PriceCellContrastTapTest {
protected:
    void prepareSave() override
    {
        eng::SaveFile::save<int>("CityHall", 1);
        eng::SaveFile::save<int>("Bank1", 1);
    }
};

// The building list's red ("locked", and the count of a kind whose open sites are all built)
// and green read on their row as the player scrolls through it (the red stood on the white row
// at 2.65:1).
TEST_P(ListRowContrastTapTest, TheListsRedAndGreenReadOnTheirRows)
{
    apptest::tapUncovered(host, apptest::hudObject(host, "BtnBuilding"), "list");
    host.advance(1.0);
    eng::GameObject* list = apptest::hudObject(host, "DialogBuilding");
    ASSERT_NE(list, nullptr);
    const std::string locked = eng::Localization::current().text(WordIDs::Locked);
    std::set<std::string> measured;
    int red = 0, green = 0, shut = 0;
    for (int step = 0; step < 40; ++step) {
        const eng::RectF view = eng::RectTransform::of(list)->screenRect();
        const eng::RectF header = eng::RectTransform::of(list->find("Header"))->screenRect();
        const eng::Renderer& frame = eng::Presentation::current()->renderOffscreen();
        for (eng::Transform* row : list->find("grid")->transform().children()) {
            const eng::Text* name = row->gameObject()->find("name")->getComponent<eng::Text>();
            const eng::RectF ink = name->inkScreenRect();
            // Wholly in the view, below the header the rows pass under.
            if (ink.y < header.y + header.h || ink.y + ink.h > view.y + view.h) continue;
            if (!measured.insert(row->gameObject()->name()).second) continue;
            SCOPED_TRACE(name->text());
            if (!expectReadable(frame, *name)) continue;
            red += name->text().find("#ff7464") != std::string::npos;
            green += name->text().find("green") != std::string::npos;
            shut += name->text().find(locked) != std::string::npos;
        }
        if (list->getComponent<eng::ScrollRect>()->verticalNormalizedPosition() <= 0.001f) break;
        eng::Input::injectPointerMove(view.center());
        eng::Input::injectWheel(-1.0f);
        host.frame();
        host.advance(0.2);
    }
    EXPECT_EQ(measured.size(), list->find("grid")->transform().children().size()) << "rows never seen whole";
    EXPECT_GT(shut, 0) << "no locked kind shown: nothing tested";
    EXPECT_GT(red, shut) << "no kind with all its open sites built shown: nothing tested";
    EXPECT_GT(green, 0) << "no green shown: nothing tested";
}

// A coffee shop at level 1, whose next level consumes more food.
class OutputRowContrastTapTest : public PriceCellContrastTapTest {
protected:
    void prepareSave() override { eng::SaveFile::save<int>("Coffee1", 1); }
};

// The red of a larger consumption and the green of a gain on the upgrade dialog's rows read on
// their row (they stood on the cream panel at 2.3:1 and 4.45:1).
TEST_P(OutputRowContrastTapTest, ALargerConsumptionReadsOnItsRow)
{
    ASSERT_NO_FATAL_FAILURE(tapSite("Coffee1"));
    eng::GameObject* rows = apptest::hudObject(host, "DialogUpgrade/Panel/outputPanel");
    ASSERT_NE(rows, nullptr);
    const eng::Renderer& frame = eng::Presentation::current()->renderOffscreen();
    int red = 0, green = 0;
    for (eng::Text* text : rows->getComponentsInChildren<eng::Text>()) {
        if (text->gameObject()->isDestroying() || !text->gameObject()->activeInHierarchy()) continue;
        SCOPED_TRACE(text->text());
        if (!expectReadable(frame, *text)) continue;
        red += text->text().find("#ff7464") != std::string::npos;
        green += text->text().find("green") != std::string::npos;
    }
    EXPECT_GT(red, 0) << "no larger consumption shown: nothing tested";
    EXPECT_GT(green, 0) << "no gain shown: nothing tested";
}

// The skill line's seconds read on the cream panel (green stood there at 4.45:1).
TEST_P(OutputRowContrastTapTest, TheSkillLinesSecondsReadOnThePanel)
{
    ASSERT_NO_FATAL_FAILURE(tapSite("House1"));
    eng::GameObject* dialog = apptest::hudObject(host, "DialogUpgrade");
    ASSERT_NE(dialog, nullptr);
    const eng::Text* skill = dialog->getComponent<DialogUpgrade>()->skilltxt.get();
    ASSERT_NE(skill, nullptr);
    ASSERT_NE(skill->text().find("<color="), std::string::npos) << skill->text();
    const eng::Renderer& frame = eng::Presentation::current()->renderOffscreen();
    SCOPED_TRACE(skill->text());
    expectReadable(frame, *skill);
}

INSTANTIATE_TEST_SUITE_P(Screens, OutputRowContrastTapTest,
                         ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{1280, 720}),
                         grownstage::screenName);

INSTANTIATE_TEST_SUITE_P(Screens, ListRowContrastTapTest,
                         ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{1280, 720}),
                         grownstage::screenName);

INSTANTIATE_TEST_SUITE_P(Screens, PriceCellContrastTapTest,
                         ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{1280, 720}),
                         grownstage::screenName);

} // namespace
