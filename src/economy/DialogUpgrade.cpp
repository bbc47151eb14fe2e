/*
 * Fills the upgrade dialog from one building's tables and turns a click on its button into a paid
 * construction. show() stores the building first, because the filling methods read it from
 * buildingBean, and starts a short guard during which the dialog cannot close. Output rows combine
 * the current level's numbers, the tech bonuses of PlayerManager and the difference to the next
 * level; rowText() colours them and showRowText() picks the plate from that colour. upgradeClick()
 * runs its checks before it spends anything, then pays through events, starts the construction,
 * saves and closes, at once or when the guard ends. A missing next price marks the highest level
 * throughout.
 */
#include "economy/DialogUpgrade.h"

#include "economy/BuildingUnlockControl.h"
#include "economy/DialogManager.h"
#include "economy/DialogWidgets.h"
#include "economy/EconomyLinks.h"
#include "economy/ItemCanReload.h"
#include "economy/Tutorial.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/UIControl.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using GI = PlayerManager::GameItem;

namespace {

// Pads to at least two digits and never cuts: 5 becomes "05", 120 stays "120", so long hour counts
// keep their digits.
std::string twoDigits(long long value)
{
    // 24 characters hold any long long, which needs at most 20 with its sign, plus the terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

} // namespace

// ---- tables ---------------------------------------------------------------------------------

std::optional<int> DialogUpgrade::bonusTechRow(GI item, GI kind)
{
    // The numbers are indexes into PlayerManager's listTechUpgrade, so reordering that list breaks
    // this table, techRowsOf() and skillTechRow() together. For iconhouse, coin gives row 2 and
    // timeProduct row 0, both also listed in techRowsOf().
    switch (item) {
    case GI::coin:
        switch (kind) {
        case GI::iconbank: return 7;
        case GI::iconhouse: return 2;
        case GI::iconhigh: return 5;
        case GI::iconcoffee: return 16;
        case GI::iconsupermarket: return 20;
        case GI::iconschool: return 17;
        case GI::iconhotel: return 18;
        case GI::iconSailboatFactory: return 27;
        case GI::iconTrawlerFactory: return 30;
        case GI::iconCruieShipFactory: return 33;
        case GI::iconCagoShipFactory: return 36;
        default: return std::nullopt;
        }
    // Wood, food and woodboard get a bonus in one kind's dialog each. A wood row shown for
    // iconsawhill keeps its table number, because row 12 belongs to iconwoodb.
    case GI::wood: return kind == GI::iconwoodb ? std::optional<int>(12) : std::nullopt;
    case GI::food: return kind == GI::iconfarm ? std::optional<int>(10) : std::nullopt;
    case GI::woodboard: return kind == GI::iconsawhill ? std::optional<int>(14) : std::nullopt;
    // Stone and gold ignore the kind, so a row of either takes the bonus whichever building is
    // shown.
    case GI::stone: return 23;
    case GI::gold: return 24;
    case GI::timeProduct:
        switch (kind) {
        case GI::iconhouse: return 0;
        case GI::iconfarm: return 9;
        case GI::iconhigh: return 3;
        case GI::iconwoodb: return 11;
        case GI::iconcoffee: return 15;
        case GI::iconsawhill: return 13;
        case GI::iconSailboatFactory: return 25;
        case GI::iconTrawlerFactory: return 28;
        case GI::iconCruieShipFactory: return 31;
        case GI::iconCagoShipFactory: return 34;
        default: return std::nullopt;
        }
    default: return std::nullopt;
    }
}

// Lists the rows for the tech count in show(). It is wider than the bonuses seen in the dialog:
// row 1 of iconhouse counts here, though neither bonusTechRow() nor skillTechRow() returns it. An
// unknown kind gives an empty list and so a count of 0.
std::vector<int> DialogUpgrade::techRowsOf(GI kind)
{
    switch (kind) {
    case GI::iconbank: return {6, 7, 8};
    case GI::iconhouse: return {0, 1, 2};
    case GI::iconfarm: return {9, 10};
    case GI::iconhigh: return {3, 4, 5};
    case GI::iconwoodb: return {11, 12};
    case GI::iconcoffee: return {15, 16};
    case GI::iconsupermarket: return {19, 20, 21, 22};
    case GI::iconsawhill: return {13, 14};
    case GI::iconminer: return {23, 24};
    case GI::iconschool: return {17};
    case GI::iconhotel: return {18};
    case GI::iconSailboatFactory: return {25, 26, 27};
    case GI::iconTrawlerFactory: return {28, 29, 30};
    case GI::iconCruieShipFactory: return {31, 32, 33};
    case GI::iconCagoShipFactory: return {34, 35, 36};
    default: return {};
    }
}

std::optional<int> DialogUpgrade::skillTechRow(GI kind)
{
    // A house's car lives its base time: its machine adds no vehicle-durability tech, so the
    // line shows no tech for the houses either.
    switch (kind) {
    case GI::iconbank: return 6;
    case GI::iconsupermarket: return 19;
    case GI::iconSailboatFactory: return 26;
    case GI::iconTrawlerFactory: return 29;
    case GI::iconCruieShipFactory: return 32;
    case GI::iconCagoShipFactory: return 35;
    default: return std::nullopt;
    }
}

// A missing player or a row outside the list gives 0, so callers can add or subtract the result
// without a check of their own.
float DialogUpgrade::techValue(int row)
{
    const PlayerManager* player = PlayerManager::instane.get();
    if (!player || row < 0 || row >= static_cast<int>(player->listTechUpgrade.size())) return 0.0f;
    return player->listTechUpgrade[static_cast<std::size_t>(row)].getCurrentValue();
}

// Same bounds as techValue(), but it returns the level reached instead of the bonus that level
// gives.
int DialogUpgrade::techLevel(int row)
{
    const PlayerManager* player = PlayerManager::instane.get();
    if (!player || row < 0 || row >= static_cast<int>(player->listTechUpgrade.size())) return 0;
    return player->listTechUpgrade[static_cast<std::size_t>(row)].level;
}

// ---- texts ----------------------------------------------------------------------------------

float DialogUpgrade::roundTwoDecimals(float value)
{
    // A half goes to the even neighbour under the default rounding mode: 0.125 scales to 12.5 and
    // gives 0.12, while 0.375 scales to 37.5 and gives 0.38.
    const float scaled = value * 100.0f;
    return std::nearbyint(scaled) / 100.0f;
}

std::string DialogUpgrade::timeText(int seconds)
{
    // Negative times count as 0 and show "00:00". 3725 seconds give 1 hour, 62 % 60 = 2 minutes
    // and 5 seconds, so "01:02:05"; 3599 stays below the hour and gives "59:59".
    const long long t = std::max(seconds, 0);
    const long long minutes = t / 60 % 60;
    const long long secs = t % 60;
    if (t >= 3600) return twoDigits(t / 3600) + ":" + twoDigits(minutes) + ":" + twoDigits(secs);
    return twoDigits(minutes) + ":" + twoDigits(secs);
}

std::string DialogUpgrade::rowText(float amount, float change)
{
    const std::string a = Funstion::formatGeneral(amount);
    const std::string c = Funstion::formatGeneral(change);
    // The plus is written here, while a negative change relies on the sign of its own number. A
    // drop is good news for a positive amount, such as a cycle time going from 10 to 8, and is
    // green. For an amount of zero or less, such as an input of -10 going to -15, it means more
    // consumption and is red. showRowText() searches for these exact colour names, so change both
    // places together.
    if (change > 0.0f) return a + " <color=green>+" + c + "</color>";
    if (change == 0.0f) return a;
    if (amount > 0.0f) return a + " <color=green>" + c + "</color>";
    return a + " <color=#ff7464>" + c + "</color>";
}

// ---- showing --------------------------------------------------------------------------------

BuildingUnlockControl* DialogUpgrade::controlOf(const BuildingBean& bean) const
{
    return bean.gameObject()->getComponent<BuildingUnlockControl>();
}

void DialogUpgrade::show(BuildingBean& bean)
{
    // Leaves before anything is touched, so a dialog already open for another building stays as it
    // is.
    if (bean.isConstructionRunning()) return;
    transform().setAsLastSibling();
    gameObject()->setActive(true);
    canClose = false;
    closePending_ = false;
    // A guard left over from an earlier opening would set canClose too soon for this one, so it is
    // stopped before the new one starts.
    if (guardRunning_) stopRoutine(guardRoutine_);
    guardRunning_ = true;
    guardRoutine_ = startRoutine(allowCloseAfter(kCloseGuardSeconds));
    buildingBean = &bean;

    audioClickStart();
    setupManager();
    if (eng::Image* image = icon.get()) image->setSprite(DialogWidgets::itemSprite(bean.icon));

    const eng::Localization& texts = eng::Localization::current();
    if (eng::Text* text = title.get()) {
        std::string line = texts.text(bean.nameOfBuildingID);
        // Level 0 means not built yet: the title then has no level, and the button says Build
        // instead of Upgrade.
        if (bean.level != 0) line += " " + texts.text(WordIDs::LV) + ". " + std::to_string(bean.level);
        text->setText(std::move(line));
    }
    if (eng::Text* text = buttonTxt.get()) text->setText(texts.text(bean.level == 0 ? WordIDs::Build : WordIDs::Upgrade));
    // At the highest level there is no next construction: no time, no button.
    const bool highest = bean.nextPrice() == nullptr;
    if (eng::Text* text = timeUpgradeTxt.get()) {
        text->gameObject()->setActive(!highest);
        const BuildingUnlockControl* control = controlOf(bean);
        // The time list is indexed by the current level, so entry 0 is the first construction and
        // entry 3 leads from level 3 to 4. Without a control or an entry the time is 0.
        const int seconds = control && bean.level >= 0 && bean.level < static_cast<int>(control->ListTime().size())
                                ? control->ListTime()[static_cast<std::size_t>(bean.level)]
                                : 0;
        text->setText(timeText(seconds));
    }
    if (eng::Text* text = decription.get()) text->setText(texts.text(bean.descriptionID));
    initSkill();
    if (eng::Text* text = outputTxt.get()) text->setText(texts.text(bean.outputTitleID));

    // The city hall's rows hold gains instead of running amounts, so they need their own filling
    // without a comparison to the next row.
    if (bean.idBuilding == "CityHall") {
        fillCityHall();
    } else {
        fillOutputs(bean);
    }
    if (eng::Text* text = techtxt.get()) {
        int sum = 0;
        // Adds up levels, not bonuses: an iconhouse with rows 0, 1 and 2 at levels 2, 1 and 0
        // shows 3.
        for (int row : techRowsOf(bean.iconBuilding)) sum += techLevel(row);
        text->setText(std::to_string(sum));
    }
    initPanelUpgrade();
}

eng::Routine DialogUpgrade::allowCloseAfter(double seconds)
{
    co_await eng::waitSeconds(seconds);
    // Both flags change together: closing is now allowed, and the next show() has no running guard
    // to stop.
    canClose = true;
    guardRunning_ = false;
}

void DialogUpgrade::audioClickStart()
{
    const BuildingBean* bean = buildingBean.get();
    if (!bean || !EconomyLinks::playSound) return;
    EconomyLinks::playSound(bean->audioClick.empty() ? std::string(kDefaultClickSound) : bean->audioClick);
}

void DialogUpgrade::setupManager()
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    ItemManager* row = itemManager.get();
    // A building that takes no manager hides the row and raises no manager event.
    if (bean->managerID == BuildingBean::kTakesNoManager) {
        if (row) row->gameObject()->setActive(false);
        return;
    }
    if (row) {
        // An unbuilt building hides the row but it is still set up, so its content matches the
        // building.
        row->gameObject()->setActive(bean->level > 0);
        row->setup(*bean, PlayerManager::getManagerById(bean->managerID), automaticPanel.get());
    }
    // Raised on every opening as well as after a pick in the manager dialog, so listeners must
    // cope with a manager that has not changed.
    EventManager::TriggerEvent(EventNames::buildingChangeManager(bean->idBuilding), gameObject(), "", 0);
}

