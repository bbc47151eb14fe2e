/*
 * Holds the player's stocks in static counters and builds the tech and product catalogues. On
 * awake the instance reads the save file: stocks first, then the hall level and the electric
 * figure derived from it, the managers' shared level, and last the tech upgrades, each of which
 * loads its own level; the products follow on start. Stock look-ups read the counters directly,
 * while those of managers, cars and products go through instane and give nothing without it. Pause
 * and quit write the stocks back, rewards in flight included; a tech level is saved the moment it
 * rises.
 */
#include "economy/PlayerManager.h"

#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "economy/ItemZone.h"
#include "foundation/ItemEffect.h"

#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Indexed by the item's numeric value, so the order here must follow the enumeration. A name left
// out would still compile: the later names would shift by one and the last entry would be empty.
constexpr std::array<std::string_view, kGameItemCount> kGameItemNames = {
    "coin",
    "wood",
    "food",
    "iron",
    "people",
    "water",
    "timeProduct",
    "numberMachine",
    "tech",
    "electric",
    "car",
    "hall",
    "woodboard",
    "happy",
    "iconbank",
    "iconhouse",
    "iconfarm",
    "iconhigh",
    "iconwoodb",
    "iconcoffee",
    "iconpark",
    "iconsupermarket",
    "iconsawhill",
    "stone",
    "gold",
    "ruby",
    "diamond",
    "iconpowerplant",
    "iconminer",
    "iconwonder",
    "iconschool",
    "productfoodcan",
    "productpizza",
    "productbook",
    "productshovel",
    "producthammer",
    "productcompass",
    "productluxurybag",
    "productluxurybox",
    "productsword",
    "productlimitedegg",
    "productpaper",
    "productnut",
    "productbolt",
    "productboxinggloves",
    "productgps",
    "productfoodshell",
    "productmagnetic",
    "marketorder",
    "worker",
    "iconwonder2",
    "iconhotel",
    "oil",
    "iconoilpumb",
    "bolt",
    "iconboltfactory",
    "booster",
    "ship",
    "iconSailboatFactory",
    "iconTrawlerFactory",
    "iconCruieShipFactory",
    "iconCagoShipFactory",
};

// Coin prices per level, as the tech table lists them; the rows hold four times each entry.
const std::vector<int> costA = {5000, 10000, 20000, 30000, 50000, 100000};
// Five rows share this list (1, 25, 26, 28 and 29), so a changed price moves all of them; a longer
// list also raises their highest level.
const std::vector<int> costB = {5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 55000, 60000,
    65000, 70000, 75000, 80000, 85000, 100000, 120000, 150000};
const std::vector<int> costC = {10000, 20000, 30000, 40000, 50000, 80000, 110000, 150000, 200000, 250000, 300000,
    350000, 400000, 450000, 500000};
const std::vector<int> costD = {10000, 20000, 40000, 60000, 100000, 200000};
const std::vector<int> costE = {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000, 110000,
    120000, 130000, 140000, 150000, 160000, 170000, 200000, 240000, 300000};
const std::vector<int> costF = {15000, 25000, 30000, 35000, 40000, 45000, 50000, 60000, 70000, 80000, 90000, 100000,
    120000, 140000, 160000, 180000, 200000, 230000, 260000, 300000, 340000, 380000, 420000, 500000, 600000};
const std::vector<int> costG = {25000, 50000, 75000, 100000, 130000, 160000, 200000, 300000, 400000, 500000};
const std::vector<int> costH = {10000, 20000, 30000, 50000, 80000, 120000, 200000, 300000, 400000, 500000};
const std::vector<int> costI = {50000, 100000, 200000, 300000, 400000, 500000};
const std::vector<int> costJ = {50000, 100000, 200000, 300000, 400000, 500000, 600000};
const std::vector<int> costK = {15000, 25000, 35000, 60000, 100000, 150000, 250000, 350000, 450000, 600000};
const std::vector<int> costL = {100000, 200000, 300000, 400000, 600000};
const std::vector<int> costM = {10000, 20000, 30000, 40000, 50000, 60000, 70000, 80000, 90000, 100000};
const std::vector<int> costN = {20000, 40000, 60000, 80000, 100000, 120000, 140000};
const std::vector<int> costO = {10000, 20000, 30000, 40000, 60000, 80000, 100000, 120000, 140000, 160000};
const std::vector<int> costP = {15000, 30000, 45000, 60000, 80000, 100000, 120000, 140000, 170000, 220000};
const std::vector<int> costQ = {10000, 20000, 30000, 40000, 60000, 80000, 100000, 120000, 140000, 160000, 180000,
    200000, 220000, 240000, 260000, 280000, 300000, 320000, 340000, 360000};
