// The player's state: load and save of the stocks, the item names and the look-ups.
#include "economy/EconomyTestScene.h"
#include "economy/PlayerManager.h"

#include "foundation/EventManager.h"

#include "platform/KeyValueStore.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using G = PlayerManager::GameItem;

// Draws the scripted values in turn and remembers the ranges asked for.
class ScriptedRandom : public eng::RandomSource {
public:
    // A draw takes the front value and removes it, and once the list is empty a draw gives lo, so
    // an unscripted draw still has a fixed result.
    std::vector<int> values;
    std::vector<std::pair<int, int>> asked;
    int rangeInt(int lo, int hi) override
    {
        // The range is noted before the value is picked, even for an unscripted draw, so an empty
        // list proves that no integer was drawn at all.
        asked.emplace_back(lo, hi);
        const int v = values.empty() ? lo : values.front();
        if (!values.empty()) values.erase(values.begin());
        return v;
    }
    // Float draws give the low bound and leave both lists alone, so they cannot shift the script.
    float rangeFloat(float lo, float) override { return lo; }
};

// Only the id and the name are set; the level is left for the player state to fill from the save.
PlayerManager::Manager manager(int id, std::string name)
{
    PlayerManager::Manager m;
    m.id = id;
    m.name = std::move(name);
    return m;
}


// The scene made by load owns the player state, and pm is a plain pointer to it, good only until
// the host is shut down or loads again.
class PlayerManagerTest : public ::testing::Test {
protected:
    // The stocks are statics and outlive the scene, so without this a test would start with the
    // figures the one before it left.
    void SetUp() override { economytest::resetPlayerStatics(); }
    // Tests install a source that is a local of the test body, so the global pointer has to be
    // dropped before anything else draws.
    void TearDown() override { eng::Random::setSource(nullptr); }

    // A city scene with the bus and the player state; setup fills scene data before it wakes.
    PlayerManager* load(std::function<void(PlayerManager&)> setup = {})
    {
        // Since setup runs inside the load callback, save keys it writes are in place when the
        // player state reads them, and pm is already set by then.
        host.load([this, setup](eng::Scene& scene) {
            scene.createObject("EventManager")->addComponent<EventManager>();
            pm = scene.createObject("PlayerManager")->addComponent<PlayerManager>();
            if (setup) setup(*pm);
        });
        host.frame(); // start steps run in the first frame
        return pm;
    }

    eng::KeyValueStore& save() { return *eng::SaveFile::store(); }

    eng::TestHost host;
    PlayerManager* pm = nullptr;
};

TEST_F(PlayerManagerTest, FirstStartOnAnEmptySave)
{
    load();
    EXPECT_EQ(PlayerManager::instane.get(), pm);
    // Only coin and electricUse start above zero among the saved stocks. Electricity is not read
    // from the save: hall level 1 gives 10 x 1 = 10.
    EXPECT_EQ(PlayerManager::coin, 2000);
    EXPECT_EQ(PlayerManager::electricUse, 10);
    EXPECT_EQ(PlayerManager::hallLevel, 1);
    EXPECT_EQ(PlayerManager::electric, 10);
    for (int v : {PlayerManager::wood, PlayerManager::woodboard, PlayerManager::food, PlayerManager::happy,
                  PlayerManager::people, PlayerManager::peopleuse, PlayerManager::stone, PlayerManager::gold,
                  PlayerManager::ruby, PlayerManager::diamond, PlayerManager::oil, PlayerManager::bolt})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(PlayerManager::worker, 2);
    EXPECT_EQ(PlayerManager::workerAll, 2);
    EXPECT_FALSE(PlayerManager::activeItemMisson);
    EXPECT_EQ(pm->listTechUpgrade.size(), 37u);
    EXPECT_EQ(pm->listProduct.size(), 17u);

    // It hears "Clear" while enabled, and only then.
    const auto& dict = EventManager::instance->eventDictionary;
    // Stops the test here if the key is missing, because the lines below dereference the result of
    // find.
    ASSERT_TRUE(dict.count("Clear"));
    EXPECT_EQ(dict.find("Clear")->second.listenerCount(), 1u);
    // Disabling takes the listener away but the "Clear" entry itself stays in the dictionary, so
    // the look-up below still finds it, with a count of 0.
    pm->setEnabled(false);
    EXPECT_EQ(dict.find("Clear")->second.listenerCount(), 0u);
}