void DialogUpgrade::onManagerClick()
{
    BuildingBean* bean = buildingBean.get();
    const PlayerManager* player = PlayerManager::instane.get();
    DialogManager* picker = player ? player->dialogManager.get() : nullptr;
    if (!bean || !picker) return;
    // The callback runs setupManager() again, which reads buildingBean at that moment instead of
    // keeping the building from the time of the click.
    picker->show(*bean, [this] { setupManager(); });
}

void DialogUpgrade::initSkill()
{
    const BuildingBean* bean = buildingBean.get();
    eng::Text* text = skilltxt.get();
    if (!bean || !text) return;
    // Plate and text go together: a building without a skill time would otherwise show an empty
    // plate or the previous building's line.
    if (eng::Image* plate = skillPlate.get()) plate->setEnabled(bean->levelOfSkill != 0);
    if (bean->levelOfSkill == 0) {
        text->setText("");
        return;
    }
    // The tech bonus is rounded to whole seconds before it is added: a base of 30 with a bonus of
    // 2.6 shows 33s.
    int seconds = bean->levelOfSkill;
    if (const std::optional<int> row = skillTechRow(bean->iconBuilding))
        seconds += static_cast<int>(std::nearbyint(techValue(*row)));
    text->setText(eng::Localization::current().text(bean->descriptionSkillID) + " <color=green>" +
                  std::to_string(seconds) + "s</color>");
}

