// The main road played by taps in the real City scene from a fresh save: the hall to level 2
// on the starting coin, the power plant found through the building list and built; then, with
// the stocks the later producers would earn, the hall up to level 9, the park built and earning
// coin; and the same city after a quit and a restart. Constructions left running across quits,
// with the wall clock moved on or set back.
#include "CityScene.h"
#include "CityTapStage.h"
#include "ReturningPlayer.h"
#include "buildings/BuildingsTestScene.h"

#include "buildings/BuildingLinks.h"
#include "buildings/CityHall.h"
#include "buildings/Park.h"
#include "buildings/PowerPlant.h"
#include "city/CityMap.h"
#include "economy/BuildingBean.h"
#include "economy/BuildingTimeUnlock.h"
#include "economy/BuildingUnlockControl.h"
#include "economy/DialogUpgrade.h"
#include "economy/EconomyTestScene.h"
#include "economy/ItemCanReload.h"
#include "economy/PlayerManager.h"
#include "foundation/CritTextControler.h"
#include "foundation/EventManager.h"
#include "foundation/ItemEffect.h"
#include "foundation/UIControl.h"

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/SaveFile.h"
#include "platform/SpriteRenderer.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using PM = PlayerManager;

// Game time per frame while waiting: the engine caps a frame at a third of a second.
constexpr double kWaitFrame = 0.25;
constexpr eng::Vec2 kScreen{540.0f, 960.0f};

using apptest::textOf;

class MainRoadTapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(apptest::prepareGame(resetStatics));
        startGame();
    }
    void TearDown() override { resetStatics(); }

    static void resetStatics() { buildingstest::resetStatics(); }
    void startGame()
    {
        apptest::startCity(host);
        host.frames(2);
    }
    void restartGame()
    {
        apptest::quitForRestart(host, resetStatics);
        startGame();
    }

    eng::GameObject* site(const std::string& path) { return host.scene().find("City/Buildings/" + path); }
    BuildingBean& bean(const std::string& path) { return *site(path)->getComponent<BuildingBean>(); }
    DialogUpgrade& dialog() { return *PM::instane->dialogUpgrade.get(); }
    eng::GameObject* hud(const std::string& path) { return host.scene().find(path.empty() ? "HUD" : "HUD/" + path); }

    static bool onScreen(eng::Vec2 p) { return p.x > 20 && p.x < kScreen.x - 20 && p.y > 20 && p.y < kScreen.y - 20; }

    // A tap where the player sees the object; fails the test when it is off screen.
    void tap(eng::GameObject* go) { apptest::tapOnScreen(host, go, go ? go->name() : std::string(), 20.0f); }
    // The building list brings the camera to the site of a tag; then the list is closed.
    void findWithList(const std::string& tag)
    {
        tap(hud("BtnBuilding"));
        host.advance(1.0);
        tap(apptest::listEntryInView(host, tag));
        // The camera pans to the site; the HUD is tapped once it rests.
        host.advance(1.5);
        tap(hud("DialogBuilding/ButtonClose"));
        host.advance(1.5);
        ASSERT_FALSE(hud("DialogBuilding")->activeSelf());
    }
    // Taps the site and waits out the dialog's opening guard.
    void openDialog(const std::string& path)
    {
        tap(site(path));
        host.advance(0.5);
        ASSERT_TRUE(dialog().gameObject()->activeSelf()) << path;
        ASSERT_EQ(dialog().buildingBean.get(), &bean(path));
    }
    void pressUpgrade() { tap(hud("DialogUpgrade/Panel/ButtonUpgrade")); }
    void build(const std::string& path)
    {
        openDialog(path);
        pressUpgrade();
        ASSERT_FALSE(dialog().gameObject()->activeSelf()) << path;
    }
    BuildingTimeUnlock* countdown(const std::string& path)
    {
        eng::GameObject* go = site(path)->find("BuildingTimeUnlock");
        return go ? go->getComponent<BuildingTimeUnlock>() : nullptr;
    }
    void waitBuilt(const std::string& path, int level)
    {
        const BuildingBean& b = bean(path);
        const auto& times = site(path)->getComponent<BuildingUnlockControl>()->ListTime();
        host.advance(times.at(static_cast<std::size_t>(b.level)) + 2.0, kWaitFrame);
        host.advance(2.0);
        ASSERT_EQ(b.level, level) << path;
    }
    // Closes the app for the construction's length and comes back to it.
    void waitBuiltAway(const std::string& path, int level)
    {
        const BuildingBean& b = bean(path);
        const auto& times = site(path)->getComponent<BuildingUnlockControl>()->ListTime();
        host.pause(true);
        host.clock().advanceWall(times.at(static_cast<std::size_t>(b.level)));
        host.pause(false);
        // Past two minutes away the offline earnings are offered first, and the construction
        // completes once they are claimed; a shorter absence ends in the pause dialog.
        host.advance(1.5);
        if (eng::GameObject* claim = hud("DialogOffline/Frame/Panel/ButtonX2")) tap(claim);
        apptest::resumeFromPause(host);
        host.advance(8.0, kWaitFrame);
        ASSERT_EQ(b.level, level) << path;
    }
    // The level-up dialog a finished hall opens, closed by its button; the tour of the new
    // level's buildings waited out, and the rating it may offer at its end put off.
    void passLevelUp()
    {
        host.advance(0.5);
        tap(hud("DialogLevelUp/Panel/ButtonClose"));
        host.advance(0.5);
        ASSERT_EQ(hud("DialogLevelUp"), nullptr);
        for (int i = 0; i < 80 && hud("DialogTuorNew"); ++i) host.advance(0.5, kWaitFrame);
        ASSERT_EQ(hud("DialogTuorNew"), nullptr);
        if (hud("DialogRate")) tap(hud("DialogRate/Frame/Panel/ButtonClose"));
        host.advance(1.0);
    }
    static void grant(PM::GameItem item, int amount) { apptest::grantItem(item, amount); }
    bool toastSays(const std::string& words) { return apptest::toastSays(host, words); }

    eng::TestHost host;
};

