/*
 * Keeps two order slots in the save file and shows each held order as a row. Show hands over the
 * building and activates the dialog; each showing then goes through onShown, which either takes up
 * the saved renewal time or starts a first renewal. update counts down once a second and calls
 * reloadOrder at zero, which writes new orders to the empty slots, and fill builds the missing
 * rows from those saved keys. Since the keys hold the orders, rows can be rebuilt at a later
 * showing.
 */
#include "economy/DialogSuperMarket.h"

#include "foundation/DeviceOrientationManager.h"

#include "economy/DialogSuperMarket_Item.h"
#include "economy/DialogWidgets.h"
#include "economy/EconomyLinks.h"
#include "foundation/DialogHost.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/Ease.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr float kPopFrom = 0.9f;

std::string number(long long value, bool twoDigits)
{
    char buffer[24];
    // The 02 is a minimum width: 7 becomes 07, while 125 hours stays 125.
    std::snprintf(buffer, sizeof buffer, twoDigits ? "%02lld" : "%lld", value);
    return buffer;
}

bool anySlotHoldsOrder()
{
    for (const char* slot : DialogSuperMarket::kSlots)
        if (eng::SaveFile::keyExists(DialogSuperMarket_Item::idKey(slot))) return true;
    return false;
}

} // namespace

// ---- texts ----------------------------------------------------------------------------------

std::string DialogSuperMarket::durationText(eng::TimeSpan d, bool leadingZeros)
{
    // A countdown that has just run out reads as nothing left, never as a negative time.
    if (d < eng::TimeSpan()) d = eng::TimeSpan();
    const double total = d.totalSeconds();
    if (total < 60.0) return number(d.seconds(), leadingZeros) + "s";
    // 599 seconds gives 09m 59s with leading zeros and 9m 59s without.
    if (total < 3600.0) return number(d.minutes(), leadingZeros) + "m " + number(d.seconds(), leadingZeros) + "s";
    // Hours counted in full, past a day too.
    const long long hours = d.micros() / 3600000000LL;
    return number(hours, leadingZeros) + "h " + number(d.minutes(), leadingZeros) + "m";
}

std::string DialogSuperMarket::renewalText(eng::TimeSpan left)
{
    return eng::Localization::current().text(WordIDs::Newordercomingin) + ": " + durationText(left, true);
}

// ---- opening and closing --------------------------------------------------------------------

DialogSuperMarket* DialogSuperMarket::find()
{
    UIControl* hud = UIControl::instane.get();
    eng::GameObject* go = hud ? hud->gameObject()->find(kName) : nullptr;
    return go && !go->isDestroying() ? go->getComponent<DialogSuperMarket>() : nullptr;
}

void DialogSuperMarket::Show(BuildingBean& bean)
{
    if (!UIControl::instane) return;
    DialogSuperMarket* dialog = find();
    if (!dialog) dialog = DialogHost::open<DialogSuperMarket>(kName, kTemplatePath);
    if (!dialog) return;
    // The building is set before activation because activation can lead through onEnable to
    // onShown, where reloadOrder reads its level.
    dialog->buildingBean = &bean;
    // Above the HUD's buttons and the other dialogs while it shows.
    dialog->transform().setAsLastSibling();
    dialog->gameObject()->setActive(true);
}

void DialogSuperMarket::Hide()
{
    if (DialogSuperMarket* dialog = find()) dialog->gameObject()->setActive(false);
}

void DialogSuperMarket::onClose()
{
    Funstion::DialogClose();
    gameObject()->setActive(false);
}

// The first showing runs when the dialog starts (its record is set by then); later ones when
// it is shown again.
void DialogSuperMarket::start()
{
    started_ = true;
    onShown();
}

void DialogSuperMarket::onEnable()
{
    if (started_) onShown();
}

