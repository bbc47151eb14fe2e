// Offline earnings on the simulated wall clock: which absences are offered, the time texts and
// the ten-hour cap, the rows read from the building registry, the techs and the mine, one
// doubled claim of exactly what the rows say, the first-run tutorial, the missions held back
// while the dialog shows and the dialogs it closes.
#include "EconomyTestScene.h"

#include "economy/DialogSuperMarket.h"
#include "economy/SuperMarketHud.h"
#include "economy/BoostShopHud.h"
#include "economy/BuildingManager.h"
#include "economy/DialogOffline.h"
#include "economy/DialogShop.h"
#include "economy/EconomyScene.h"
#include "economy/DialogTechUpgrade.h"
#include "economy/ItemCanReload.h"
#include "economy/MissionTechHud.h"
#include "economy/MissonPanel.h"
#include "economy/OfflineHud.h"
#include "economy/OfflineManager.h"
#include "foundation/HudBuilder.h"
#include "foundation/ShellDialogs.h"
#include "foundation/TextLocalized.h"
#include "foundation/UIControl.h"

#include "platform/Canvas.h"
#include "platform/DateTime.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Slider.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace economytest;

namespace {

using G = PlayerManager::GameItem;

// One building as the registry finds it: a tagged object whose record holds a level and an
// income figure.
struct Building {
    std::string tag;
    int level = 1;
    int valuePerMinus = 0;
};

// Mission progress and toasts, as they reach the bus and the economy's links.
class Recorder : public eng::Component {
public:
    std::vector<int> missions;
    // The items of the floating "x2" texts.
    std::vector<int> doubled;
    void onMisson(eng::GameObject*, std::string, int amount) { missions.push_back(amount); }
    void onText(eng::GameObject*, std::string text, int item)
    {
        if (text == "x2") doubled.push_back(item);
    }

protected:
    void onEnable() override
    {
        EventManager::StartListening("Misson", this, &Recorder::onMisson);
        EventManager::StartListening("EffectManager_TextCrit", this, &Recorder::onText);
    }
};

class OfflineEarningsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        eng::Log::setStderr(false);
        ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
        eng::Localization::current().setLanguage("en");
        resetStatics();
        HudBuilder::registerFoundationTemplates();
        ShellDialogs::registerTemplates();
        BoostShopHud::registerTemplates();
        MissionTechHud::registerTemplates();
        OfflineHud::registerTemplates();
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
    }
    void TearDown() override
    {
        resetStatics();
        MissonPanel::missonValue = 0;
    }

    // The town: the player state, the HUD root with its counters, the registry over the given
    // buildings, a mine at mineLevel (none below 0) and the offline watcher.
    void load(std::vector<Building> town = {}, int mineLevel = -1)
    {
        host.load([this, town, mineLevel](eng::Scene& s) {
            addBus(s);
            auto* player = s.createObject("PlayerManager")->addComponent<PlayerManager>();
            addMainCamera(s);
            eng::GameObject* hud = s.createObject("HUD");
            hud->addComponent<eng::Canvas>();
            HudBuilder::buildHud(s, hud);
            EconomyScene::buildHudCounters(s, hud);
            MissionTechHud::build(s, hud);
            player->buildingManager = s.createObject("BuildingManager")->addComponent<BuildingManager>();
            int n = 0;
            for (const Building& b : town) addBuilding(s, b.tag, "B" + std::to_string(n++), b.level, b.valuePerMinus);
            if (mineLevel >= 0) addMine(s, mineLevel);
            recorder = s.createObject("Recorder")->addComponent<Recorder>();
            watcher = OfflineHud::build(s, hud);
        });
        EconomyLinks::toast = [this](const std::string& text, eng::Color colour) {
            toasts.push_back(text);
            toastColours.push_back(colour);
        };
        host.frames(2);
    }
    static BuildingBean* addBuilding(eng::Scene& s, const std::string& tag, const std::string& id, int level,
                                     int valuePerMinus)
    {
        eng::GameObject* go = s.createObject(id);
        go->setTag(tag);
        auto* bean = go->addComponent<BuildingBean>();
        bean->idBuilding = id;
        bean->level = level;
        bean->valuePerMinus = valuePerMinus;
        return bean;
    }
    // The mine's rows: stone, gold and diamond in that order; level 23 yields 184, 18 and 1.
    static void addMine(eng::Scene& s, int level)
    {
        BuildingBean* mine = addBuilding(s, "MineFactory", "MineFactory1", level, 0);
        for (int L = 0; L <= 30; ++L)
            mine->listUnlock.emplace_back(20.0f, 1, 1, std::vector<BuildingBean::Items>{{G::coin, -8 * L}},
                                          std::vector<BuildingBean::Items>{
                                              {G::stone, 8 * L}, {G::gold, 4 * L / 5}, {G::diamond, L / 23}});
    }

    // Paused, the wall clock moved on, resumed: as if the app had been away.
    void away(double seconds)
    {
        host.pause(true);
        host.clock().advanceWall(seconds);
        host.pause(false);
    }
    // Away, then the loading panel's second: the dialog has started.
    DialogOffline* awayAndShown(double seconds)
    {
        away(seconds);
        host.advance(1.2);
        return dialog();
    }
    eng::GameObject* hud(const std::string& path)
    {
        eng::GameObject* go = host.scene().find("HUD/" + path);
        return go && !go->isDestroying() ? go : nullptr;
    }
    DialogOffline* dialog()
    {
        eng::GameObject* go = hud(OfflineManager::kDialogName);
        return go ? go->getComponent<DialogOffline>() : nullptr;
    }
    // The rows in the order they show: item and amount text.
    std::vector<std::pair<G, std::string>> rows()
    {
        std::vector<std::pair<G, std::string>> out;
        DialogOffline* d = dialog();
        if (!d) return out;
        for (int i = 0; i < d->grid->childCount(); ++i) {
            auto* cell = d->grid->child(i)->getComponent<ItemCanReload>();
            out.emplace_back(cell->item, cell->txt->text());
        }
        return out;
    }
    void claim()
    {
        eng::GameObject* button = hud("DialogOffline/Frame/Panel/ButtonX2");
        ASSERT_NE(button, nullptr);
        eng::TapHelper::tap(host, *button);
    }

    eng::TestHost host;
    OfflineManager* watcher = nullptr;
    Recorder* recorder = nullptr;
    std::vector<std::string> toasts;
    std::vector<eng::Color> toastColours;
};

