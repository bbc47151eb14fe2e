/*
 * Turns the time away into per-item amounts, shows them as rows and pays them on the claim. init
 * caps the time first, because the amounts are all multiplied by the whole minutes it leaves, and
 * then adds the rows. The claim pays through those rows, records the absence as paid, saves, and
 * starts a routine that closes the dialog a second later. The shared flag dialogOfflineShowing is
 * raised in start and lowered by that routine.
 */
#include "economy/DialogOffline.h"

#include "economy/BuildingManager.h"
#include "economy/DialogBoost.h"
#include "economy/DialogShop.h"
#include "economy/EconomyLinks.h"
#include "economy/ItemCanReload.h"
#include "economy/OfflineManager.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/DateTime.h"
#include "platform/Localization.h"
#include "platform/LocalizationFormat.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using Item = PlayerManager::GameItem;

// Long absences of busy towns overrun 32 bits: amounts stop at the largest stock.
int saturated(std::int64_t value)
{
    // The sums are made in 64 bits and clamped only here: 3,000,000,000 becomes 2,147,483,647
    // instead of wrapping to a negative amount.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int outputAt(const BuildingBean::BUnlock& row, std::size_t index)
{
    return index < row.listOutput.size() ? row.listOutput[index].number : 0;
}

// The bonus of a tech row, rounded to the nearest whole number with halves to even; 0 for a
// row the catalogue does not hold.
int techBonus(std::size_t id)
{
    const PlayerManager* player = PlayerManager::instane.get();
    if (!player || id >= player->listTechUpgrade.size()) return 0;
    return static_cast<int>(std::nearbyint(static_cast<double>(player->listTechUpgrade[id].getCurrentValue())));
}

BuildingManager* registry()
{
    const PlayerManager* player = PlayerManager::instane.get();
    return player ? player->buildingManager.get() : nullptr;
}

std::int64_t valuePerMinuse(std::string_view tag)
{
    const BuildingManager* buildings = registry();
    return buildings ? buildings->getValuePerMinuse(tag) : 0;
}

bool hudChildShown(const char* name)
{
    const UIControl* hud = UIControl::instane.get();
    const eng::GameObject* child = hud ? hud->gameObject()->find(name) : nullptr;
    return child && child->activeSelf();
}

// Positions in the player's tech list, whose current values are added to the mine's stone and gold
// per minute.
constexpr std::size_t kStoneTech = 23;
constexpr std::size_t kGoldTech = 24;

} // namespace

std::string DialogOffline::awayText(double secondsAway, double cappedSeconds)
{
    const eng::TimeSpan away = eng::TimeSpan::fromSeconds(secondsAway);
    // An absence of 754 seconds reads 12m 34s.
    if (cappedSeconds < 3600.0) return eng::LocalizationFormat::apply("{0:00}m {1:00}s", {away.minutes(), away.seconds()});
    // A day or more away shows its total hours, not the hours within the day.
    const auto hours = static_cast<int>(away.micros() / 3600000000LL);
    // 90,000 seconds away gives 25h 00m, where the hours within the day would give 01h.
    return eng::LocalizationFormat::apply("{0:00}h {1:00}m", {hours, away.minutes()});
}

void DialogOffline::offlineTimeUI()
{
    const eng::Localization& texts = eng::Localization::current();
    if (eng::Text* t = maxTimeTxt.get()) t->setText(texts.format(WordIDs::HoursLimit, {std::to_string(kLimitHours)}));
    maxTime = kLimitHours * 3600;
    if (eng::Slider* bar = slider.get()) bar->setRange(0.0f, static_cast<float>(maxTime));
    // The uncapped time is kept for the text only. After 40,000 seconds away the text says 11h
    // 06m, while the bar stands full at 36,000 and 600 minutes are paid.
    const double away = travelTime_Second;
    travelTime_Second = std::min(travelTime_Second, static_cast<double>(maxTime));
    totalMinues = static_cast<int>(travelTime_Second / 60.0);
    if (eng::Text* t = timeOfflineTxt.get())
        t->setText(texts.format(WordIDs::Youwereawayfor, {awayText(away, travelTime_Second)}));
    if (eng::Slider* bar = slider.get()) bar->setValue(static_cast<float>(travelTime_Second));
}

eng::GameObject* DialogOffline::addRow(Item item, int amount)
{
    eng::GameObject* parent = grid.get();
    // The null returned here matters later: add skips an item that has no row, so its amount is
    // not paid.
    if (!itemPrelab || !parent) return nullptr;
    eng::GameObject* row = scene().instantiate(itemPrelab, parent);
    if (auto* cell = row->getComponent<ItemCanReload>()) cell->setupstatic(item, amount);
    return row;
}

void DialogOffline::doubledRow(std::string_view tag, Item item, int& amount, eng::Ref<eng::GameObject>& row)
{
    // At 50 a minute over 90 minutes the amount is 2 * 50 * 90 = 9000. The factor is already in
    // the stored amount, before the claim applies its own.
    amount = saturated(kClaimTimes * valuePerMinuse(tag) * totalMinues);
    if (amount > 0) row = addRow(item, amount);
}