// The tech bonus changes the amount but not the change, which stays the plain difference between
// two table levels. A cycle time of 12 with a bonus of 1.5 shows 10.5, because for time the bonus
// is taken off.
void DialogUpgrade::fill(GI item, float amount, eng::GameObject* panel, float change)
{
    const BuildingBean* bean = buildingBean.get();
    if (!panel || !itemPrelab) return;
    if (bean) {
        if (const std::optional<int> row = bonusTechRow(item, bean->iconBuilding)) {
            if (item == GI::timeProduct)
                amount = roundTwoDecimals(amount - techValue(*row));
            else
                amount += techValue(*row);
        }
    }
    // Removes the noise of float subtraction: 4.8 - 5 is not exactly -0.2 in single precision. A
    // difference that rounds to zero also makes rowText() leave the change out.
    change = roundTwoDecimals(change);
    eng::GameObject* go = scene().instantiate(itemPrelab, panel);
    if (!go) return;
    DialogWidgets::setChildSprite(*go, "icon", DialogWidgets::itemSprite(item));
    showRowText(*go, rowText(amount, change));
}

void DialogUpgrade::showRowText(eng::GameObject& row, const std::string& text)
{
    // The colour is read back from the markup, so the text alone decides the plate. The ink is set
    // for red and never set back, which works because both callers pass a row they have just
    // instantiated.
    DialogWidgets::setChildText(row, "txt", text);
    const bool red = text.find("#ff7464") != std::string::npos;
    const bool green = text.find("green") != std::string::npos;
    if (eng::GameObject* plate = row.find("plate"))
        if (auto* image = plate->getComponent<eng::Image>()) {
            image->setColor(red ? plateRed : plateGreen);
            image->setEnabled(red || green);
        }
    if (red)
        if (eng::GameObject* txt = row.find("txt"))
            if (auto* label = txt->getComponent<eng::Text>()) label->setColor(inkOnPlate);
}