TEST_F(OfflineEarningsTest, OnlyAnAbsenceOfMoreThanTwoMinutesIsOffered)
{
    struct Case {
        double seconds;
        bool offered;
        int minutes;
        const char* text;
    };
    const Case cases[] = {
        {120.0, false, 0, ""},
        {121.0, true, 2, "You were away for 02m 01s"},
        {3599.0, true, 59, "You were away for 59m 59s"},
        {3600.0, true, 60, "You were away for 01h 00m"},
        {-3600.0, false, 0, ""}, // a clock set back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        resetStatics();
        // Each case is a player whose last offer was paid.
        eng::SaveFile::deleteKey(OfflineManager::kOfflineTimeKey);
        load({{"Lumber", 1, 8}});
        EXPECT_TRUE(PlayerManager::activeItemMisson) << "a cold start with no absence to measure";
        PlayerManager::activeItemMisson = false;
        away(c.seconds);
        // A short absence uses the pause time up; an offered one keeps it until it is paid.
        EXPECT_EQ(eng::SaveFile::keyExists(OfflineManager::kOfflineTimeKey), c.offered);
        EXPECT_EQ(OfflineManager::dialogOfflineShowing, c.offered);
        EXPECT_EQ(hud("DialogLoading") != nullptr, c.offered);
        // Without an offer, gains count toward missions at once.
        EXPECT_EQ(PlayerManager::activeItemMisson, !c.offered);
        host.advance(1.2);
        EXPECT_EQ(hud("DialogLoading"), nullptr);
        DialogOffline* d = dialog();
        ASSERT_EQ(d != nullptr, c.offered);
        if (!d) continue;
        EXPECT_EQ(d->totalMinues, c.minutes);
        EXPECT_EQ(d->timeOfflineTxt->text(), c.text);
        EXPECT_EQ(rows().at(1), std::make_pair(G::wood, std::to_string(2 * 8 * c.minutes)));
        host.scene().destroy(d->gameObject());
        host.frame();
    }
}