const std::vector<int> costR = {30000, 60000, 90000, 120000, 150000, 180000, 220000, 260000, 300000, 350000};
const std::vector<int> costS = {50000, 75000, 100000, 150000, 200000, 250000, 300000, 350000, 400000, 450000, 500000,
    550000, 600000, 650000, 700000, 750000, 800000, 900000, 1000000, 1200000};
const std::vector<int> costT = {100000, 200000, 300000, 400000, 500000, 600000, 700000, 800000, 900000, 1000000};
const std::vector<int> costU = {100000, 200000, 300000, 400000, 500000};
const std::vector<int> costV = {200000, 400000, 600000};
const std::vector<int> costW = {20000, 40000, 90000, 80000, 120000, 160000, 200000, 240000, 280000, 320000, 360000,
    400000, 440000, 480000, 520000, 260000, 600000, 640000, 680000, 720000};

// One line of the tech table. The cost is a pointer because rows share lists; id becomes part of
// the save key, and step is the bonus that one level adds.
struct TechRow {
    int id;
    int hallLevel;
    GameItem building;
    WordIDs name;
    GameItem effect;
    float step;
    const std::vector<int>* cost;
};

// The ids run from 0 to 36 in table order, and both matter: the id picks the saved level, while
// ProductionCycle::techValue picks a row by position. A new row belongs at the end, with the next
// id; a row put in between would shift the positions after it, and a renumbered one would read
// another upgrade's level.
const std::array<TechRow, 37> kTechTable = {{
    {0, 2, GameItem::iconhouse, WordIDs::TechBuildingTaxTime, GameItem::timeProduct, 0.5f, &costA},
    {1, 2, GameItem::iconhouse, WordIDs::TechVehicleTaxIncome, GameItem::car, 1.0f, &costB},
    {2, 2, GameItem::iconhouse, WordIDs::TechBuildingTaxIncome, GameItem::coin, 1.0f, &costC},
    {3, 3, GameItem::iconhigh, WordIDs::TechBuildingTaxTime, GameItem::timeProduct, 0.5f, &costD},
    {4, 3, GameItem::iconhigh, WordIDs::TechVehicleTaxIncome, GameItem::car, 1.0f, &costE},
    {5, 3, GameItem::iconhigh, WordIDs::TechBuildingTaxIncome, GameItem::coin, 1.0f, &costC},
    {6, 3, GameItem::iconbank, WordIDs::TechVehicleDurability, GameItem::car, 2.0f, &costE},
    {7, 3, GameItem::iconbank, WordIDs::TechBankTruckIncome, GameItem::coin, 2.0f, &costF},
    {8, 3, GameItem::iconbank, WordIDs::TechBankBoosterTimeReduced, GameItem::booster, 2.0f, &costG},
    {9, 4, GameItem::iconfarm, WordIDs::TechFoodProductionTime, GameItem::timeProduct, 0.1f, &costH},
    {10, 4, GameItem::iconfarm, WordIDs::TechProductionIncome, GameItem::food, 1.0f, &costI},
    {11, 4, GameItem::iconwoodb, WordIDs::TechWoodProductionTime, GameItem::timeProduct, 0.1f, &costH},
    {12, 4, GameItem::iconwoodb, WordIDs::TechProductionIncome, GameItem::wood, 1.0f, &costJ},
    {13, 5, GameItem::iconsawhill, WordIDs::TechWoodBoardProductionTime, GameItem::timeProduct, 0.1f, &costK},
    {14, 5, GameItem::iconsawhill, WordIDs::TechProductionIncome, GameItem::woodboard, 1.0f, &costL},
    {15, 5, GameItem::iconcoffee, WordIDs::TechHappyProductionTime, GameItem::timeProduct, 0.1f, &costM},
    {16, 5, GameItem::iconcoffee, WordIDs::TechHappyIncome, GameItem::happy, 1.0f, &costN},
    {17, 7, GameItem::iconschool, WordIDs::TechVehicleIncome, GameItem::coin, 2.0f, &costO},
    {18, 8, GameItem::iconhotel, WordIDs::TechBuildingIncome, GameItem::coin, 3.0f, &costP},
    {19, 6, GameItem::iconsupermarket, WordIDs::TechVehicleDurability, GameItem::car, 4.0f, &costQ},
    {20, 6, GameItem::iconsupermarket, WordIDs::TechTruckIncome, GameItem::coin, 8.0f, &costR},
    {21, 6, GameItem::iconsupermarket, WordIDs::TechOrderincome, GameItem::productbook, 5.0f, &costS},
    {22, 6, GameItem::iconsupermarket, WordIDs::TechOrderTime, GameItem::timeProduct, 5.0f, &costT},
    {23, 7, GameItem::iconminer, WordIDs::TechProductionIncome, GameItem::stone, 1.0f, &costU},
    {24, 7, GameItem::iconminer, WordIDs::TechProductionIncome, GameItem::gold, 1.0f, &costV},
    {25, 3, GameItem::iconSailboatFactory, WordIDs::TechShipProductionTime, GameItem::timeProduct, 0.1f, &costB},
    {26, 3, GameItem::iconSailboatFactory, WordIDs::TechShipDurability, GameItem::ship, 2.0f, &costB},
    {27, 3, GameItem::iconSailboatFactory, WordIDs::TechShipIncome, GameItem::coin, 2.0f, &costE},
    {28, 3, GameItem::iconTrawlerFactory, WordIDs::TechShipProductionTime, GameItem::timeProduct, 0.2f, &costB},
    {29, 3, GameItem::iconTrawlerFactory, WordIDs::TechShipDurability, GameItem::ship, 2.0f, &costB},
    {30, 3, GameItem::iconTrawlerFactory, WordIDs::TechShipIncome, GameItem::coin, 3.0f, &costE},
    {31, 5, GameItem::iconCruieShipFactory, WordIDs::TechShipProductionTime, GameItem::timeProduct, 0.2f, &costQ},
    {32, 5, GameItem::iconCruieShipFactory, WordIDs::TechShipDurability, GameItem::ship, 3.0f, &costQ},
    {33, 5, GameItem::iconCruieShipFactory, WordIDs::TechShipIncome, GameItem::coin, 5.0f, &costF},
    {34, 5, GameItem::iconCagoShipFactory, WordIDs::TechShipProductionTime, GameItem::timeProduct, 0.3f, &costQ},
    {35, 5, GameItem::iconCagoShipFactory, WordIDs::TechShipDurability, GameItem::ship, 3.0f, &costQ},
    {36, 5, GameItem::iconCagoShipFactory, WordIDs::TechShipIncome, GameItem::coin, 6.0f, &costW},
}};