TEST_F(MainRoadTapTest, SitesKeepApartAndTheViewStartsOnTheHall)
{
    std::vector<eng::GameObject*> sites;
    for (BuildingBean* b : host.scene().findObjectsOfType<BuildingBean>(true)) sites.push_back(b->gameObject());
    ASSERT_EQ(sites.size(), CityMap::sites().size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const eng::Vec3 a = sites[i]->transform().position();
        const eng::Vec2 size = sites[i]->getComponent<eng::BoxCollider2D>()->size();
        for (std::size_t j = i + 1; j < sites.size(); ++j) {
            const eng::Vec3 b = sites[j]->transform().position();
            const bool apart = std::abs(a.x - b.x) >= size.x || std::abs(a.y - b.y) >= size.y;
            EXPECT_TRUE(apart) << sites[i]->name() << " overlaps " << sites[j]->name();
        }
    }
    // The hall shows whole, with nothing of the HUD over its middle.
    const eng::Bounds2D b = site("1/CityHall")->getComponent<eng::BoxCollider2D>()->bounds();
    const eng::Camera* cam = eng::Camera::main();
    for (const eng::Vec2 corner : {b.min, b.max}) {
        const eng::Vec2 at = cam->worldToScreen({corner.x, corner.y, 0.0f});
        EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x <= kScreen.x && at.y <= kScreen.y) << at.x << "," << at.y;
    }
    const eng::Vec2 hall = eng::TapHelper::screenPointOf(*site("1/CityHall"));
    EXPECT_EQ(eng::Presentation::current()->ui().raycast(hall), nullptr);
}

