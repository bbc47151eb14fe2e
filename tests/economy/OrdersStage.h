// A small HUD scene for the supermarket's orders: bus, player state, camera, the HUD root with
// its counters, a supermarket record and the orders dialog as the game builds it; red toasts,
// upgrade-dialog openings and mission progress are recorded, and a scripted random source
// draws the orders.
#pragma once

#include "BoostShopStage.h"

#include "economy/DialogSuperMarket.h"
#include "economy/DialogSuperMarket_Item.h"
#include "economy/ItemCanReload.h"
#include "economy/SuperMarketHud.h"
#include "foundation/EventNames.h"

#include "platform/SaveFile.h"

#include <optional>
#include <string>
#include <vector>

namespace orderstest {

using PM = PlayerManager;
using GI = PlayerManager::GameItem;
inline const std::string kSlot1 = DialogSuperMarket::kSlots[0];
inline const std::string kSlot2 = DialogSuperMarket::kSlots[1];

// Counts the progress the bus carries to the current mission.
class MissionRecorder : public eng::Component {
public:
    int counted = 0;
    void onMisson(eng::GameObject*, std::string, int amount) { counted += amount; }

protected:
    void onEnable() override { EventManager::StartListening(EventNames::Misson, this, &MissionRecorder::onMisson); }
    void onDisable() override { EventManager::StopListening(EventNames::Misson, this, &MissionRecorder::onMisson); }
};

struct Stage {
    eng::TestHost host;
    boostshoptest::ScriptedRandom random;
    std::vector<std::string> redToasts;
    std::vector<std::string> upgradeOpened;
    BuildingBean* market = nullptr;
    MissionRecorder* missions = nullptr;

    Stage()
    {
        eng::Log::setStderr(false);
        eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
    }
    ~Stage()
    {
        eng::Random::setSource(nullptr);
        economytest::resetStatics();
    }

    // The hall level comes from the save file, as the player state loads it.
    void load(int marketLevel = 1, int hallLevel = 4)
    {
        economytest::resetStatics();
        HudBuilder::registerFoundationTemplates();
        SuperMarketHud::registerTemplates();
        eng::SaveFile::save<int>("CityHall", hallLevel);
        eng::Random::setSource(&random);
        host.load([this](eng::Scene& s) {
            economytest::addBus(s);
            s.createObject("PlayerManager")->addComponent<PlayerManager>();
            economytest::addMainCamera(s);
            eng::GameObject* hud = s.createObject("HUD");
            hud->addComponent<eng::Canvas>();
            HudBuilder::buildHud(s, hud);
            EconomyScene::buildHudCounters(s, hud);
            market = s.createObject("SuperMarket")->addComponent<BuildingBean>();
            market->idBuilding = "SuperMarket";
            market->iconBuilding = GI::iconsupermarket;
            missions = s.createObject("Missions")->addComponent<MissionRecorder>();
        });
        market->level = marketLevel;
        SuperMarketHud::link();
        EconomyLinks::toast = [this](const std::string& text, eng::Color colour) {
            if (colour.r == 1.0f && colour.g == 0.0f) redToasts.push_back(text);
        };
        EconomyLinks::openUpgradeDialog = [this](BuildingBean& b) { upgradeOpened.push_back(b.idBuilding); };
        host.frames(2);
    }
    void restart(int marketLevel = 1, int hallLevel = 4)
    {
        host.quit();
        host.shutdown();
        host.restart();
        eng::Presentation::install(host.engine(), {true, 540, 960, "test"});
        load(marketLevel, hallLevel);
    }

    // Opens the dialog as the supermarket's tap does; its first showing runs a frame later.
    void open()
    {
        ASSERT_TRUE(EconomyLinks::openSuperMarket);
        EconomyLinks::openSuperMarket(*market);
        host.frame();
    }
    DialogSuperMarket* dialog() { return DialogSuperMarket::find(); }
    bool shown() { return dialog() && dialog()->gameObject()->activeInHierarchy(); }
    DialogSuperMarket_Item* row(const std::string& slot) { return dialog() ? dialog()->rowOf(slot) : nullptr; }
    std::vector<ItemCanReload*> cellsOf(const std::string& slot)
    {
        DialogSuperMarket_Item* r = row(slot);
        return r ? r->grid->getComponentsInChildren<ItemCanReload>(true) : std::vector<ItemCanReload*>{};
    }
    // A press of a row's button as the player's tap would make it, then a frame.
    void press(eng::GameObject* go)
    {
        ASSERT_NE(go, nullptr);
        ASSERT_TRUE(go->activeInHierarchy()) << go->name() << " is hidden";
        go->getComponent<eng::Button>()->onClick().invoke();
        host.frame();
    }
    void pressStart(const std::string& slot) { press(row(slot)->btnStart.get()); }
    void pressClaim(const std::string& slot) { press(row(slot)->btnClaim.get()); }

    static void grant(GI item, int amount)
    {
        EventManager::TriggerEvent(EventNames::updateItemUI, nullptr, std::string(PM::gameItemName(item)), amount);
    }
    // An order written into a slot the way a renewal writes it; endsIn starts it.
    static void saveOrder(const std::string& slot, int productIndex, GI reward, int units,
                          std::optional<double> endsIn = std::nullopt)
    {
        eng::SaveFile::save(DialogSuperMarket_Item::idKey(slot), productIndex);
        eng::SaveFile::save(DialogSuperMarket_Item::rewandKey(slot), static_cast<int>(reward));
        eng::SaveFile::save(DialogSuperMarket_Item::productNumberKey(slot), units);
        if (endsIn) eng::SaveFile::save(DialogSuperMarket_Item::timeKey(slot), eng::DateTime::now().addSeconds(*endsIn));
    }
    // Every slot empty and no renewal saved, as on a first run.
    static void clearOrders()
    {
        for (const char* slot : DialogSuperMarket::kSlots)
            for (const std::string& key :
                 {DialogSuperMarket_Item::idKey(slot), DialogSuperMarket_Item::rewandKey(slot),
                  DialogSuperMarket_Item::productNumberKey(slot), DialogSuperMarket_Item::timeKey(slot)})
                eng::SaveFile::deleteKey(key);
        eng::SaveFile::deleteKey(DialogSuperMarket::kTimeNewComingKey);
    }
    // The next renewal this many seconds ahead.
    static void saveRenewalIn(double seconds)
    {
        eng::SaveFile::save(DialogSuperMarket::kTimeNewComingKey, eng::DateTime::now().addSeconds(seconds));
    }
    static double secondsUntilSaved(const std::string& key)
    {
        if (!eng::SaveFile::keyExists(key)) return -1e9;
        const eng::DateTime now = eng::DateTime::now();
        return (eng::SaveFile::load(key, now) - now).totalSeconds();
    }
    static std::string textOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : std::string("<none>"); }
};

} // namespace orderstest