void DialogUpgrade::fillOutputs(const BuildingBean& bean)
{
    eng::GameObject* panel = outputPanel.get();
    if (!panel) return;
    DialogWidgets::clearChildren(*panel);
    const auto& rows = bean.listUnlock;
    if (rows.empty()) return;
    const std::size_t level = static_cast<std::size_t>(std::max(bean.level, 0));
    // Levels beyond the table use its last row, and without a next row the changes are 0. With 5
    // rows, level 2 compares rows 2 and 3, while level 4 shows row 4 alone.
    const BuildingBean::BUnlock& current = rows[std::min(level, rows.size() - 1)];
    const BuildingBean::BUnlock* next = level + 1 < rows.size() ? &rows[level + 1] : nullptr;

    // Inputs are paired with the next level by position, so their order must stay the same from
    // level to level. An input the next level lacks shows no change.
    for (std::size_t i = 0; i < current.listInput.size(); ++i) {
        const BuildingBean::Items& input = current.listInput[i];
        float change = 0.0f;
        if (next && i < next->listInput.size())
            change = static_cast<float>(next->listInput[i].number - input.number);
        fill(input.item, static_cast<float>(input.number), panel, change);
    }
    // The arrow depends on the cycle time: a building with none gets neither, and its outputs
    // follow the inputs directly.
    if (current.timeProduct > 0.0f) {
        fill(GI::timeProduct, current.timeProduct, panel, next ? next->timeProduct - current.timeProduct : 0.0f);
        if (arrow) scene().instantiate(arrow, panel);
    }
    for (const BuildingBean::Items& output : current.listOutput) {
        float change = 0.0f;
        if (next) {
            // Outputs are paired by item, searching from the back, so of several entries for the
            // same item the last one counts. An item that first appears at the next level gets no
            // row yet.
            const auto same = std::find_if(next->listOutput.rbegin(), next->listOutput.rend(),
                                           [&](const BuildingBean::Items& o) { return o.item == output.item; });
            if (same != next->listOutput.rend()) change = static_cast<float>(same->number - output.number);
        }
        fill(output.item, static_cast<float>(output.number), panel, change);
    }
}