TEST_F(MainRoadTapTest, HallPlantAndParkByTapsKeptAcrossARestart)
{
    // The hall's dialog: name and level, ten seconds, what level 2 brings, the coin cell.
    EXPECT_EQ(PM::hallLevel, 1);
    EXPECT_EQ(PM::coin, 2000);
    EXPECT_FALSE(hud("UIPanel")->activeSelf());
    openDialog("1/CityHall");
    EXPECT_EQ(textOf(dialog().title->gameObject()), "City Hall Lv. 1");
    EXPECT_EQ(textOf(dialog().timeUpgradeTxt->gameObject()), "00:10");
    EXPECT_EQ(dialog().outputPanel->transform().childCount(), 5);
    const auto cells = dialog().upgradePanel->getComponentsInChildren<ItemCanReload>();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_NE(textOf(cells[0]->txt->gameObject()).find("1.0K"), std::string::npos);

    // Paid from the starting coin; the countdown runs down second by second.
    pressUpgrade();
    EXPECT_EQ(PM::coin, 1000);
    ASSERT_NE(countdown("1/CityHall"), nullptr);
    host.advance(3.0, kWaitFrame);
    const std::string left = textOf(countdown("1/CityHall")->txt->gameObject());
    EXPECT_TRUE(left == "6s" || left == "7s") << left;
    const int freeBuilders = PM::worker;
    host.advance(7.5, kWaitFrame);
    ASSERT_EQ(bean("1/CityHall").level, 2);
    EXPECT_EQ(PM::hallLevel, 2);
    EXPECT_TRUE(toastSays("City Hall")) << "no completion toast";
    EXPECT_FALSE(host.scene().findObjectsOfType<ItemEffect>().empty()) << "no builder flying home";
    host.advance(3.0);
    EXPECT_EQ(PM::worker, freeBuilders + 1 + 1); // its builder back, and the one level 2 adds
    EXPECT_EQ(bean("2/PowerPlant").level, 0);
    passLevelUp();

    // The power plant, found through the building list; its first step costs 2000.
    grant(PM::GameItem::coin, 2000 - PM::coin);
    findWithList("PowerPlant");
    build("2/PowerPlant");
    waitBuilt("2/PowerPlant", 1);
    EXPECT_EQ(PM::electric, 20 + 20);

    // The hall on to level 9 with what later producers would earn.
    for (PM::GameItem item : {PM::GameItem::coin, PM::GameItem::food, PM::GameItem::wood, PM::GameItem::woodboard,
                              PM::GameItem::stone, PM::GameItem::bolt, PM::GameItem::gold, PM::GameItem::people,
                              PM::GameItem::electric})
        grant(item, 100000000);
    findWithList("CityHall");
    build("1/CityHall");
    waitBuilt("1/CityHall", 3);
    passLevelUp();
    EXPECT_TRUE(hud("UIPanel")->activeSelf()) << "counters hidden at hall level 3";
    EXPECT_FALSE(textOf(hud("UIPanel/Zonecoin/Text")).empty());
    for (int next = 4; next <= 9; ++next) {
        findWithList("CityHall");
        build("1/CityHall");
        waitBuiltAway("1/CityHall", next);
        ASSERT_EQ(PM::hallLevel, next);
        passLevelUp();
    }
    EXPECT_EQ(PM::workerAll, 5 + 2);

    // The park: built by taps, then one cycle takes its food and wood and pays coin.
    ASSERT_EQ(bean("9/Park1").level, 0);
    findWithList("Park");
    build("9/Park1");
    waitBuilt("9/Park1", 1);
    const int coin = PM::coin;
    const int food = PM::food;
    const int wood = PM::wood;
    host.advance(15.0, kWaitFrame);
    EXPECT_EQ(PM::coin, coin + 80);
    EXPECT_EQ(PM::food, food - 8);
    EXPECT_EQ(PM::wood, wood - 4);

    const int electricUse = PM::electricUse;
    const int foodBefore = PM::food;
    restartGame();
    EXPECT_EQ(PM::hallLevel, 9);
    EXPECT_EQ(bean("1/CityHall").level, 9);
    EXPECT_EQ(bean("2/PowerPlant").level, 1);
    EXPECT_EQ(bean("9/Park1").level, 1);
    EXPECT_EQ(PM::workerAll, 5 + 2);
    EXPECT_EQ(PM::worker, 5 + 2);
    EXPECT_EQ(PM::electric, 20 + 90);
    EXPECT_EQ(PM::electricUse, electricUse);
    // The park's first cycle of the new run is due at once.
    host.advance(1.5, kWaitFrame);
    EXPECT_EQ(PM::food, foodBefore - 8);
    EXPECT_TRUE(hud("UIPanel")->activeSelf());
}