TEST_F(OfflineEarningsTest, TimeAwayIsShownWholeAndPaidUpToTenHours)
{
    struct Case {
        double seconds;
        const char* text;
        int minutes;
    };
    const Case cases[] = {
        {3 * 3600.0 + 25 * 60 + 10, "You were away for 03h 25m", 205},
        {10 * 3600.0, "You were away for 10h 00m", 600},
        {15 * 3600.0, "You were away for 15h 00m", 600},
        // A day or more away shows its total hours.
        {26 * 3600.0 + 5 * 60, "You were away for 26h 05m", 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        resetStatics();
        eng::SaveFile::deleteKey(OfflineManager::kOfflineTimeKey);
        load();
        DialogOffline* d = awayAndShown(c.seconds);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->timeOfflineTxt->text(), c.text);
        EXPECT_EQ(d->maxTimeTxt->text(), "Earnings are counted for up to 10 hours");
        EXPECT_EQ(d->totalMinues, c.minutes);
        EXPECT_EQ(d->maxTime, 36000);
        EXPECT_FLOAT_EQ(d->slider->maxValue(), 36000.0f);
        EXPECT_FLOAT_EQ(d->slider->value(), static_cast<float>(std::min(c.seconds, 36000.0)));
        EXPECT_FALSE(d->btnX1->activeSelf());
        host.scene().destroy(d->gameObject());
        host.frame();
    }
}

TEST_F(OfflineEarningsTest, RowsSumWhatEachKindMakesPerCycle)
{
    // Techs 23 and 24 at levels 2 and 1: stone +2 and gold +1 per cycle.
    eng::SaveFile::save<int>(PlayerManager::TechBean::saveKey(23), 2);
    eng::SaveFile::save<int>(PlayerManager::TechBean::saveKey(24), 1);
    load({{"House", 2, 7},
          {"House", 0, 100}, // not built: earns nothing
          {"Park", 1, 20},
          {"Bank", 3, 30},
          {"CargoShipFactory", 1, 1200},
          {"Farming", 1, 4},
          {"Lumber", 2, 8},
          {"SawHill", 1, 0}, // built, yet nothing to show
          {"BoltFactory", 1, 3},
          {"OilPumb", 1, 5}, // oil earns nothing while away
          {"PowerPlant", 1, 50}},
         23);
    DialogOffline* d = awayAndShown(3600.0);
    ASSERT_NE(d, nullptr);
    const int m = 60;
    const std::vector<std::pair<G, std::string>> expected = {
        {G::coin, std::to_string(2 * (7 + 20 + 30 + 1200) * m)},
        {G::food, std::to_string(2 * 4 * m)},
        {G::wood, std::to_string(2 * 8 * m)},
        {G::stone, std::to_string(2 * (184 + 2) * m)},
        {G::gold, std::to_string((18 + 1) * m)},
        {G::diamond, std::to_string(1 * m / 10)},
        {G::bolt, std::to_string(2 * 3 * m)},
    };
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(d->oil, 0);
    EXPECT_EQ(d->ruby, 0);
    EXPECT_FALSE(d->goItemRuby);
    EXPECT_FALSE(d->goItemWoodBoard);
}

