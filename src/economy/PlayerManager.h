// The scene singleton of the player's state: stocks, capacities, hall level and catalogues.
#pragma once

#include "economy/BuildingBean.h"
#include "economy/GameItem.h"
#include "foundation/WordIDs.h"

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BuildingManager;
class DialogBuilding;
class DialogUpgrade;
class DialogManager;

class PlayerManager : public eng::Component {
public:
    using GameItem = ::GameItem;

    // One tech upgrade: a bonus of one kind for one kind of building, bought level by level.
    class TechBean {
    public:
        // Every entry of cost is held (and charged) four times over; the level comes from the
        // save file, never below 0.
        TechBean(int id, int hl, PlayerManager::GameItem gameItem, WordIDs name, PlayerManager::GameItem gameItem2,
                 float startValue, std::vector<int> cost);

        // The bonus now: level times the step.
        float getCurrentValue() const;
        // Price of the next level, -1 at the last one.
        int CostByLevel() const;
        // One level more, saved at once.
        void addLevel();

        int Id() const { return id; }
        void setId(int v) { id = v; }
        WordIDs Name() const { return name; }
        void setName(WordIDs v) { name = v; }
        PlayerManager::GameItem GameItem() const { return gameItem; }
        void setGameItem(PlayerManager::GameItem v) { gameItem = v; }
        PlayerManager::GameItem GameItem2() const { return gameItem2; }
        void setGameItem2(PlayerManager::GameItem v) { gameItem2 = v; }
        const std::vector<int>& Cost() const { return cost; }
        void setCost(std::vector<int> v) { cost = std::move(v); }
        int Level() const { return level; }
        void setLevel(int v) { level = v; }
        bool IsMaxLevel() const { return isMaxLevel; }
        float StartValue() const { return startValue; }
        void setStartValue(float v) { startValue = v; }
        int Halllevel() const { return halllevel; }

        int id = 0;
        int halllevel = 0;
        WordIDs name{};
        PlayerManager::GameItem gameItem = PlayerManager::GameItem::coin;
        PlayerManager::GameItem gameItem2 = PlayerManager::GameItem::coin;
        std::vector<int> cost;
        int level = 0;
        bool isMaxLevel = false;
        float startValue = 0.0f;

        static std::string saveKey(int id);
        // The longest cost list has 25 levels; a saved level past this is damaged.
        static constexpr int kMostLevels = 1000;
    };

    // One market product that supermarket orders ask for.
    struct ProductBean {
        int id = 0;
        std::string name;
        int levelUnlockByMarket = 0;
        std::vector<BuildingBean::Items> listItem;
        PlayerManager::GameItem product = PlayerManager::GameItem::coin;
        int timeNeed = 0;
        int reward = 0;
        int hard = 0;
    };

    // One manager a building can hire; scene data.
    struct Manager {
        int id = 0;
        std::string name;
        int level = 0;
        PlayerManager::GameItem category = PlayerManager::GameItem::coin;
        eng::Template icon;
        eng::Template people;
    };

    inline static eng::Ref<PlayerManager> instane;
    inline static bool activeItemMisson = false;
    inline static int cityLevelSuper = 0;
    inline static int coin = 100;
    inline static int worker = 2;
    inline static int workerAll = 2;
    inline static int car = 0;
    inline static int ship = 0;
    inline static int wood = 0;
    inline static int food = 0;
    inline static int iron = 0;
    inline static int people = 0;
    inline static int peopleuse = 0;
    inline static int electric = 0;
    inline static int electricUse = 0;
    inline static int woodboard = 0;
    inline static int happy = 0;
    inline static int stone = 0;
    inline static int gold = 0;
    inline static int ruby = 0;
    inline static int diamond = 0;
    inline static int oil = 0;
    inline static int bolt = 0;
    inline static int hallLevel = 0;

    eng::Ref<BuildingManager> buildingManager;
    eng::Ref<DialogBuilding> dialogBuilding;
    eng::Ref<DialogUpgrade> dialogUpgrade;
    eng::Ref<DialogManager> dialogManager;
    std::vector<eng::Template> listCar;
    // One sprite per item, indexed by the item's value: every item icon comes from here.
    std::vector<eng::Sprite> ListGameItemSprite;
    std::vector<Manager> listManager;
    std::vector<ProductBean> listProduct;
    std::vector<TechBean> listTechUpgrade;

    // A market product's name in the player's language; the catalogue's own name for a
    // product the localization does not know.
    static std::string getProductName(const ProductBean& product);
    // The item's name exactly as the enumeration spells it (the "updateItemUI" payload);
    // empty for a value outside the enumeration.
    static std::string_view gameItemName(GameItem item);
    // The item of that exact name, none for any other text.
    static std::optional<GameItem> gameItemFromName(std::string_view name);

    // The stock that pays a cost or an input of the item; 0 for items that are no stock.
    static int getItemValueById(GameItem item);
    // The instance's manager record of that id; none for -1, an unknown id or no instance.
    static Manager* getManagerById(int id);
    // A car template drawn at random; an empty template when there is none.
    static eng::Template getRandomCar();
    // The localized name of a building kind; "name" for items without one.
    static std::string getBuildingNameById(GameItem item);
    // The text id of a building kind's name, none for items without one.
    static std::optional<WordIDs> getBuildingNameWordId(GameItem item);
    // The weight that sizes a reward of the item.
    static float getRewardValue(GameItem gameItem);
    // The reward kind of a new supermarket order; the mix changes from hall level 8.
    static GameItem getRandomReward();
    // A product the supermarket at that level may ask for; none when no product qualifies.
    static const ProductBean* getRandomProduct(int level);

    // Waits 7 s of game time, then lets resource gains count toward missions again.
    eng::Routine runActiveItemMisson();

    void initTechUpgrade();
    void initListProduct();
    // Writes the fourteen stocks.
    void save() const;

    // The city hall's highest level; the saved hall level is kept within 1 and it.
    static constexpr int kHighestHallLevel = 10;
    // The key under which every manager record's level is read.
    static constexpr std::string_view managerLevelKey = "ManagerManager";

protected:
    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

private:
    void load();
    void onClear(eng::GameObject* obj, std::string param, int param2);
};