// Two constructions left running across quits: one reopened before its end, one after, and
// builders counted from the hall each time, never lost, never twice.
TEST_F(MainRoadTapTest, ConstructionsLeftRunningResumeWithTheirBuildersAcrossRestarts)
{
    grant(PM::GameItem::coin, 100000);
    ASSERT_EQ(PM::workerAll, 1 + 2);
    build("1/CityHall");   // 10 s
    build("1/Lumber1");    // 10 s
    build("1/OilPumb1");   // 10 s
    EXPECT_EQ(PM::worker, 0);
    host.advance(2.0, kWaitFrame);

    restartGame();
    EXPECT_EQ(PM::worker, 0);
    EXPECT_EQ(PM::workerAll, 3);
    ASSERT_NE(countdown("1/CityHall"), nullptr);
    ASSERT_NE(countdown("1/Lumber1"), nullptr);
    ASSERT_NE(countdown("1/OilPumb1"), nullptr);
    EXPECT_LE(countdown("1/Lumber1")->travelTime_Second, 10.0);

    // Away past every end: all three finish shortly after the next start.
    host.quit();
    host.shutdown();
    resetStatics();
    host.clock().advanceWall(60.0);
    host.restart();
    startGame();
    EXPECT_EQ(PM::worker, 0);
    host.advance(10.0, kWaitFrame);
    EXPECT_EQ(bean("1/CityHall").level, 2);
    EXPECT_EQ(bean("1/Lumber1").level, 1);
    EXPECT_EQ(bean("1/OilPumb1").level, 1);
    EXPECT_EQ(PM::workerAll, 2 + 2);
    EXPECT_EQ(PM::worker, PM::workerAll);

    restartGame();
    EXPECT_EQ(PM::hallLevel, 2);
    EXPECT_EQ(bean("1/Lumber1").level, 1);
    EXPECT_EQ(bean("2/PowerPlant").level, 0) << "the hall's level opens its sites after a restart";
    EXPECT_EQ(PM::worker, 4);
    EXPECT_EQ(PM::workerAll, 4);
}

// The wall clock set back while the app was closed: the construction still takes no longer
// than it was started for.
TEST_F(MainRoadTapTest, AClockSetBackNeverMakesAConstructionLongerThanItsTime)
{
    grant(PM::GameItem::coin, 100000);
    build("1/Lumber1"); // 10 s
    host.advance(3.0, kWaitFrame);
    host.quit();
    host.shutdown();
    resetStatics();
    host.clock().advanceWall(-3600.0);
    host.restart();
    startGame();
    ASSERT_NE(countdown("1/Lumber1"), nullptr);
    const double left = countdown("1/Lumber1")->travelTime_Second;
    EXPECT_LE(left, 10.0);
    // A pause and resume with the clock still behind does not start it over.
    host.advance(1.0, kWaitFrame);
    host.pause(true);
    host.pause(false);
    ASSERT_NE(countdown("1/Lumber1"), nullptr);
    EXPECT_LE(countdown("1/Lumber1")->travelTime_Second, left);
    host.advance(8.0, kWaitFrame);
    EXPECT_EQ(bean("1/Lumber1").level, 1);
    EXPECT_EQ(PM::worker, PM::workerAll);
}