// Ingredients are per unit; an order of n units needs n times each.
const std::vector<PlayerManager::ProductBean> kProductTable = {
    {0, "Food Can", 1, {{GameItem::food, 20}, {GameItem::wood, 10}, {GameItem::happy, 3}},
     GameItem::productfoodcan, 16, 1, 10},
    {1, "Pizza", 1, {{GameItem::food, 30}, {GameItem::happy, 5}}, GameItem::productpizza, 17, 1, 10},
    {2, "Paper", 2, {{GameItem::wood, 30}, {GameItem::happy, 5}}, GameItem::productpaper, 15, 1, 9},
    {3, "Book", 3, {{GameItem::wood, 50}, {GameItem::happy, 5}}, GameItem::productbook, 17, 1, 9},
    {4, "Boxing Gloves", 4, {{GameItem::wood, 60}, {GameItem::happy, 6}}, GameItem::productboxinggloves, 20, 2, 8},
    {5, "Nut", 5, {{GameItem::wood, 15}, {GameItem::stone, 10}, {GameItem::happy, 6}}, GameItem::productnut, 22, 2, 8},
    {6, "Bolt", 6, {{GameItem::woodboard, 18}, {GameItem::stone, 10}, {GameItem::happy, 7}},
     GameItem::productbolt, 22, 2, 8},
    {7, "GPS", 7, {{GameItem::wood, 60}, {GameItem::stone, 15}, {GameItem::happy, 8}}, GameItem::productgps, 22, 2, 7},
    {8, "Food Shell", 8, {{GameItem::food, 80}, {GameItem::wood, 20}, {GameItem::stone, 10}},
     GameItem::productfoodshell, 25, 3, 7},
    {9, "Shovel", 9, {{GameItem::wood, 50}, {GameItem::stone, 15}, {GameItem::happy, 8}},
     GameItem::productshovel, 30, 3, 7},
    {10, "Hammer", 11, {{GameItem::woodboard, 25}, {GameItem::stone, 20}, {GameItem::happy, 8}},
     GameItem::producthammer, 30, 3, 6},
    {11, "Compass", 13, {{GameItem::woodboard, 30}, {GameItem::stone, 15}, {GameItem::gold, 1}},
     GameItem::productcompass, 32, 4, 6},
    {12, "Magnetic", 15, {{GameItem::wood, 50}, {GameItem::stone, 50}, {GameItem::happy, 8}},
     GameItem::productmagnetic, 32, 4, 6},
    {13, "Luxury Bag", 17, {{GameItem::woodboard, 20}, {GameItem::stone, 20}, {GameItem::gold, 3}},
     GameItem::productluxurybag, 40, 5, 6},
    {14, "Luxury Box", 19, {{GameItem::woodboard, 45}, {GameItem::gold, 4}, {GameItem::ruby, 1}},
     GameItem::productluxurybox, 40, 5, 5},
    {15, "Sword", 21, {{GameItem::wood, 100}, {GameItem::gold, 4}, {GameItem::stone, 40}},
     GameItem::productsword, 50, 6, 5},
    {16, "Limited EGG", 23, {{GameItem::woodboard, 42}, {GameItem::gold, 5}, {GameItem::ruby, 5}},
     GameItem::productlimitedegg, 75, 7, 5},
};

} // namespace

