#include "economy/DialogSuperMarket_Item.h"

#include "economy/DialogSuperMarket.h"
#include "economy/DialogWidgets.h"
#include "economy/EconomyLinks.h"
#include "economy/ItemCanReload.h"
#include "economy/MissonPanel.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/Localization.h"
#include "platform/Math.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

std::string label(WordIDs id) { return eng::Localization::current().text(id) + ": "; }

} // namespace

// ---- rules ----------------------------------------------------------------------------------

int DialogSuperMarket_Item::rewardFor(PlayerManager::GameItem item, int units, int productReward, float techPercent)
{
    // Single precision as the table is written; a damaged order's size saturates the sum
    // rather than wrapping, and a reward never takes a stock down.
    const float made = static_cast<float>(static_cast<std::int64_t>(units) * productReward);
    const float r = std::nearbyint(PlayerManager::getRewardValue(item) * made);
    return std::max(0, eng::toIntSaturated(static_cast<double>(r + std::nearbyint(techPercent * r / 100.0f))));
}

float DialogSuperMarket_Item::timePerUnit(int timeNeed, float techPercent)
{
    const float need = static_cast<float>(timeNeed);
    return need - techPercent * need / 100.0f;
}

PlayerManager::GameItem DialogSuperMarket_Item::savedReward(const std::string& slot)
{
    // A damaged save file must not name an item past the list of item pictures.
    return static_cast<PlayerManager::GameItem>(
        eng::SaveFile::load(rewandKey(slot), static_cast<int>(PlayerManager::GameItem::coin), 0, kGameItemCount - 1));
}

float DialogSuperMarket_Item::techValue(int row)
{
    const PlayerManager* player = PlayerManager::instane.get();
    if (!player || row < 0 || row >= static_cast<int>(player->listTechUpgrade.size())) return 0.0f;
    return player->listTechUpgrade[static_cast<std::size_t>(row)].getCurrentValue();
}

// ---- setting up -----------------------------------------------------------------------------

void DialogSuperMarket_Item::setup(const std::string& slot, const PlayerManager::ProductBean& product)
{
    gameItemRewand = savedReward(slot);
    ProductNumber = eng::SaveFile::load(productNumberKey(slot), kDefaultProductNumber, 1, kMostUnits);
    producKey = slot;
    productBean = product;

    eng::GameObject* cellParent = grid.get();
    if (cellParent && itemPrelab) {
        for (const BuildingBean::Items& ingredient : product.listItem) {
            eng::GameObject* go = scene().instantiate(itemPrelab, cellParent);
            ItemCanReload* cell = go ? go->getComponent<ItemCanReload>() : nullptr;
            if (!cell) continue;
            cell->setup(ingredient.item, ingredient.number, ProductNumber);
            // Later refreshes keep the text on one line.
            cell->skipSubText = true;
        }
    }
    if (eng::Image* image = productIcon.get()) image->setSprite(DialogWidgets::itemSprite(product.product));
    if (eng::Text* text = productNum.get()) text->setText(std::to_string(ProductNumber));
    if (eng::Text* text = productName.get()) text->setText(PlayerManager::getProductName(product));
    if (eng::Image* image = rewardIcon.get()) image->setSprite(DialogWidgets::itemSprite(gameItemRewand));

    computeRewardAndTime();
    checkKeyTimeExited();
    if (keyTimeExisted)
        for (ItemCanReload* cell : cells()) cell->setUpdateAble(false);
    showState();
    showProgress();
    setUp_ = true;
}

void DialogSuperMarket_Item::computeRewardAndTime()
{
    numberRewand = rewardFor(gameItemRewand, ProductNumber, productBean.reward, techValue(kRewardTechRow));
    if (eng::Text* text = rewardNum.get()) text->setText("+" + std::to_string(numberRewand));
    needTimePerItem = timePerUnit(productBean.timeNeed, techValue(kTimeTechRow));
    travelTime_TotalFull = eng::TimeSpan::fromSeconds(needTimePerItem * static_cast<float>(ProductNumber));
}

void DialogSuperMarket_Item::checkKeyTimeExited()
{
    const std::string key = timeKey(producKey);
    keyTimeExisted = eng::SaveFile::keyExists(key);
    if (!keyTimeExisted) return;
    const eng::DateTime now = eng::DateTime::now();
    travelTime_Total = eng::SaveFile::load(key, now) - now;
}

std::vector<ItemCanReload*> DialogSuperMarket_Item::cells() const
{
    const eng::GameObject* cellParent = grid.get();
    return cellParent ? cellParent->getComponentsInChildren<ItemCanReload>(true) : std::vector<ItemCanReload*>{};
}