TEST_F(PlayerManagerTest, LoadReadsEveryStockAndDerivesElectricityFromTheHall)
{
    // Each key gets its own number, so two stocks read from each other's keys would show. The
    // fourteen stocks run from 11 to 24 in the order in which they are collected below.
    const std::map<std::string, int> saved = {
        {"coin", 11},  {"wood", 12}, {"woodboard", 13}, {"food", 14}, {"happy", 15},   {"electricUse", 16},
        {"people", 17}, {"peopleuse", 18}, {"stone", 19}, {"gold", 20}, {"ruby", 21}, {"diamond", 22},
        {"oil", 23},   {"bolt", 24}, {"CityHall", 5}, {"ManagerManager", 3}};
    // The save is written in setup and not after load, because the stocks are read while the scene
    // comes up.
    load([&](PlayerManager& p) {
        for (const auto& [k, v] : saved) eng::SaveFile::save<int>(k, v);
        p.listManager = {manager(4, "Ann"), manager(9, "Bo")};
    });
    const std::vector<int> got = {PlayerManager::coin,   PlayerManager::wood,        PlayerManager::woodboard,
                                  PlayerManager::food,   PlayerManager::happy,       PlayerManager::electricUse,
                                  PlayerManager::people, PlayerManager::peopleuse,   PlayerManager::stone,
                                  PlayerManager::gold,   PlayerManager::ruby,        PlayerManager::diamond,
                                  PlayerManager::oil,    PlayerManager::bolt};
    EXPECT_EQ(got, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(PlayerManager::hallLevel, 5);
    // Hall level 5 gives 5 x 10 = 50; no key for electricity is saved here.
    EXPECT_EQ(PlayerManager::electric, 50);
    // Every manager record reads the one shared key.
    EXPECT_EQ(pm->listManager[0].level, 3);
    EXPECT_EQ(pm->listManager[1].level, 3);
}

// A well-signed save with figures no play makes: a stock below 0 reads as 0, a hall level
// outside the hall's levels is brought within them before electricity is derived from it.
TEST_F(PlayerManagerTest, ADamagedSaveLoadsNoNegativeStockAndNoHallBeyondItsLevels)
{
    // One key with its damaged figure, the static it is loaded into and what that static must hold
    // afterwards.
    struct Case {
        const char* key;
        int saved;
        int* stat;
        int expected;
    };
    // Stocks are bounded from below only: INT_MAX diamonds load unchanged. The hall level is
    // bounded on both sides, so INT_MIN gives 1 and INT_MAX gives the highest level.
    const Case cases[] = {
        {"coin", -5, &PlayerManager::coin, 0},
        {"food", INT_MIN, &PlayerManager::food, 0},
        {"electricUse", -1, &PlayerManager::electricUse, 0},
        {"peopleuse", -30, &PlayerManager::peopleuse, 0},
        {"diamond", INT_MAX, &PlayerManager::diamond, INT_MAX},
        {"CityHall", INT_MAX, &PlayerManager::hallLevel, PlayerManager::kHighestHallLevel},
        {"CityHall", INT_MIN, &PlayerManager::hallLevel, 1},
    };
    // Each case gets a fresh host, and the keys of all cases are deleted first, so just one
    // damaged figure is in the save at a time. The statics are reset too, or a value left by the
    // last case could pass for a loaded one.
    for (const Case& c : cases) {
        host.shutdown();
        host.restart();
        for (const Case& other : cases) eng::SaveFile::deleteKey(other.key);
        economytest::resetPlayerStatics();
        load([&](PlayerManager&) { eng::SaveFile::save<int>(c.key, c.saved); });
        EXPECT_EQ(*c.stat, c.expected) << c.key << " " << c.saved;
        // Checks the order of the two steps: electricity taken from a hall level of INT_MAX before
        // it was bounded would overflow. Cases that leave the hall alone have level 1 and so 10.
        EXPECT_EQ(PlayerManager::electric, 10 * PlayerManager::hallLevel) << c.key;
    }
}

TEST_F(PlayerManagerTest, PauseAndQuitWriteTheFourteenStocksAndResumeWritesNothing)
{
    load();
    // The order matters twice: entry i here belongs to entry i of the statics below, and the same
    // list is compared with the order of the writes.
    const std::vector<std::string> keys = {"coin",  "wood", "food", "woodboard", "happy",   "peopleuse", "people",
                                           "electricUse", "stone", "gold", "ruby", "diamond", "oil", "bolt"};
    std::vector<int*> statics = {&PlayerManager::coin,      &PlayerManager::wood,   &PlayerManager::food,
                                 &PlayerManager::woodboard, &PlayerManager::happy,  &PlayerManager::peopleuse,
                                 &PlayerManager::people,    &PlayerManager::electricUse, &PlayerManager::stone,
                                 &PlayerManager::gold,      &PlayerManager::ruby,   &PlayerManager::diamond,
                                 &PlayerManager::oil,       &PlayerManager::bolt};
    // Gives every saved stock a different value: setAll(100) makes coin 100, wood 101 and so on up
    // to bolt 113.
    auto setAll = [&](int base) {
        for (std::size_t i = 0; i < statics.size(); ++i) *statics[i] = base + static_cast<int>(i);
        // These are not among the saved keys. They are changed as well, so that a write of one of
        // them would appear as an extra key.
        PlayerManager::worker = PlayerManager::workerAll = PlayerManager::car = PlayerManager::ship = 77;
        PlayerManager::iron = PlayerManager::electric = PlayerManager::hallLevel = 77;
    };
    // A missing key reads as -1, which no expected value equals. Comparing the whole key set also
    // catches anything written beyond the fourteen.
    auto expectSaved = [&](int base) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_EQ(save().getInt(keys[i], -1), base + static_cast<int>(i)) << keys[i];
        const std::vector<std::string> all = save().keys();
        const std::set<std::string> written(all.begin(), all.end());
        EXPECT_EQ(written, std::set<std::string>(keys.begin(), keys.end()));
    };

    // Every write, in order, as the save file sees it.
    std::vector<std::string> order;
    // The observer is global and holds a reference to the local list, so it must be removed before
    // the test returns.
    eng::KeyValueStore::setWriteObserver([&](const std::string&, const std::string& key) { order.push_back(key); });

    // Empties the store, so the keys found later can only come from the pause.
    save().clear();
    setAll(100);
    host.pause(true);
    expectSaved(100);
    EXPECT_EQ(order, keys);

    order.clear();
    // The stocks differ from the saved ones before the resume, so a write at that point would turn
    // the saved 100s into 200s.
    setAll(200);
    host.pause(false);
    expectSaved(100);
    EXPECT_TRUE(order.empty());

    // Quitting saves the figures set during the pause, so bolt now reads 213, with the writes in
    // the same order.
    host.quit();
    expectSaved(200);
    EXPECT_EQ(order, keys);
    eng::KeyValueStore::setWriteObserver(nullptr);
}