// ---- TechBean ----

PlayerManager::TechBean::TechBean(int id, int hl, PlayerManager::GameItem gameItem, WordIDs name,
                                  PlayerManager::GameItem gameItem2, float startValue, std::vector<int> cost)
    : id(id), halllevel(hl), name(name), gameItem(gameItem), gameItem2(gameItem2), cost(std::move(cost)),
      startValue(startValue)
{
    // The row owns its copy of the list, so rows sharing a list, or a catalogue built twice,
    // never multiply a price more than once.
    for (int& c : this->cost) c *= 4;
    // A negative saved level would index before the cost list: it reads as 0. One above the
    // list stays as saved (no next price, not at the last level), up to a bound no table comes
    // near, so that every bonus built on it stays far inside 32 bits.
    level = eng::SaveFile::load(saveKey(id), 0, 0, kMostLevels);
    isMaxLevel = level == static_cast<int>(this->cost.size());
}

std::string PlayerManager::TechBean::saveKey(int id) { return "TechLv" + std::to_string(id); }

// Row 0 adds 0.5 a level, so level 3 gives 1.5; level 0 gives 0, no bonus.
float PlayerManager::TechBean::getCurrentValue() const { return static_cast<float>(level) * startValue; }

int PlayerManager::TechBean::CostByLevel() const
{
    // The level is the index of the next price. For row 0 at level 0 that is costA's 5000, held as
    // 20000; at level 6 no index is left. A level above the list gives -1 too, so callers must
    // test for -1 before they charge.
    if (level >= 0 && level < static_cast<int>(cost.size())) return cost[static_cast<std::size_t>(level)];
    return -1;
}

// No coins are taken and no limit is checked here: the caller must first have got a price from
// CostByLevel. The level is written at once because PlayerManager::save covers only the stocks.
void PlayerManager::TechBean::addLevel()
{
    ++level;
    eng::SaveFile::save<int>(saveKey(id), level);
    isMaxLevel = level == static_cast<int>(cost.size());
}

// ---- PlayerManager ----

std::string_view PlayerManager::gameItemName(GameItem item)
{
    const int v = static_cast<int>(item);
    // An enumeration can carry other numbers through a cast, so the range is checked before the
    // value is used as an index.
    if (v < 0 || v >= kGameItemCount) return {};
    return kGameItemNames[static_cast<std::size_t>(v)];
}

