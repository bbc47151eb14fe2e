// The City HUD as a player of a grown town sees it, at two portrait screens and a landscape
// one, with every counter that waits to be earned shown: each button and panel lies wholly on
// screen, and none covers another or the counters' strip and its row of extra counters. The
// first view leaves no building site of the map under the HUD: whatever shows of a site is
// mostly clear of the strip, the buttons and the mission panel, with its middle clear (the car
// factory, a park and a farm used to show only under the strip of a wide screen, the car
// factory's strip of a tall one under the counters), for a returning player and, with the
// tutorial's talking panel in place of the strip, for a new one.
#include "GrownTownStage.h"
#include "ScreenTaps.h"

#include "city/CityMap.h"
#include "economy/BuildingBean.h"

#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Collider2D.h"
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

// What of a site the HUD hides at the view the test stands at: a grid of points over its tap
// area, asked of the HUD the way a tap is.
struct SiteCover {
    int onScreen = 0;
    int covered = 0;
    bool tapOnScreen = false;
    std::string tapUnder;
    std::string coveredBy;
};

constexpr int kGrid = 9;

SiteCover coverOf(const eng::GameObject& site, const eng::GameObject* hud)
{
    SiteCover cover;
    const eng::Camera* cam = eng::Camera::main();
    const eng::Collider2D* collider = site.getComponent<eng::Collider2D>();
    if (!cam || !collider) return cover;
    const eng::Vec2 s = apptest::screenSize();
    const auto onScreen = [s](eng::Vec2 p) { return p.x >= 0.0f && p.y >= 0.0f && p.x < s.x && p.y < s.y; };
    // Only the HUD counts: the town's own widgets (a bank's booster button) stand on the site.
    const auto hudAt = [hud](eng::Vec2 p) {
        eng::GameObject* hit = apptest::uiAt(p);
        return apptest::isSelfOrBelow(hit, hud) ? hit : nullptr;
    };
    const eng::Bounds2D b = collider->bounds();
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i) {
            const float x = b.min.x + (b.max.x - b.min.x) * (static_cast<float>(i) + 0.5f) / kGrid;
            const float y = b.min.y + (b.max.y - b.min.y) * (static_cast<float>(j) + 0.5f) / kGrid;
            const eng::Vec2 p = cam->worldToScreen({x, y, 0.0f});
            if (!onScreen(p)) continue;
            ++cover.onScreen;
            if (const eng::GameObject* hit = hudAt(p)) {
                ++cover.covered;
                cover.coveredBy = apptest::pathOf(hit);
            }
        }
    const eng::Vec2 tap = eng::TapHelper::screenPointOf(site);
    constexpr float kMargin = 4.0f;
    cover.tapOnScreen = tap.x >= kMargin && tap.y >= kMargin && tap.x <= s.x - kMargin && tap.y <= s.y - kMargin;
    if (cover.tapOnScreen)
        if (const eng::GameObject* hit = hudAt(tap)) cover.tapUnder = apptest::pathOf(hit);
    return cover;
}

// The sites the HUD hides at the view the test stands at. A site off the screen is not hidden;
// one that shows must have at least half of what shows clear of the HUD, and its middle, the
// point a player taps, clear when it is on screen. The hall shows whole.
std::vector<std::string> sitesUnderTheHud(eng::Scene& scene, bool openOnly)
{
    std::vector<std::string> out;
    const eng::GameObject* hud = scene.find("HUD");
    for (const CityMap::Site& site : CityMap::sites()) {
        eng::GameObject* go = scene.find("City/Buildings/" + std::to_string(site.hallLevel) + "/" + site.id);
        if (!go) {
            out.push_back(site.id + " is missing from the town");
            continue;
        }
        if (openOnly && go->getComponent<BuildingBean>()->level < 0) continue;
        const SiteCover c = coverOf(*go, hud);
        const std::string seen = std::to_string(c.covered) + " of the " + std::to_string(c.onScreen) +
                                 " points that show lie under the HUD (" + c.coveredBy + ")";
        if (site.id == "CityHall" && c.onScreen < kGrid * kGrid)
            out.push_back("the hall does not show whole: " + std::to_string(c.onScreen) + " points on screen");
        if (c.onScreen == 0) continue;
        if (2 * c.covered > c.onScreen) out.push_back(site.id + " lies mostly under the HUD: " + seen);
        if (!c.tapUnder.empty()) out.push_back(site.id + "'s middle lies under " + c.tapUnder);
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