void DialogSuperMarket::onShown()
{
    if (eng::GameObject* panel = gameObject()->find("Panel")) {
        eng::Transform& t = panel->transform();
        // A pop-in left over from an earlier showing would go on writing the scale, so it is ended
        // before the new start size is set.
        eng::Tweens::kill(&t);
        // Back to the size the screen's shape gives the panel.
        const auto* layout = panel->getComponent<DeviceOrientationManager>();
        const float rest = layout ? layout->scaleForScreen() : 1.0f;
        t.setLocalScale({kPopFrom * rest, kPopFrom * rest, kPopFrom * rest});
        eng::Tweens::scale(t, rest, SettingLoad::durationAnimDialog)->setEase(eng::Ease::OutBack).setRealTime();
    }
    SettingLoad::isShowingDialogConfirm = true;

    if (eng::SaveFile::keyExists(kTimeNewComingKey)) {
        const eng::DateTime now = eng::DateTime::now();
        travelTime_Total = eng::SaveFile::load(kTimeNewComingKey, now) - now;
        // An overdue renewal with an order held gets 15 seconds more, saved so that reopening the
        // dialog does not start the wait anew. With both slots empty the total stays at or below
        // zero, and the next tick of update renews them.
        if (travelTime_Total <= eng::TimeSpan() && anySlotHoldsOrder()) {
            travelTime_Total = eng::TimeSpan::fromSeconds(kOverdueRenewalSeconds);
            eng::SaveFile::save(kTimeNewComingKey, now + travelTime_Total);
        }
        fillAll();
    } else {
        reloadOrder(0.0f);
    }
    if (eng::Text* text = timeNewComingTxt.get()) text->setText(renewalText(travelTime_Total));
}

// ---- the slots ------------------------------------------------------------------------------

std::optional<int> DialogSuperMarket::savedProductIndex(const std::string& slot)
{
    const std::string key = DialogSuperMarket_Item::idKey(slot);
    const PlayerManager* player = PlayerManager::instane.get();
    if (!eng::SaveFile::keyExists(key) || !player || player->listProduct.empty()) return std::nullopt;
    // A damaged save file must not index outside the catalogue.
    const int last = static_cast<int>(player->listProduct.size()) - 1;
    return eng::SaveFile::load(key, 0, 0, last);
}

DialogSuperMarket_Item* DialogSuperMarket::rowOf(const std::string& slot) const
{
    const eng::GameObject* rows = grid.get();
    if (!rows) return nullptr;
    for (const eng::Transform* child : rows->transform().children()) {
        const eng::GameObject* go = child->gameObject();
        if (go->isDestroying()) continue;
        DialogSuperMarket_Item* row = go->getComponent<DialogSuperMarket_Item>();
        // A row sliding away still carries its slot's name; passing over it lets fill add the
        // slot's new row meanwhile.
        if (row && !row->isLeaving() && row->producKey == slot) return row;
    }
    return nullptr;
}

void DialogSuperMarket::fill(const std::string& slot)
{
    eng::GameObject* rows = grid.get();
    // A slot that already has its row is left alone, which lets fillAll run at a showing and after
    // a renewal without doubling rows.
    if (!rows || !itemPrelab || rowOf(slot)) return;
    const std::optional<int> index = savedProductIndex(slot);
    if (!index) return;
    eng::GameObject* go = scene().instantiate(itemPrelab, rows);
    DialogSuperMarket_Item* row = go ? go->getComponent<DialogSuperMarket_Item>() : nullptr;
    if (!row) return;
    const auto at = std::find(kSlots.begin(), kSlots.end(), slot) - kSlots.begin();
    // A slot name outside kSlots gives at = 2, past both position tables, and no position is set.
    if (at < static_cast<long>(kSlotY.size())) {
        const auto i = static_cast<std::size_t>(at);
        eng::RectTransform::of(go)->setAnchoredPosition(DeviceOrientationManager::isScreenLandscape()
                                                            ? eng::Vec2{kSlotWideX[i], 0.0f}
                                                            : eng::Vec2{0.0f, kSlotY[i]});
    }
    // An index was returned, so savedProductIndex has already found the player and a catalogue
    // that is not empty, and has kept the index within it.
    row->setup(slot, PlayerManager::instane->listProduct[static_cast<std::size_t>(*index)]);
    if (eng::GameObject* empty = notorder.get()) empty->setActive(false);
}

