// The City HUD as a player of a grown town sees it, at two portrait screens and a landscape
// one, with every counter that waits to be earned shown: each button and panel lies wholly on
// screen, and none covers another or the counters' strip and its row of extra counters. The
// first view leaves every building site of the map where the player can tap it: none lies
// under the strip or a button (the car factory's site used to sit under the strip at the top
// of a tall screen, seven sites under the strip of a wide one), for a returning player and,
// with the tutorial's talking panel in place of the strip, for a new one.
#include "GrownTownStage.h"
#include "ScreenTaps.h"

#include "city/CityMap.h"
#include "economy/BuildingBean.h"

#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using G = PlayerManager::GameItem;

struct Placed {
    std::string name;
    eng::RectF rect;
};

bool overlap(const eng::RectF& a, const eng::RectF& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class HudLayoutTest : public grownstage::GrownTownTest {
protected:
    // Every hidden counter earned once.
    void prepareSave() override
    {
        for (G item : {G::gold, G::ruby, G::electric, G::car, G::ship}) eng::Prefs::setInt(ItemZone::visibilityKey(item), 1);
    }
};

TEST_P(HudLayoutTest, ButtonsAndCountersNeitherOverlapNorLeaveTheScreen)
{
    const grownstage::Screen screen = GetParam();
    eng::GameObject* hud = host.scene().find("HUD");
    ASSERT_NE(hud, nullptr);
    eng::GameObject* strip = hud->find("UIPanel");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->activeInHierarchy());

    // The HUD's buttons and panels: its direct children that take taps.
    std::vector<Placed> buttons;
    for (int i = 0; i < hud->childCount(); ++i) {
        eng::GameObject* go = hud->child(i);
        if (go->activeInHierarchy() && go->getComponent<eng::Button>())
            buttons.push_back({go->name(), eng::RectTransform::of(go)->screenRect()});
    }
    for (const char* name : {"BtnLanguage", "BtnMap", "BtnBoost", "BtnShop", "BtnRank", "BtnTestPanel",
                             "BtnPause", "BtnDialogTech", "BtnBuilding", "MissonPanel"}) {
        bool found = false;
        for (const Placed& b : buttons) found = found || b.name == name;
        EXPECT_TRUE(found) << name << " is not on the HUD";
    }

    std::vector<Placed> counters{{"UIPanel", eng::RectTransform::of(strip)->screenRect()}};
    eng::GameObject* row = strip->find("CountersRow");
    ASSERT_NE(row, nullptr);
    int shownExtras = 0;
    for (int i = 0; i < row->childCount(); ++i)
        if (eng::GameObject* plate = row->child(i)->find("Backing"); plate && plate->activeInHierarchy()) {
            counters.push_back({row->child(i)->name(), eng::RectTransform::of(plate)->screenRect()});
            ++shownExtras;
        }
    EXPECT_EQ(shownExtras, 6) << "gold, ruby, residents, electricity, cars and ships";

    const eng::RectF screenRect{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const eng::RectF& r = buttons[i].rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screenRect.w && r.y + r.h <= screenRect.h)
            << buttons[i].name << " leaves the screen: " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(overlap(r, buttons[j].rect)) << buttons[i].name << " covers " << buttons[j].name;
        for (const Placed& c : counters)
            EXPECT_FALSE(overlap(r, c.rect)) << buttons[i].name << " covers " << c.name << " at " << c.rect.x << ","
                                             << c.rect.y;
    }
}

// The booster, shop and tech buttons name themselves in the player's language.
TEST_P(HudLayoutTest, ButtonLabelsSpeakThePlayersLanguage)
{
    struct Case {
        const char* code;
        const char* shop;
        const char* boost;
        const char* tech;
    };
    const Case cases[] = {{"en", "Shop", "Boost", "Tech"}, {"de", "Shop", "Boost", "Technik"},
                          {"ru", "Магазин", "Буст", "Техно"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(eng::Localization::current().setLanguage(c.code));
        host.quit();
        host.shutdown();
        buildingstest::resetStatics();
        host.restart();
        load();
        const auto label = [this](const std::string& path) {
            eng::GameObject* go = host.scene().find("HUD/" + path + "/Label");
            return go ? go->getComponent<eng::Text>()->text() : std::string("<none>");
        };
        EXPECT_EQ(label("BtnShop"), c.shop);
        EXPECT_EQ(label("BtnBoost/Offer"), c.boost);
        EXPECT_EQ(label("BtnDialogTech"), c.tech);
    }
    eng::Localization::current().setLanguage("en");
}

// Every site of the map whose tap point shows on screen, and what of the HUD lies over it.
std::vector<std::string> sitesUnderTheHud(eng::Scene& scene, bool openOnly)
{
    std::vector<std::string> out;
    for (const CityMap::Site& site : CityMap::sites()) {
        eng::GameObject* go = scene.find("City/Buildings/" + std::to_string(site.hallLevel) + "/" + site.id);
        if (!go) {
            out.push_back(site.id + " is missing from the town");
            continue;
        }
        if (openOnly && go->getComponent<BuildingBean>()->level < 0) continue;
        const std::string problem = apptest::tapProblem(go, 0.0f);
        if (problem.find("lies under") != std::string::npos) out.push_back(problem);
    }
    return out;
}

TEST_P(HudLayoutTest, TheFirstViewLeavesEverySiteClearOfTheHud)
{
    eng::Canvas::forceUpdateCanvases();
    for (const std::string& fault : sitesUnderTheHud(host.scene(), false)) ADD_FAILURE() << fault;
}

// A new player's first view: the hall's first level, the tutorial's welcome over the town; the
// sites the player sees as sites (the others are still woods) are clear of the talking panel
// and the HUD.
class NewTownFirstViewTest : public ::testing::TestWithParam<grownstage::Screen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(buildingstest::resetStatics));
        ASSERT_NO_FATAL_FAILURE(apptest::loadCity(host, GetParam().width, GetParam().height));
        // The welcome shown.
        host.advance(3.0);
    }
    void TearDown() override { buildingstest::resetStatics(); }
    eng::TestHost host;
};

TEST_P(NewTownFirstViewTest, ItsOpenSitesLieClearOfTheTutorialAndTheHud)
{
    ASSERT_NE(host.scene().find("HUD/DialogTutorial"), nullptr);
    eng::Canvas::forceUpdateCanvases();
    for (const std::string& fault : sitesUnderTheHud(host.scene(), true)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, NewTownFirstViewTest,
                         ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{720, 1280},
                                           grownstage::Screen{1280, 720}),
                         grownstage::screenName);

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{720, 1280},
                                           grownstage::Screen{1280, 720}),
                         grownstage::screenName);

} // namespace