void DialogSuperMarket_Item::showState()
{
    const bool complete = isComplete();
    if (eng::GameObject* shine = uIShiny.get()) shine->setActive(keyTimeExisted && !complete);
    if (eng::GameObject* start = btnStart.get()) start->setActive(!keyTimeExisted);
    if (eng::GameObject* claim = btnClaim.get()) claim->setActive(complete);
    eng::Text* text = timeTxt.get();
    if (!text) return;
    if (!keyTimeExisted)
        text->setText(label(WordIDs::Timeneedtocomplete) + DialogSuperMarket::durationText(travelTime_TotalFull, false));
    else if (complete)
        text->setText(eng::Localization::current().text(WordIDs::OrderComplete));
    else
        text->setText(label(WordIDs::Completein) + DialogSuperMarket::durationText(travelTime_Total, false));
}

void DialogSuperMarket_Item::showProgress()
{
    eng::Text* text = productNum.get();
    if (!text || !keyTimeExisted) return;
    const std::string units = std::to_string(ProductNumber);
    if (isComplete() || needTimePerItem <= 0.0f) {
        text->setText(units + "/" + units);
        return;
    }
    const double made = (travelTime_TotalFull - travelTime_Total).totalSeconds() / needTimePerItem;
    // A tech bought while the order runs shortens the whole it is measured against.
    const double shown = std::clamp(std::round(made), 0.0, static_cast<double>(ProductNumber));
    text->setText(std::to_string(static_cast<long long>(shown)) + "/" + units);
}

// Shown again: whether it started meanwhile, and the reward and duration with the tech of now.
void DialogSuperMarket_Item::onEnable()
{
    if (!setUp_) return;
    // In the language picked since the row was made.
    if (eng::Text* text = productName.get()) text->setText(PlayerManager::getProductName(productBean));
    checkKeyTimeExited();
    computeRewardAndTime();
    showState();
    showProgress();
}

void DialogSuperMarket_Item::onApplicationPause(bool)
{
    if (setUp_) checkKeyTimeExited();
}

// ---- the order's run ------------------------------------------------------------------------

void DialogSuperMarket_Item::onStartClick()
{
    if (keyTimeExisted || leaving_) return;
    const std::vector<ItemCanReload*> list = cells();
    // The stocks as they stand now, not as the cells last showed them: a stock spent within
    // the cells' last second (by the other order's start) must not pay a second time.
    for (ItemCanReload* cell : list) cell->refresh();
    for (const ItemCanReload* cell : list) {
        if (!cell->CheckOk()) {
            if (EconomyLinks::toast)
                EconomyLinks::toast(eng::Localization::current().text(WordIDs::Notenoughresource), EconomyLinks::kRed);
            return;
        }
    }
    for (ItemCanReload* cell : list) {
        cell->subResource(true);
        cell->setUpdateAble(false);
    }
    keyTimeExisted = true;
    travelTime_Total = travelTime_TotalFull;
    eng::SaveFile::save(timeKey(producKey), eng::DateTime::now() + travelTime_TotalFull);
    // The paid stocks reach the save file with the order's end, so an app killed before its
    // next pause neither refunds the ingredients nor keeps an unpaid order running.
    if (const PlayerManager* player = PlayerManager::instane.get()) player->save();
    if (eng::GameObject* shine = uIShiny.get()) shine->setActive(true);
    if (eng::GameObject* start = btnStart.get()) start->setActive(false);
    if (eng::GameObject* claim = btnClaim.get()) claim->setActive(false);
}

void DialogSuperMarket_Item::update()
{
    if (!keyTimeExisted) return;
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    time = static_cast<int>(std::floor(now)) + 1;
    if (travelTime_Total > eng::TimeSpan()) travelTime_Total = travelTime_Total - eng::TimeSpan::fromSeconds(1.0);
    showProgress();
    showState();
}

void DialogSuperMarket_Item::onClaimClick()
{
    if (!isComplete() || leaving_) return;
    eng::GameObject* from = rewardIcon ? rewardIcon->gameObject() : gameObject();
    if (EconomyLinks::effectAddItem)
        EconomyLinks::effectAddItem(from, gameItemRewand, numberRewand, UIControl::kDefaultIcons, false);
    eng::SaveFile::deleteKey(idKey(producKey));
    eng::SaveFile::deleteKey(timeKey(producKey));
    // The reward reaches the save file with the emptied slot (see the start's write).
    if (const PlayerManager* player = PlayerManager::instane.get()) player->save();
    keyTimeExisted = false;
    countForMission();
    scene().destroy(gameObject());
}

// The one place a claimed order reaches the missions: one, when the mission counts orders.
void DialogSuperMarket_Item::countForMission() { MissonPanel::countMarketOrder(gameObject()); }

void DialogSuperMarket_Item::checkRunning()
{
    if (keyTimeExisted || leaving_) return;
    eng::SaveFile::deleteKey(idKey(producKey));
    eng::SaveFile::deleteKey(timeKey(producKey));
    leaving_ = true;
    eng::Transform& t = transform();
    const eng::Ref<eng::GameObject> self = gameObject();
    eng::Tweens::moveX(t, t.position().x + kSlideDistance, kSlideSeconds)->onComplete([self] {
        if (eng::GameObject* go = self.get()) go->scene().destroy(go);
    });
}