// An app killed without a pause or a quit right after an upgrade: the price stays paid along
// with the construction it bought.
TEST_F(MainRoadTapTest, AnAppKilledAfterAnUpgradeKeepsItsPricePaid)
{
    build("1/CityHall");
    EXPECT_EQ(PM::coin, 1000);
    host.advance(1.0, kWaitFrame);
    host.crash();
    resetStatics();
    host.restart();
    startGame();
    ASSERT_NE(countdown("1/CityHall"), nullptr);
    EXPECT_EQ(PM::coin, 1000);
}

// ---- What the player sees, read from the drawn frame ----

struct Rgb {
    float r = 0, g = 0, b = 0;
};

Rgb rgbOf(std::uint32_t p)
{
    return {static_cast<float>((p >> 24) & 0xff) / 255.0f, static_cast<float>((p >> 16) & 0xff) / 255.0f,
            static_cast<float>((p >> 8) & 0xff) / 255.0f};
}

float luminance(Rgb c)
{
    const auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

float contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

bool near(Rgb a, Rgb b, float tolerance = 0.12f)
{
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

class Frame {
public:
    explicit Frame(eng::Renderer& r) : r_(r) {}
    Rgb at(int x, int y) const { return rgbOf(r_.readPixel(x, y)); }
    // Share of the pixels of the screen rectangle that pass the test.
    template <class F>
    float share(eng::RectF rect, F test) const
    {
        int all = 0, hits = 0;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y)
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
                ++all;
                hits += test(at(x, y)) ? 1 : 0;
            }
        return all ? static_cast<float>(hits) / static_cast<float>(all) : 0.0f;
    }
    // The brightest background pixel in a strip of the rectangle that glyphs do not reach
    // (its top rows): the worst case the text is read against.
    float brightestBackdrop(eng::RectF text) const
    {
        float worst = 0.0f;
        for (int y = static_cast<int>(text.y) + 1; y < static_cast<int>(text.y + text.h * 0.12f); ++y)
            for (int x = static_cast<int>(text.x + text.w * 0.1f); x < static_cast<int>(text.x + text.w * 0.7f); ++x)
                worst = std::max(worst, luminance(at(x, y)));
        return worst;
    }
    // The darkest backdrop pixel, for dark text... and the mean, for a text in a colour.
    float meanBackdrop(eng::RectF text) const
    {
        float sum = 0.0f;
        int n = 0;
        for (int y = static_cast<int>(text.y) + 1; y < static_cast<int>(text.y + text.h * 0.12f); ++y)
            for (int x = static_cast<int>(text.x + text.w * 0.1f); x < static_cast<int>(text.x + text.w * 0.7f); ++x) {
                sum += luminance(at(x, y));
                ++n;
            }
        return n ? sum / static_cast<float>(n) : 0.0f;
    }

private:
    eng::Renderer& r_;
};

eng::RectF screenRectOf(eng::GameObject* go)
{
    auto* rt = go ? go->getComponent<eng::RectTransform>() : nullptr;
    return rt ? rt->screenRect() : eng::RectF{};
}

Frame drawn() { return Frame(eng::Presentation::current()->renderOffscreen()); }

constexpr Rgb kWhiteInk{1, 1, 1};
const auto isWhite = [](Rgb c) { return near(c, kWhiteInk, 0.1f); };