// The inverse of gameItemName, by linear search. The match is exact, case included:
// "iconSailboatFactory" is found, "iconsailboatfactory" is not.
std::optional<GameItem> PlayerManager::gameItemFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kGameItemNames.size(); ++i)
        if (kGameItemNames[i] == name) return static_cast<GameItem>(i);
    return std::nullopt;
}

int PlayerManager::getItemValueById(GameItem item)
{
    switch (item) {
    case GameItem::coin: return coin;
    case GameItem::wood: return wood;
    case GameItem::food: return food;
    case GameItem::iron: return iron;
    case GameItem::woodboard: return woodboard;
    case GameItem::happy: return happy;
    case GameItem::stone: return stone;
    case GameItem::gold: return gold;
    case GameItem::ruby: return ruby;
    case GameItem::diamond: return diamond;
    case GameItem::oil: return oil;
    case GameItem::bolt: return bolt;
    // people and electric answer with the peopleuse and electricUse figures, not with the counters
    // that bear their own names; save pairs them the same way.
    case GameItem::people: return peopleuse;
    case GameItem::electric: return electricUse;
    // car, ship and worker have counters but no case here, so they read as 0, and an input of them
    // other than 0 counts as short in ProductionCycle::firstShortInput.
    default: return 0;
    }
}

PlayerManager::Manager* PlayerManager::getManagerById(int id)
{
    if (id == -1) return nullptr;
    PlayerManager* pm = instane.get();
    if (!pm) return nullptr;
    // The first record with the id wins. The pointer leads into listManager, so it must not be
    // kept across a change to that list.
    for (Manager& m : pm->listManager)
        if (m.id == id) return &m;
    return nullptr;
}

eng::Template PlayerManager::getRandomCar()
{
    PlayerManager* pm = instane.get();
    if (!pm || pm->listCar.empty()) return {};
    // The draw indexes the list directly, so it relies on the upper bound of range being
    // exclusive: with three cars it gives 0, 1 or 2.
    const int r = eng::Random::range(0, static_cast<int>(pm->listCar.size()));
    return pm->listCar[static_cast<std::size_t>(r)];
}

// electric and worker are no building icons but have names here as well. A kind left out gives
// none, which getBuildingNameById turns into the text "name".
std::optional<WordIDs> PlayerManager::getBuildingNameWordId(GameItem item)
{
    switch (item) {
    case GameItem::electric: return WordIDs::Electric;
    case GameItem::iconbank: return WordIDs::Bank;
    case GameItem::iconhouse: return WordIDs::House;
    case GameItem::iconfarm: return WordIDs::Farming;
    case GameItem::iconhigh: return WordIDs::Highriseapartment;
    case GameItem::iconwoodb: return WordIDs::Forestry;
    case GameItem::iconcoffee: return WordIDs::Coffee;
    case GameItem::iconpark: return WordIDs::Park;
    case GameItem::iconsupermarket: return WordIDs::SuperMarket;
    case GameItem::iconsawhill: return WordIDs::BrickFactory;
    case GameItem::iconpowerplant: return WordIDs::PowerPlant;
    case GameItem::iconminer: return WordIDs::MinerFactory;
    case GameItem::iconwonder: return WordIDs::Wonders;
    case GameItem::iconschool: return WordIDs::School;
    case GameItem::worker: return WordIDs::Builder;
    case GameItem::iconoilpumb: return WordIDs::OilOutput;
    case GameItem::iconboltfactory: return WordIDs::BoltFactory;
    case GameItem::iconSailboatFactory: return WordIDs::SailboatFactory;
    case GameItem::iconTrawlerFactory: return WordIDs::TrawlerFactory;
    case GameItem::iconCruieShipFactory: return WordIDs::CruiseShipFactory;
    case GameItem::iconCagoShipFactory: return WordIDs::CargoShipFactory;
    default: return std::nullopt;
    }
}

std::string PlayerManager::getProductName(const ProductBean& product)
{
    constexpr int kFirst = static_cast<int>(WordIDs::ProductFoodCan);
    // The localized names must form one unbroken run of word ids in the order of the product ids:
    // id 3, the book, takes the fourth. A word id put inside the run without a product would shift
    // the names after it.
    constexpr int kCount = static_cast<int>(WordIDs::ProductLimitedEgg) - kFirst + 1;
    if (product.id < 0 || product.id >= kCount) return product.name;
    return eng::Localization::current().text(kFirst + product.id);
}