TEST_F(PlayerManagerTest, ItemNamesRoundTripExactly)
{
    // The round trip also proves the names unique: if two items shared one, the look-up could
    // return only one of them and the other would fail.
    for (int v = 0; v < kGameItemCount; ++v) {
        const auto item = static_cast<G>(v);
        const std::string_view name = PlayerManager::gameItemName(item);
        ASSERT_FALSE(name.empty()) << v;
        EXPECT_EQ(PlayerManager::gameItemFromName(name), item) << name;
    }
    EXPECT_EQ(PlayerManager::gameItemName(G::worker), "worker");
    EXPECT_EQ(static_cast<int>(G::worker), 49);
    EXPECT_EQ(PlayerManager::gameItemName(G::iconCruieShipFactory), "iconCruieShipFactory");
    EXPECT_EQ(PlayerManager::gameItemName(G::iconCagoShipFactory), "iconCagoShipFactory");
    EXPECT_EQ(static_cast<int>(G::iconCagoShipFactory), 61);
    // The look-up minds case, so "Coin" is not coin. An empty name finds nothing, although it is
    // what a value outside the list is named.
    EXPECT_EQ(PlayerManager::gameItemFromName("Coin"), std::nullopt);
    EXPECT_EQ(PlayerManager::gameItemFromName(""), std::nullopt);
    // 62 is one past iconCagoShipFactory, and -1 lies below the first item; both must give an
    // empty name and not read outside the names.
    EXPECT_TRUE(PlayerManager::gameItemName(static_cast<G>(62)).empty());
    EXPECT_TRUE(PlayerManager::gameItemName(static_cast<G>(-1)).empty());
}