// A new player's first screens: the exit question's buttons, the list button and the close
// crosses have pictures, and the list brings a site in the left column beside itself.
TEST_F(MainRoadTapTest, FirstScreensHavePicturesAndTheListGuidesBesideItself)
{
    eng::Input::injectKey(eng::KeyCode::Escape, true);
    host.frame();
    eng::Input::injectKey(eng::KeyCode::Escape, false);
    host.advance(0.5);
    eng::GameObject* yes = hud("DialogConfirm/Panel/ButtonYes");
    eng::GameObject* no = hud("DialogConfirm/Panel/ButtonNo");
    ASSERT_NE(yes, nullptr);
    {
        const Frame f = drawn();
        EXPECT_TRUE(yes->find("Icon")->activeSelf()) << "Yes shows its icon";
        EXPECT_GT(f.share(screenRectOf(yes->find("Icon")), isWhite), 0.1f) << "the exit icon is drawn";
        const Rgb salmon{0xf0 / 255.0f, 0x8a / 255.0f, 0x80 / 255.0f};
        const Rgb grey{0x9e / 255.0f, 0x9e / 255.0f, 0x9e / 255.0f};
        EXPECT_GT(f.share(screenRectOf(yes), [&](Rgb c) { return near(c, salmon); }), 0.4f) << "Yes on background 5";
        EXPECT_GT(f.share(screenRectOf(no), [&](Rgb c) { return near(c, grey); }), 0.4f) << "No on background 2";
    }
    tap(no);
    host.advance(0.5);

    const Frame before = drawn();
    // The house and bars are drawn at the button's size, their edges anti-aliased: 9.7 % of the
    // button is white ink (a plain button has none).
    EXPECT_GT(before.share(screenRectOf(hud("BtnBuilding")), isWhite), 0.09f) << "the list button is a picture";
    tap(hud("BtnBuilding"));
    host.advance(1.0);
    eng::GameObject* list = hud("DialogBuilding");
    {
        const Frame f = drawn();
        const eng::RectF close = screenRectOf(hud("DialogBuilding/ButtonClose"));
        EXPECT_GT(f.share(close, isWhite), 0.08f) << "the close button shows a cross";
        EXPECT_EQ(textOf(hud("DialogBuilding/grid/Hotel/name")).rfind("Hotel", 0), 0u);
    }

    // The shipyard in the far left column, open from the start.
    tap(apptest::listEntryInView(host, "SailboatFactory"));
    host.advance(2.0);
    const eng::RectF panel = screenRectOf(list);
    const eng::Vec2 at = eng::TapHelper::screenPointOf(*site("1/SailboatFactory1"));
    EXPECT_GT(at.x, panel.x + panel.w + 20.0f) << "the site ends up beside the list, not behind it";
    EXPECT_TRUE(onScreen(at));
    eng::GameObject* pin = UIControl::instane->locationGO.get();
    ASSERT_NE(pin, nullptr);
    EXPECT_GT(eng::Camera::main()->worldToScreen(pin->transform().position()).x, panel.x + panel.w);
    const Rgb paper{0.97f, 0.93f, 0.84f};
    EXPECT_FALSE(near(drawn().at(static_cast<int>(at.x), static_cast<int>(at.y)), paper, 0.03f));
    tap(hud("DialogBuilding/ButtonClose"));
    host.advance(1.5);
    EXPECT_FALSE(list->activeSelf());
}