std::string PlayerManager::getBuildingNameById(GameItem item)
{
    if (const std::optional<WordIDs> id = getBuildingNameWordId(item)) return eng::Localization::current().text(*id);
    return "name";
}

float PlayerManager::getRewardValue(GameItem gameItem)
{
    switch (gameItem) {
    case GameItem::coin: return 250.0f;
    case GameItem::wood: return 90.0f;
    case GameItem::food: return 90.0f;
    case GameItem::woodboard: return 35.0f;
    case GameItem::stone: return 15.0f;
    case GameItem::oil: return 15.0f;
    case GameItem::bolt: return 15.0f;
    case GameItem::diamond: return 0.2f;
    default: return 50.0f;
    }
}

GameItem PlayerManager::getRandomReward()
{
    using G = GameItem;
    // Up to hall level 7 there are 26 draws over 19 slots; the repeats in the table are the
    // weights. Food, wood and woodboard get 4 draws each, stone 3, gold 2, ruby and diamond 1
    // each, and the 7 draws past the table give coin.
    if (hallLevel <= 7) {
        static constexpr std::array<G, 19> kEarly = {G::food,  G::food,  G::food,      G::food,      G::stone,
                                                     G::stone, G::stone, G::gold,      G::gold,      G::ruby,
                                                     G::diamond, G::wood, G::wood,     G::wood,      G::wood,
                                                     G::woodboard, G::woodboard, G::woodboard, G::woodboard};
        const int r = eng::Random::range(0, 26);
        if (r >= 0 && r < static_cast<int>(kEarly.size())) return kEarly[static_cast<std::size_t>(r)];
        return G::coin;
    }
    static constexpr std::array<G, 12> kLate = {G::food,  G::food,  G::wood, G::wood, G::woodboard, G::woodboard,
                                                G::stone, G::stone, G::gold, G::gold, G::ruby,      G::diamond};
    // From level 8 on, 15 draws over 12 slots leave 3 for coin, a fifth. Food, wood, woodboard,
    // stone and gold have 2 each, and ruby and diamond rise from 1 in 26 to 1 in 15.
    const int r = eng::Random::range(0, 15);
    if (r >= 0 && r < static_cast<int>(kLate.size())) return kLate[static_cast<std::size_t>(r)];
    return G::coin;
}

// Gathers the products open at this level and draws one with equal chances; hard plays no part.
// Level 5 opens six, from Food Can to Nut, and level 0 none, as the lowest unlock level is 1. The
// pointer leads into listProduct, so it must not be kept across an initListProduct call.
const PlayerManager::ProductBean* PlayerManager::getRandomProduct(int level)
{
    PlayerManager* pm = instane.get();
    if (!pm) return nullptr;
    std::vector<const ProductBean*> open;
    for (const ProductBean& p : pm->listProduct)
        if (p.levelUnlockByMarket <= level) open.push_back(&p);
    if (open.empty()) return nullptr;
    const int r = eng::Random::range(0, static_cast<int>(open.size()));
    return open[static_cast<std::size_t>(r)];
}

eng::Routine PlayerManager::runActiveItemMisson()
{
    // Nothing in this routine sets the flag back to false. Since it is static, it also outlasts
    // the instance that ran the routine.
    co_await eng::waitSeconds(7.0);
    activeItemMisson = true;
}

// Rebuilds the whole list. Each bean reads its level from the save file again, so bought levels
// survive, while changes made only through setters are lost. References into the old list go
// stale.
void PlayerManager::initTechUpgrade()
{
    listTechUpgrade.clear();
    listTechUpgrade.reserve(kTechTable.size());
    for (const TechRow& row : kTechTable)
        listTechUpgrade.emplace_back(row.id, row.hallLevel, row.building, row.name, row.effect, row.step, *row.cost);
}

// Replaces whatever the list held with the built-in table. Ids and positions agree there; the last
// three figures of a row are timeNeed, reward and hard, so Food Can has 16, 1 and 10.
void PlayerManager::initListProduct() { listProduct = kProductTable; }