TEST_F(OfflineEarningsTest, MineRowsFollowItsLevel)
{
    struct Case {
        int level;
        double seconds;
        std::vector<std::pair<G, std::string>> rows;
    };
    const Case cases[] = {
        // Not built: no mine rows.
        {0, 3600.0, {{G::coin, "0"}}},
        // Level 1: stone only, doubled; gold rounds to 0.
        {1, 3600.0, {{G::coin, "0"}, {G::stone, std::to_string(2 * 8 * 60)}}},
        // Level 23 for 9 minutes: the diamonds, a tenth of 9, round to none.
        {23, 9 * 60.0, {{G::coin, "0"}, {G::stone, std::to_string(2 * 184 * 9)}, {G::gold, std::to_string(18 * 9)}}},
        {23, 10 * 60.0,
         {{G::coin, "0"}, {G::stone, std::to_string(2 * 184 * 10)}, {G::gold, std::to_string(18 * 10)}, {G::diamond, "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        resetStatics();
        eng::SaveFile::deleteKey("MineFactory1");
        eng::SaveFile::deleteKey(OfflineManager::kOfflineTimeKey);
        load({}, c.level);
        ASSERT_NE(awayAndShown(c.seconds), nullptr);
        EXPECT_EQ(rows(), c.rows);
        host.scene().destroy(dialog()->gameObject());
        host.frame();
    }
}

TEST_F(OfflineEarningsTest, TheClaimPaysEveryRowDoubledOnceThenCloses)
{
    load({{"Park", 1, 20}, {"Lumber", 1, 8}}, 23);
    const int coin = PlayerManager::coin;
    const int wood = PlayerManager::wood;
    const int stone = PlayerManager::stone;
    const int gold = PlayerManager::gold;
    const int diamond = PlayerManager::diamond;
    DialogOffline* d = awayAndShown(3600.0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(OfflineManager::dialogOfflineShowing);
    claim();
    EXPECT_TRUE(d->isTakeRevenus);
    // Each row that pays shows its "x2".
    const auto item = [](G g) { return static_cast<int>(g); };
    EXPECT_EQ(recorder->doubled, (std::vector<int>{item(G::coin), item(G::wood), item(G::stone), item(G::gold),
                                                   item(G::diamond)}));
    // A second tap within the wait pays nothing more.
    claim();
    host.advance(0.5);
    ASSERT_NE(dialog(), nullptr) << "the dialog waits a second before it closes";
    EXPECT_TRUE(OfflineManager::dialogOfflineShowing);
    host.advance(0.7);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_FALSE(OfflineManager::dialogOfflineShowing);
    ASSERT_EQ(toasts, std::vector<std::string>{"You have received x2 offline income"});
    EXPECT_FLOAT_EQ(toastColours[0].g, 235.0f / 255.0f);
    EXPECT_FLOAT_EQ(toastColours[0].b, 4.0f / 255.0f);

    // The flying icons credit what the rows and their "x2" say, once.
    host.advance(4.0);
    EXPECT_EQ(PlayerManager::coin - coin, 2 * (2 * 20 * 60));
    EXPECT_EQ(PlayerManager::wood - wood, 2 * (2 * 8 * 60));
    EXPECT_EQ(PlayerManager::stone - stone, 2 * (2 * 184 * 60));
    EXPECT_EQ(PlayerManager::gold - gold, 2 * (18 * 60));
    EXPECT_EQ(PlayerManager::diamond - diamond, 2 * (60 / 10));
    EXPECT_EQ(PlayerManager::ruby, 0);
    EXPECT_EQ(PlayerManager::oil, 0);
    EXPECT_FALSE(eng::SaveFile::keyExists(OfflineManager::kOfflineTimeKey));
}

TEST_F(OfflineEarningsTest, NothingBuiltOffersACoinRowOfNothing)
{
    load();
    const int coin = PlayerManager::coin;
    ASSERT_NE(awayAndShown(5 * 3600.0), nullptr);
    EXPECT_EQ(rows(), (std::vector<std::pair<G, std::string>>{{G::coin, "0"}}));
    claim();
    host.advance(4.0);
    EXPECT_EQ(PlayerManager::coin, coin);
    EXPECT_TRUE(recorder->doubled.empty()) << "no x2 over nothing";
    EXPECT_EQ(toasts.size(), 1u) << "the thanks show even for nothing";
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(OfflineEarningsTest, BusyTownsStopAtTheLargestStock)
{
    load({{"CargoShipFactory", 51, 2000000}, {"CruiseShipFactory", 51, 2000000}});
    DialogOffline* d = awayAndShown(10 * 3600.0);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->coin, INT_MAX);
    PlayerManager::coin = 0;
    claim();
    host.advance(4.0);
    EXPECT_EQ(PlayerManager::coin, INT_MAX);
}

TEST_F(OfflineEarningsTest, ColdStartAfterAnAbsenceOffersIt)
{
    load({{"Lumber", 1, 8}});
    host.quit();
    host.shutdown();
    host.clock().advanceWall(2 * 3600.0);
    resetStatics();
    host.restart();
    ASSERT_TRUE(eng::SaveFile::keyExists(OfflineManager::kOfflineTimeKey)) << "the quit's pause is noted";
    eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
    load({{"Lumber", 1, 8}});
    EXPECT_TRUE(OfflineManager::dialogOfflineShowing);
    host.advance(1.2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(rows().at(1), std::make_pair(G::wood, std::to_string(2 * 8 * 120)));
}

// The clock set back ten hours while the app was closed, then put right: the time played in
// between and the hour really away are paid, never the ten hours the clock went back.
TEST_F(OfflineEarningsTest, AClockSetBackAndPutRightPaysOnlyTheTimeReallyAway)
{
    const auto startAgain = [this] {
        host.quit();
        host.shutdown();
        resetStatics();
        host.restart();
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
    };
    load({{"Lumber", 1, 8}});
    startAgain();
    host.clock().advanceWall(-10 * 3600.0);
    load({{"Lumber", 1, 8}});
    host.advance(1.2);
    EXPECT_EQ(dialog(), nullptr) << "a clock set back is no absence";
    host.advance(60.0);
    startAgain();
    host.clock().advanceWall(10 * 3600.0 + 3600.0);
    load({{"Lumber", 1, 8}});
    host.advance(1.2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->totalMinues, 60);
}

TEST_F(OfflineEarningsTest, TheFirstRunTutorialIsNeverInterrupted)
{
    load({{"Lumber", 1, 8}});
    Tutorial::isTutorialRunning = true;
    PlayerManager::activeItemMisson = false;
    away(3600.0);
    EXPECT_FALSE(eng::SaveFile::keyExists(OfflineManager::kOfflineTimeKey));
    EXPECT_FALSE(OfflineManager::dialogOfflineShowing);
    EXPECT_FALSE(PlayerManager::activeItemMisson) << "the watcher does nothing at all";
    host.advance(2.0);
    EXPECT_EQ(dialog(), nullptr);

    // Once it is over, absences count again.
    Tutorial::isTutorialRunning = false;
    EXPECT_NE(awayAndShown(3600.0), nullptr);
}

// A cold start that offers an absence holds mission progress back until seven seconds after
// the claim: the earnings themselves count toward no mission.
TEST_F(OfflineEarningsTest, ClaimedEarningsCountTowardNoMission)
{
    load({{"Lumber", 1, 8}});
    host.quit();
    host.shutdown();
    host.clock().advanceWall(3600.0);
    resetStatics();
    host.restart();
    eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
    load({{"Lumber", 1, 8}});
    MissonPanel::currentMission = MissonPanel::MissonBean(G::wood, 50000, "", G::coin, 10);
    host.advance(1.2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(PlayerManager::activeItemMisson);
    const int wood = PlayerManager::wood;
    claim();
    host.advance(4.0);
    EXPECT_EQ(PlayerManager::wood - wood, 2 * 2 * 8 * 60);
    EXPECT_TRUE(recorder->missions.empty());
    EXPECT_FALSE(PlayerManager::activeItemMisson);
    // The dialog closed a second after the claim; seven seconds later gains count again.
    host.advance(4.5);
    EXPECT_TRUE(PlayerManager::activeItemMisson);
    EventManager::TriggerEvent("updateItemUI", nullptr, "wood", 5);
    EXPECT_EQ(recorder->missions, std::vector<int>{5});
}

TEST_F(OfflineEarningsTest, TheDialogClosesTheShopTheBoosterTheTechScreenAndTheOrders)
{
    struct Case {
        const char* what;
        const char* open; // the dialog open when the player comes back
        bool modalAfter;
    };
    // The tech screen and the orders hide and leave their modal flag behind, which the
    // offline dialog clears; an exit question keeps its own.
    const Case cases[] = {
        {"booster", "DialogBoost", false},
        {"shop", DialogShop::kTemplatePath, false},
        {"tech screen", DialogTechUpgrade::kTemplatePath, false},
        {"supermarket orders", DialogSuperMarket::kTemplatePath, false},
        {"only an exit question", nullptr, true},
    };
    SuperMarketHud::registerTemplates();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetStatics();
        load();
        eng::GameObject* root = UIControl::instane->gameObject();
        eng::Ref<eng::GameObject> open;
        if (c.open && std::string_view(c.open) == DialogTechUpgrade::kTemplatePath) {
            DialogTechUpgrade::ShowDialog();
            open = DialogTechUpgrade::find();
        } else if (c.open && eng::Resources::hasTemplate(c.open))
            open = host.scene().instantiate(eng::Resources::loadTemplate(c.open), root);
        else if (c.open)
            open = host.scene().createObject(c.open, root);
        host.frames(2);
        SettingLoad::isShowingDialogConfirm = true;
        ASSERT_NE(awayAndShown(3600.0), nullptr);
        if (c.open) {
            EXPECT_TRUE(!open || open->isDestroying() || !open->activeSelf());
        }
        EXPECT_EQ(SettingLoad::isShowingDialogConfirm, c.modalAfter);
    }
}

// While the loading panel and the dialog show, the mission panel counts no gain; once the
// dialog has closed it counts again.
TEST_F(OfflineEarningsTest, TheMissionPanelCountsNothingWhileTheOfferShows)
{
    load({{"Lumber", 1, 8}});
    MissonPanel::currentMission = MissonPanel::MissonBean(G::wood, 100000, "", G::coin, 10);
    MissonPanel::missonValue = 0;
    ASSERT_TRUE(PlayerManager::activeItemMisson);
    const auto gain = [] { EventManager::TriggerEvent("updateItemUI", nullptr, "wood", 8); };
    gain();
    EXPECT_EQ(MissonPanel::missonValue, 8);
    away(3600.0);
    ASSERT_NE(hud("DialogLoading"), nullptr);
    gain();
    host.advance(1.2);
    ASSERT_NE(dialog(), nullptr);
    gain();
    EXPECT_EQ(MissonPanel::missonValue, 8);
    claim();
    host.advance(1.2);
    ASSERT_EQ(dialog(), nullptr);
    const int counted = MissonPanel::missonValue;
    gain();
    EXPECT_EQ(MissonPanel::missonValue, counted + 8);
}

// Every text of the dialog keeps to its box in every language, with the longest time text and
// a row for every item at its largest amount.
TEST_F(OfflineEarningsTest, TheDialogHoldsItsTextsInEveryLanguage)
{
    load({{"Park", 1, 4000000},
          {"Farming", 1, 4000000},
          {"Lumber", 1, 4000000},
          {"SawHill", 1, 4000000},
          {"BoltFactory", 1, 4000000}},
         23);
    constexpr double kAway = 99 * 3600.0 + 59 * 60;
    ASSERT_NE(awayAndShown(kAway), nullptr);
    ASSERT_EQ(rows().size(), 8u);
    for (const eng::Language& language : eng::Localization::current().languages()) {
        SCOPED_TRACE(language.code);
        ASSERT_TRUE(eng::Localization::current().setLanguage(language.code));
        DialogOffline* d = dialog();
        TextLocalized::refreshAll(*d->gameObject());
        d->travelTime_Second = kAway;
        d->offlineTimeUI();
        ASSERT_NE(d->timeOfflineTxt->text().find("99h 59m"), std::string::npos);
        host.frames(2);
        for (eng::Text* text : d->gameObject()->getComponentsInChildren<eng::Text>(true)) {
            ASSERT_FALSE(text->text().empty()) << text->gameObject()->name();
            EXPECT_TRUE(text->shrinkToFit()) << text->gameObject()->name();
            EXPECT_GE(text->fittedFontSize(), text->fontSize() * 2.0f / 3.0f)
                << text->gameObject()->name() << " \"" << text->text() << "\"";
        }
    }
    eng::Localization::current().setLanguage("en");
}

} // namespace