// Texts over the map read at 4.5:1 or better: the floating yield text, a refusal toast and the
// people counter's figure; the park's shortage marker sits on the park; a price reads on one
// line; the manager picker shows a portrait for every manager.
TEST_F(MainRoadTapTest, TextsOverTheMapReadAndMarkersSitOnTheirBuilding)
{
    eng::SaveFile::save<int>("CityHall", 9);
    eng::SaveFile::save<int>("Park1", 1);
    eng::SaveFile::save<int>("House1", 1);
    eng::SaveFile::save<int>("Bank1", 1);
    restartGame();
    grant(PM::GameItem::coin, -PM::coin);
    grant(PM::GameItem::food, -PM::food);
    host.advance(1.0);
    ASSERT_TRUE(hud("UIPanel")->activeSelf());

    // Each change of a counter's figure pops its icon and lets it settle back.
    for (const char* zone : {"UIPanel/Zonecoin/Icon", "UIPanel/CountersRow/Zonepeople/Icon"}) {
        const float rest = screenRectOf(hud(zone)).w;
        grant(std::string(zone).find("coin") != std::string::npos ? PM::GameItem::coin : PM::GameItem::people, 0);
        host.frames(6);
        EXPECT_GT(screenRectOf(hud(zone)).w, rest * 1.05f) << zone;
        host.advance(0.5);
        EXPECT_NEAR(screenRectOf(hud(zone)).w, rest, 0.5f) << zone;
    }

    // The park is short of food: its marker stands on its own plot.
    eng::GameObject* marker = site("9/Park1")->find("Nofi");
    ASSERT_TRUE(marker->activeSelf());
    const eng::Bounds2D mark = marker->find("Icon")->getComponent<eng::SpriteRenderer>()->bounds();
    const eng::Vec2 parkAt = site("9/Park1")->transform().position().xy();
    const eng::Vec2 half = site("9/Park1")->getComponent<eng::BoxCollider2D>()->size() * 0.5f;
    EXPECT_GE(mark.min.y, parkAt.y - half.y);
    EXPECT_LE(mark.max.y, parkAt.y + half.y) << "over the plot above";
    EXPECT_GE(mark.min.x, parkAt.x - half.x);
    EXPECT_LE(mark.max.x, parkAt.x + half.x);

    // A floating yield text over the hall, on the pale grass.
    EventManager::TriggerEvent("EffectManager_TextCrit", site("1/CityHall"), "+80", 0);
    host.frames(3);
    eng::GameObject* crit = nullptr;
    for (CritTextControler* c : host.scene().findObjectsOfType<CritTextControler>())
        if (c->gameObject()->activeSelf()) crit = c->gameObject();
    ASSERT_NE(crit, nullptr);
    {
        const Frame f = drawn();
        const eng::RectF text = screenRectOf(crit->find("Panel/Text"));
        EXPECT_GE(contrast(1.0f, f.brightestBackdrop(text)), 4.5f) << "yield text";
        const eng::RectF people = screenRectOf(hud("UIPanel/CountersRow/Zonepeople/Text"));
        EXPECT_GE(contrast(1.0f, f.brightestBackdrop(people)), 4.5f) << "people counter";
    }

    // A refusal: the hall's next level with no coin.
    openDialog("1/CityHall");
    for (ItemCanReload* cell : dialog().upgradePanel->getComponentsInChildren<ItemCanReload>())
        EXPECT_EQ(textOf(cell->txt->gameObject()).find('\n'), std::string::npos) << textOf(cell->txt->gameObject());
    pressUpgrade();
    host.frames(2);
    eng::GameObject* toast = nullptr;
    for (eng::GameObject* t : host.scene().findGameObjectsWithTag("Toast"))
        if (t->activeSelf()) toast = t;
    ASSERT_NE(toast, nullptr);
    {
        const Frame f = drawn();
        const eng::RectF text = screenRectOf(toast->find("Text"));
        EXPECT_GE(contrast(luminance({1, 0, 0}), f.meanBackdrop(text)), 4.5f) << "red refusal toast";
    }
    host.advance(4.0);
    tap(hud("DialogUpgrade/Panel/ButtonClose"));
    host.advance(1.0);

    // The manager picker: every manager with a portrait, none a grey square.
    findWithList("Bank");
    openDialog("3/Bank1");
    tap(hud("DialogUpgrade/Panel/itemManager/managerButton"));
    host.advance(0.5);
    eng::GameObject* grid = hud("DialogManager/Panel/grid");
    ASSERT_NE(grid, nullptr);
    const Frame f = drawn();
    int rows = 0;
    for (eng::Transform* row : grid->transform().children()) {
        eng::GameObject* portrait = row->gameObject()->find("iconPos/Portrait");
        ASSERT_NE(portrait, nullptr) << row->gameObject()->name();
        const eng::RectF r = screenRectOf(portrait);
        if (r.y + r.h > kScreen.y) continue; // below the fold
        const Rgb centre = f.at(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h / 2));
        const Rgb edge = f.at(static_cast<int>(r.x + r.w / 2), static_cast<int>(r.y + r.h * 0.9f));
        EXPECT_FALSE(near(centre, edge, 0.05f)) << "a face over a shirt, not a flat square";
        ++rows;
    }
    EXPECT_GE(rows, 4);
    EXPECT_EQ(grid->transform().childCount(), 6);
}

} // namespace