void PlayerManager::awake()
{
    if (!instane) instane = this;
    load();
}

void PlayerManager::load()
{
    // A stock is never below 0: a damaged file's negative figure reads as 0 (and says so).
    const auto stock = [](const char* key, int def) { return eng::SaveFile::load(key, def, 0, INT32_MAX); };
    // A save file without these keys gives 2000 coins, 10 electricUse and 0 of the rest. The 100
    // coins set in the class hold just until this line. iron is not loaded and keeps its running
    // value.
    coin = stock("coin", 2000);
    wood = stock("wood", 0);
    woodboard = stock("woodboard", 0);
    food = stock("food", 0);
    happy = stock("happy", 0);
    electricUse = stock("electricUse", 10);
    people = stock("people", 0);
    peopleuse = stock("peopleuse", 0);
    stone = stock("stone", 0);
    gold = stock("gold", 0);
    ruby = stock("ruby", 0);
    diamond = stock("diamond", 0);
    oil = stock("oil", 0);
    bolt = stock("bolt", 0);

    // The city hall's own saved level is the hall level, kept within the hall's levels
    // before anything multiplies it.
    hallLevel = eng::SaveFile::load("CityHall", 1, 1, kHighestHallLevel);
    // Derived, not saved: hall level 1 gives 10, which matches the default electricUse, and level
    // 10 gives 100.
    electric = 10 * hallLevel;

    // One key serves every manager, so all records get the same level; the rest of each record is
    // scene data and stays untouched.
    const int managerLevel = eng::SaveFile::load(std::string(managerLevelKey), 0, 0, TechBean::kMostLevels);
    for (Manager& m : listManager) m.level = managerLevel;

    // Part of load, and so of awake: until it has run, ProductionCycle::techValue can only answer
    // 0, and a cycle time worked out then would lack its bonus.
    initTechUpgrade();
}

// The products come later than everything in load: before start has run, getRandomProduct can find
// an empty list and give none.
void PlayerManager::start() { initListProduct(); }

void PlayerManager::save() const
{
    // Rewards still flying count as credited: the stocks on disk then match any mark (a
    // claimed mission, order or spin) written with them.
    const auto write = [](const char* key, int stock, GameItem item) {
        // The sum goes to disk only; this method leaves the counter as it is. With 500 coins and
        // 50 in flight the file gets 550. Saturating keeps a huge stock from wrapping to a
        // negative one.
        eng::SaveFile::save<int>(key, ItemZone::addSaturated(stock, ItemEffect::carriedAmount(item)));
    };
    write("coin", coin, GameItem::coin);
    write("wood", wood, GameItem::wood);
    write("food", food, GameItem::food);
    write("woodboard", woodboard, GameItem::woodboard);
    write("happy", happy, GameItem::happy);
    // People in flight belong to peopleuse, the figure that getItemValueById reads for the item;
    // adding them to people below as well would count them twice.
    write("peopleuse", peopleuse, GameItem::people);
    eng::SaveFile::save<int>("people", people);
    write("electricUse", electricUse, GameItem::electric);
    write("stone", stone, GameItem::stone);
    write("gold", gold, GameItem::gold);
    write("ruby", ruby, GameItem::ruby);
    write("diamond", diamond, GameItem::diamond);
    write("oil", oil, GameItem::oil);
    write("bolt", bolt, GameItem::bolt);
}

// Rewards still flying to their counters are credited first, so the written stocks hold them.
void PlayerManager::onApplicationPause(bool paused)
{
    if (!paused) return;
    ItemEffect::creditCarriedRewards();
    save();
}

void PlayerManager::onApplicationQuit()
{
    // Does both steps itself, in the same order, so that nothing depends on a pause having come
    // first.
    ItemEffect::creditCarriedRewards();
    save();
}

// onDisable must name the same event, object and method, or the event would go on calling an
// instance that is switched off.
void PlayerManager::onEnable() { EventManager::StartListening(EventNames::Clear, this, &PlayerManager::onClear); }

void PlayerManager::onDisable() { EventManager::StopListening(EventNames::Clear, this, &PlayerManager::onClear); }

// "Clear" asks pooled effects to empty themselves; the player's state keeps everything.
void PlayerManager::onClear(eng::GameObject*, std::string, int) {}