TEST_F(PlayerManagerTest, ItemValueIsTheStockThatPaysACost)
{
    // Stocks get 10, 20, 30 and so on in list order, so each answer points to one static. People
    // is paid from peopleuse (130) and electric from electricUse (140), not from the totals of the
    // same name.
    int n = 1;
    std::map<G, int> stock;
    for (auto [item, ref] : std::vector<std::pair<G, int*>>{
             {G::coin, &PlayerManager::coin},           {G::wood, &PlayerManager::wood},
             {G::food, &PlayerManager::food},           {G::iron, &PlayerManager::iron},
             {G::woodboard, &PlayerManager::woodboard}, {G::happy, &PlayerManager::happy},
             {G::stone, &PlayerManager::stone},         {G::gold, &PlayerManager::gold},
             {G::ruby, &PlayerManager::ruby},           {G::diamond, &PlayerManager::diamond},
             {G::oil, &PlayerManager::oil},             {G::bolt, &PlayerManager::bolt},
             {G::people, &PlayerManager::peopleuse},    {G::electric, &PlayerManager::electricUse}}) {
        *ref = n * 10;
        stock[item] = n * 10;
        ++n;
    }
    // Totals and counts that are shown but never pay anything.
    PlayerManager::people = 999;
    // 999 is no multiple of ten used above, so an answer taken from a total instead of the paying
    // stock stands out.
    PlayerManager::electric = 999;
    PlayerManager::worker = PlayerManager::workerAll = PlayerManager::car = PlayerManager::ship = 999;

    // Runs over the whole item list, so items that have no stock, worker among them, are checked
    // to give 0.
    for (int v = 0; v < kGameItemCount; ++v) {
        const auto item = static_cast<G>(v);
        const int expected = stock.count(item) ? stock[item] : 0;
        EXPECT_EQ(PlayerManager::getItemValueById(item), expected) << PlayerManager::gameItemName(item);
    }
}

TEST_F(PlayerManagerTest, ManagerAndCarLookUps)
{
    ScriptedRandom random;
    eng::Random::setSource(&random);
    eng::Template carA("carA", [](eng::Scene& s, eng::GameObject* parent) { return s.createObject("carA", parent); });
    eng::Template carB("carB", [](eng::Scene& s, eng::GameObject* parent) { return s.createObject("carB", parent); });
    // One record really has the id -1, and two share the id 3, to set up the look-ups below.
    load([&](PlayerManager& p) {
        p.listManager = {manager(-1, "minus one"), manager(3, "first"), manager(3, "second")};
    });

    // -1 finds nothing even though a record carries it. For the shared id the first record in list
    // order wins.
    EXPECT_EQ(PlayerManager::getManagerById(-1), nullptr);
    ASSERT_NE(PlayerManager::getManagerById(3), nullptr);
    EXPECT_EQ(PlayerManager::getManagerById(3)->name, "first");
    EXPECT_EQ(PlayerManager::getManagerById(8), nullptr);

    // No car template: nothing is drawn and nothing is returned.
    EXPECT_FALSE(PlayerManager::getRandomCar());
    EXPECT_TRUE(random.asked.empty());

    // With two templates the range asked for is 0 to 2, the upper end left out, so the scripted 1
    // picks the second.
    pm->listCar = {carA, carB};
    random.values = {1};
    EXPECT_EQ(PlayerManager::getRandomCar(), carB);
    EXPECT_EQ(random.asked.back(), std::make_pair(0, 2));
}