void DialogUpgrade::fillCityHall()
{
    const BuildingBean* bean = buildingBean.get();
    eng::GameObject* panel = outputPanel.get();
    if (!bean || !panel) return;
    DialogWidgets::clearChildren(*panel);
    const auto& rows = bean->listUnlock;
    if (rows.empty() || !itemPrelab) return;
    const std::size_t level = static_cast<std::size_t>(std::max(bean->level, 0));
    // Below the top the row is the next level's gain; at the top it is what the hall has, as
    // plain amounts like every kind's last level.
    const bool highest = bean->nextPrice() == nullptr;
    // These rows bypass fill(), so they carry no tech bonus. The text below the top level is
    // wholly green, which makes showRowText() put the light plate behind it.
    for (const BuildingBean::Items& output : rows[std::min(level, rows.size() - 1)].listOutput) {
        eng::GameObject* go = scene().instantiate(itemPrelab, panel);
        if (!go) continue;
        DialogWidgets::setChildSprite(*go, "icon", DialogWidgets::itemSprite(output.item));
        const std::string amount = std::to_string(output.number);
        showRowText(*go, highest ? amount : "<color=green>+" + amount + "</color>");
    }
}

// Works on parents: the cells' parent is the whole price area, and the parent of buttonTxt is the
// button. Moving either object in the hierarchy changes what gets hidden.
void DialogUpgrade::showPriceArea(bool shown)
{
    if (eng::GameObject* max = maxPanel.get()) max->setActive(!shown);
    if (eng::GameObject* cells = upgradePanel.get())
        if (eng::GameObject* area = cells->parent()) area->setActive(shown);
    // The button whose text is buttonTxt buys the next level: none at the top.
    if (eng::Text* text = buttonTxt.get())
        if (eng::GameObject* button = text->gameObject()->parent()) button->setActive(shown);
}

void DialogUpgrade::initPanelUpgrade()
{
    const BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    const BuildingBean::BUpgrade* price = bean->nextPrice();
    if (!price) {
        showPriceArea(false);
        return;
    }
    showPriceArea(true);
    eng::GameObject* cells = upgradePanel.get();
    if (!cells) return;
    DialogWidgets::clearChildren(*cells);
    bool first = true;
    for (const BuildingBean::Items& cost : price->listItem) {
        // A spacer goes before each cell but the first, so three costs give cell, space, cell,
        // space, cell with none at the ends.
        if (!first && space) scene().instantiate(space, cells);
        first = false;
        fillItemNeed(cost.item, cost.number);
    }
}

void DialogUpgrade::fillItemNeed(GI item, int amount)
{
    eng::GameObject* cells = upgradePanel.get();
    if (!cells || !itemUpgradePrelab) return;
    eng::GameObject* go = scene().instantiate(itemUpgradePrelab, cells);
    if (!go) return;
    if (auto* cell = go->getComponent<ItemCanReload>()) cell->setup(item, amount);
}

// ---- the button -----------------------------------------------------------------------------

void DialogUpgrade::onUpgradeClick() { lastClick_ = upgradeClick(); }