void DialogSuperMarket::fillAll()
{
    for (const char* slot : kSlots) fill(slot);
}

eng::Routine DialogSuperMarket::fillAfter(float delay)
{
    co_await eng::waitSeconds(delay);
    fillAll();
}

void DialogSuperMarket::reloadOrder(float delay)
{
    // The rows are dealt with before the slot keys are looked up below, since a slot whose key
    // still exists keeps its order.
    if (eng::GameObject* rows = grid.get())
        for (eng::Transform* child : rows->transform().children())
            if (auto* row = child->gameObject()->getComponent<DialogSuperMarket_Item>()) row->checkRunning();

    // Restarting the countdown here also keeps update from renewing again on its next tick. It is
    // saved even when there is no player to draw orders for.
    travelTime_Total = eng::TimeSpan::fromSeconds(kRenewalSeconds);
    eng::SaveFile::save(kTimeNewComingKey, eng::DateTime::now() + travelTime_Total);

    const PlayerManager* player = PlayerManager::instane.get();
    const BuildingBean* bean = buildingBean.get();
    const int level = bean ? std::max(bean->level, 0) : 0;
    const int a = level / 5;
    for (const char* slot : kSlots) {
        if (!player || eng::SaveFile::keyExists(DialogSuperMarket_Item::idKey(slot))) continue;
        const PlayerManager::ProductBean* product = PlayerManager::getRandomProduct(level);
        if (!product) continue;
        // The product is saved as its position in listProduct, so the pointer from
        // getRandomProduct has to point into that same list.
        eng::SaveFile::save(DialogSuperMarket_Item::idKey(slot), static_cast<int>(product - player->listProduct.data()));
        eng::SaveFile::save(DialogSuperMarket_Item::rewandKey(slot), static_cast<int>(PlayerManager::getRandomReward()));
        // At level 12, a is 2 and n is drawn from 6 to 10; a product whose hard is 3 then asks for
        // n * 5, between 30 and 50.
        const int n = eng::Random::range(a + 4, a + 9);
        eng::SaveFile::save(DialogSuperMarket_Item::productNumberKey(slot), n * (a + product->hard));
    }

    if (delay <= 0.0f)
        fillAll();
    else
        startRoutine(fillAfter(delay));
}

// ---- the tick and the upgrade button --------------------------------------------------------

void DialogSuperMarket::update()
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    if (now < time) {
        // Nothing happens here before the next check.
        idleUpdateUntil(time);
        return;
    }
    // From 12.3 the next check is at 13, so ticks keep to whole seconds. A frame lasting several
    // seconds still takes one second off the total; the next showing sets it from the clock again.
    time = static_cast<int>(std::floor(now)) + 1;
    if (eng::GameObject* empty = notorder.get()) {
        const eng::GameObject* rows = grid.get();
        empty->setActive(!rows || DialogWidgets::liveChildCount(*rows) == 0);
    }
    travelTime_Total = travelTime_Total - eng::TimeSpan::fromSeconds(1.0);
    if (eng::Text* text = timeNewComingTxt.get()) text->setText(renewalText(travelTime_Total));
    // The text above was just written with the spent countdown; the fresh ten minutes appear one
    // tick later, as 09m 59s.
    if (travelTime_Total <= eng::TimeSpan()) reloadOrder(kRefillDelay);
}

void DialogSuperMarket::OnUpgradeClick()
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    if (eng::SaveFile::keyExists(bean->buildingTimeEndKey())) {
        if (EconomyLinks::toast) EconomyLinks::toast(eng::Localization::current().textOr(WordIDs::UpgradeRunning, kUpgradeRunningText), EconomyLinks::kRed);
        return;
    }
    // Closing comes first because it takes away the location marker, which showLocation then sets
    // for this building. The dialog is hidden, not destroyed, so the rest of the method can still
    // run.
    onClose();
    if (EconomyLinks::showLocation) EconomyLinks::showLocation(bean->gameObject());
    Funstion::centerBuildingTarget(bean->transform());
    if (EconomyLinks::openUpgradeDialog) EconomyLinks::openUpgradeDialog(*bean);
}