TEST_F(PlayerManagerTest, RandomRewardSwitchesItsDrawAtHallLevelEight)
{
    ScriptedRandom random;
    eng::Random::setSource(&random);
    struct Case {
        int hall;
        int r;
        G expected;
    };
    // The rows sit on the edges of each table. The same draw can mean different things: 4 is stone
    // at hall level 7 but woodboard at 8, and the diamond moves from 10 to 11. Coin takes the
    // rest, 19 to 25 in the first table and 12 to 14 in the second.
    const std::vector<Case> cases = {
        {7, 0, G::food},  {7, 4, G::stone},      {7, 9, G::ruby},      {7, 10, G::diamond}, {7, 11, G::wood},
        {7, 18, G::woodboard}, {7, 19, G::coin}, {7, 25, G::coin},     {1, 7, G::gold},
        {8, 0, G::food},  {8, 4, G::woodboard},  {8, 10, G::ruby},     {8, 11, G::diamond}, {8, 12, G::coin},
        {8, 14, G::coin}, {10, 8, G::gold},
    };
    for (const Case& c : cases) {
        PlayerManager::hallLevel = c.hall;
        random.values = {c.r};
        random.asked.clear();
        EXPECT_EQ(PlayerManager::getRandomReward(), c.expected) << "hall " << c.hall << " r " << c.r;
        // A reward costs exactly one draw; the assertion also guards the index on the next line.
        ASSERT_EQ(random.asked.size(), 1u);
        // The upper end is left out, so 26 allows draws up to 25 and 15 allows draws up to 14.
        EXPECT_EQ(random.asked[0], std::make_pair(0, c.hall <= 7 ? 26 : 15));
    }
}

TEST_F(PlayerManagerTest, RewardWeightsAndBuildingNames)
{
    const std::map<G, float> weights = {{G::coin, 250.0f},     {G::wood, 90.0f}, {G::food, 90.0f},
                                        {G::woodboard, 35.0f}, {G::stone, 15.0f}, {G::oil, 15.0f},
                                        {G::bolt, 15.0f},      {G::diamond, 0.2f}};
    // Items missing from the map, gold and ruby for instance, must get the common weight of 50.
    for (int v = 0; v < kGameItemCount; ++v) {
        const auto item = static_cast<G>(v);
        EXPECT_FLOAT_EQ(PlayerManager::getRewardValue(item), weights.count(item) ? weights.at(item) : 50.0f);
    }

    EXPECT_EQ(PlayerManager::getBuildingNameWordId(G::electric), WordIDs::Electric);
    // The item's own name is no guide to the word shown: iconsawhill is called a brick factory.
    EXPECT_EQ(PlayerManager::getBuildingNameWordId(G::iconsawhill), WordIDs::BrickFactory);
    EXPECT_EQ(PlayerManager::getBuildingNameWordId(G::worker), WordIDs::Builder);
    EXPECT_EQ(PlayerManager::getBuildingNameWordId(G::iconCagoShipFactory), WordIDs::CargoShipFactory);
    EXPECT_EQ(static_cast<int>(WordIDs::CargoShipFactory), 234);
    // Items without a word get the literal "name", so this needs no language table and can run
    // before one is loaded.
    for (G unnamed : {G::iconhotel, G::iconwonder2, G::coin, G::productbook})
        EXPECT_EQ(PlayerManager::getBuildingNameById(unnamed), "name");
    // The texts below come from the language table, so it has to be loaded first.
    eng::Localization::current().load(std::string(HALLSTEAD_DATA_DIR) + "/lang");
    EXPECT_EQ(PlayerManager::getBuildingNameById(G::iconbank), "Bank");
    EXPECT_EQ(PlayerManager::getBuildingNameById(G::electric), "Electric");
    for (int v = 0; v < kGameItemCount; ++v) {
        const auto item = static_cast<G>(v);
        // Items without a word are skipped; for the rest the word must exist in the loaded table.
        if (auto id = PlayerManager::getBuildingNameWordId(item)) {
            EXPECT_TRUE(eng::Localization::current().has(static_cast<int>(*id))) << PlayerManager::gameItemName(item);
        }
    }
}

TEST_F(PlayerManagerTest, MissionCountingResumesSevenSecondsAfterTheRoutineStarts)
{
    load();
    // The seven seconds count from here, not from the load. The two waits bracket them: 6.9 s is
    // too early, and 6.9 + 0.2 = 7.1 s is past the end.
    pm->startRoutine(pm->runActiveItemMisson());
    host.advance(6.9);
    EXPECT_FALSE(PlayerManager::activeItemMisson);
    host.advance(0.2);
    EXPECT_TRUE(PlayerManager::activeItemMisson);
}

} // namespace