// The order of the checks decides which reason the player sees: a missing resource is reported
// before a missing builder. Each early return leaves stocks and construction untouched.
DialogUpgrade::ClickResult DialogUpgrade::upgradeClick()
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return ClickResult::NoBuilding;
    const BuildingBean::BUpgrade* price = bean->nextPrice();
    if (!price) {
        showPriceArea(false);
        return ClickResult::MaxLevel;
    }
    // A construction already paid for: a second click before the dialog has closed must not
    // pay again.
    BuildingUnlockControl* control = controlOf(*bean);
    if (bean->isConstructionRunning() || (control && control->buildingTimeUnlock))
        return ClickResult::UnderConstruction;
    if (!control) {
        eng::Log::warning("Building " + bean->idBuilding + " has no construction control");
        return ClickResult::NoBuilding;
    }
    // The stocks as they stand now, not as the cells last showed them: a stock spent within
    // the cells' last second must not be paid a second time. The cells show the same check.
    if (eng::GameObject* cells = upgradePanel.get())
        for (ItemCanReload* cell : cells->getComponentsInChildren<ItemCanReload>()) cell->refresh();
    for (const BuildingBean::Items& cost : price->listItem) {
        if (PlayerManager::getItemValueById(cost.item) < cost.number) {
            if (EconomyLinks::toast)
                EconomyLinks::toast(eng::Localization::current().text(WordIDs::Notenoughresource), EconomyLinks::kRed);
            return ClickResult::NotEnoughResource;
        }
    }
    // From kSilentBuilderHallLevel on the toast is left out, but the click is still refused and
    // reports NoBuilder.
    if (PlayerManager::worker <= 0) {
        if (PlayerManager::hallLevel < kSilentBuilderHallLevel && EconomyLinks::toast)
            EconomyLinks::toast(eng::Localization::current().text(WordIDs::NotEnoughBuilder), EconomyLinks::kRed);
        return ClickResult::NoBuilder;
    }
    // Must come before the payment, or the price would be spent on a construction without a time.
    // Level 3 needs at least four entries. The check is skipped while the tutorial runs.
    if (!Tutorial::isTutorialRunning && bean->level >= static_cast<int>(control->ListTime().size())) {
        eng::Log::warning("Building " + bean->idBuilding + " has no construction time for level " +
                          std::to_string(bean->level));
        return ClickResult::NoBuilding;
    }
    // The loop walks a copy, so it does not depend on the building's price list staying unchanged
    // while the events go out.
    const std::vector<BuildingBean::Items> costs = price->listItem;
    // Payment is one event per cost, with the item's name and the negated number: a cost of 50
    // goes out as -50.
    for (const BuildingBean::Items& cost : costs)
        EventManager::TriggerEvent(EventNames::updateItemUI, gameObject(),
                                   std::string(PlayerManager::gameItemName(cost.item)), -cost.number);
    if (EconomyLinks::playSound) EconomyLinks::playSound(kBuildSound);
    control->startBuilding();
    // The construction's times reach the save file at once; the stocks that paid for it go
    // with them, so an app killed before its next pause neither refunds the price nor keeps
    // the construction unpaid.
    if (PlayerManager* player = PlayerManager::instane.get()) player->save();
    // A click inside the guard still pays, but the dialog has to wait to close. closePending_
    // keeps one waiting routine from becoming several.
    if (canClose) {
        onClose();
    } else if (!closePending_) {
        closePending_ = true;
        startRoutine(closeWhenAllowed());
    }
    // An enabled DialogTutorial listens to this event and moves on one step, so it is raised only
    // after a paid construction, even if this dialog is still waiting to close.
    if (Tutorial::isTutorialRunning)
        EventManager::TriggerEvent(EventNames::DialogTutorialNext, gameObject(), "", 0);
    return ClickResult::Paid;
}

eng::Routine DialogUpgrade::closeWhenAllowed()
{
    // Waits for the flag that allowCloseAfter() sets, since onClose() does nothing before that.
    co_await eng::waitUntil([this] { return canClose; });
    closePending_ = false;
    onClose();
}

void DialogUpgrade::onClose()
{
    // Calls on a hidden dialog end here, so removeLocation() runs once per closing. During the
    // guard the request is dropped, not remembered; a caller that must close later uses
    // closeWhenAllowed().
    if (!gameObject()->activeSelf() || !canClose) return;
    closePending_ = false;
    if (UIControl* hud = UIControl::instane.get()) hud->removeLocation();
    gameObject()->setActive(false);
}

// The flag is ignored, so pausing and resuming both ask to close, and neither has an effect while
// the guard runs.
void DialogUpgrade::onApplicationPause(bool) { onClose(); }