void DialogOffline::init()
{
    // Must run first: it sets totalMinues, which is 0 until then and would make every amount below
    // 0.
    offlineTimeUI();
    const std::int64_t m = totalMinues;

    std::int64_t coinPerCycle = 0;
    for (std::string_view tag : kCoinTags) coinPerCycle += valuePerMinuse(tag);
    coin = saturated(kClaimTimes * coinPerCycle * m);
    // The coin row is added even at 0, so an absence under a minute still shows one row; the other
    // items get a row only above 0.
    goItemCoin = addRow(Item::coin, coin);

    doubledRow("Farming", Item::food, food, goItemFood);
    doubledRow("Lumber", Item::wood, wood, goItemWood);
    doubledRow("SawHill", Item::woodboard, woodBoard, goItemWoodBoard);
    initMineRows();
    doubledRow("BoltFactory", Item::bolt, bolt, goItemBolt);
    // The oil pumps stand still while the player is away: oil stays 0 and has no row.
}

void DialogOffline::initMineRows()
{
    BuildingManager* buildings = registry();
    BuildingManager::BuildingTagsBean* mines = buildings ? buildings->getBuildingTagsBean("MineFactory") : nullptr;
    const BuildingBean* mine = mines ? mines->BuildingBean() : nullptr;
    // At level 0 or below the mine yields nothing, and its three amounts stay 0 without rows.
    if (!mine || mine->level <= 0) return;
    const BuildingBean::BUnlock* row = mine->currentRow();
    if (!row) return;
    const std::int64_t m = totalMinues;

    // An output of 4 with a tech bonus of 1 over 90 minutes makes 450 stone, which the doubling
    // below turns into 900.
    stone = saturated((static_cast<std::int64_t>(outputAt(*row, 0)) + techBonus(kStoneTech)) * m);
    if (stone > 0) {
        stone = saturated(static_cast<std::int64_t>(stone) * kClaimTimes);
        goItemStone = addRow(Item::stone, stone);
    }
    // Unlike stone, gold and diamonds are stored without the claim's factor.
    gold = saturated((static_cast<std::int64_t>(outputAt(*row, 1)) + techBonus(kGoldTech)) * m);
    // The product is divided last, so small outputs still count: 1 a minute over 95 minutes gives
    // 9 diamonds, and under 10 minutes gives none and no row.
    if (gold > 0) goItemGold = addRow(Item::gold, gold);
    // The mine yields no ruby. Its diamonds come from its third output, a tenth of them.
    diamond = saturated(static_cast<std::int64_t>(outputAt(*row, 2)) * m / kDiamondDivisor);
    if (diamond >= 1) goItemDiamond = addRow(Item::diamond, diamond);
}

void DialogOffline::start()
{
    OfflineManager::dialogOfflineShowing = true;
    if (eng::GameObject* second = btnX1.get()) second->setActive(false);
    // Hidden from here, the tech screen or the orders must not leave their modal flag behind:
    // the town answers taps again once this dialog closes.
    const bool heldByHidden = hudChildShown("DialogTechUpgrade") || hudChildShown("DialogSuperMarket");
    if (EconomyLinks::hideSuperMarket) EconomyLinks::hideSuperMarket();
    DialogShop::onCloseStatic();
    DialogBoost::onCloseStatic();
    if (EconomyLinks::hideTechUpgrade) EconomyLinks::hideTechUpgrade();
    if (heldByHidden) SettingLoad::isShowingDialogConfirm = false;
}

void DialogOffline::add(eng::GameObject* go, Item item, int value, int add)
{
    // Ruby and oil, which init leaves at 0 without a row, end here, as does any other item that
    // earned nothing.
    if (value <= 0 || !go) return;
    // The multiplication is done in 64 bits and clamped again, because a stored amount may already
    // be at the largest int.
    if (EconomyLinks::effectAddItem)
        EconomyLinks::effectAddItem(go, item, saturated(static_cast<std::int64_t>(value) * add),
                                    UIControl::kDefaultIcons, false);
    if (add == 2) EventManager::TriggerEvent(EventNames::EffectManager_TextCrit, go, "x2", static_cast<int>(item));
}

void DialogOffline::onX2()
{
    // The dialog stays up for a second after the claim, and this check keeps further presses in
    // that time from paying again.
    if (isTakeRevenus) return;
    add(goItemCoin.get(), Item::coin, coin, kClaimTimes);
    add(goItemFood.get(), Item::food, food, kClaimTimes);
    add(goItemWood.get(), Item::wood, wood, kClaimTimes);
    add(goItemWoodBoard.get(), Item::woodboard, woodBoard, kClaimTimes);
    add(goItemStone.get(), Item::stone, stone, kClaimTimes);
    add(goItemGold.get(), Item::gold, gold, kClaimTimes);
    add(goItemRuby.get(), Item::ruby, ruby, kClaimTimes);
    add(goItemDiamond.get(), Item::diamond, diamond, kClaimTimes);
    add(goItemOil.get(), Item::oil, oil, kClaimTimes);
    add(goItemBolt.get(), Item::bolt, bolt, kClaimTimes);
    // The saved moment of leaving goes in the same write as the earnings it paid, still in
    // the air: what is on disk is the offer or its payment, never neither.
    OfflineManager::offerPaid(awayOffered);
    if (const PlayerManager* player = PlayerManager::instane.get()) player->save();
    isTakeRevenus = true;
    startRoutine(closeAfterClaim());
}

eng::Routine DialogOffline::closeAfterClaim()
{
    co_await eng::waitSeconds(1.0);
    if (EconomyLinks::toast)
        EconomyLinks::toast(eng::Localization::current().text(WordIDs::Youhavereceivedx2offlineincome), kToastYellow);
    OfflineManager::dialogOfflineShowing = false;
    // Started on the player state because this dialog is destroyed on the next line and could not
    // carry the routine on.
    if (PlayerManager* player = PlayerManager::instane.get()) player->startRoutine(player->runActiveItemMisson());
    scene().destroy(gameObject());
}
