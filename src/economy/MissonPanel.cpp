/*
 * Runs one mission at a time: a fixed story sequence first, then endless random draws from a
 * second table. Progress arrives through the Misson event, is added to missonValue and marks the
 * panel done once the need is met. A tap then pays the reward and moves on to the next mission,
 * while a tap before that leads to the building that helps. Indexes and progress are kept in the
 * save file, and currentMission is shared, so the item counters can tell which gains to forward.
 */
#include "economy/MissonPanel.h"

#include "economy/BuildingManager.h"
#include "economy/EconomyLinks.h"
#include "economy/OfflineManager.h"
#include "economy/Tutorial.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/Funstion.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/Button.h"
#include "platform/Localization.h"
#include "platform/Random.h"
#include "platform/SaveFile.h"
#include "platform/Tweens.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

using G = PlayerManager::GameItem;
using W = WordIDs;

// A title: up to three words, with an optional number standing after the first `numberAfter`.
struct Title {
    std::array<W, 3> words{};
    int count = 0;
    int number = 0;
    // -1 matches no word index, so a title without a number never prints one.
    int numberAfter = -1;
};

constexpr Title say(W a) { return {{a}, 1}; }
constexpr Title say(W a, W b) { return {{a, b}, 2}; }
// "Build 2 House"
constexpr Title sayCount(W a, int n, W b) { return {{a, b}, 2, n, 1}; }
// "Upgrade House 2 times"
constexpr Title sayTimes(W a, W b, int n) { return {{a, b, W::times}, 3, n, 2}; }

// A table row in language-neutral form; beanOf turns it into the mission that is shown. Item is
// what events are compared with, need the amount to reach, and reward with amount what is paid.
struct Row {
    Title title;
    G item;
    int need;
    G reward;
    int amount;
};

// The save file stores a position in this table, so inserting, removing or moving rows shifts
// players to a different mission. The size is fixed by kStoryCount: too few rows still compile and
// leave blank missions at the end.
constexpr std::array<Row, MissonPanel::kStoryCount> kStory = {{
    {say(W::Build, W::SailboatFactory), G::iconSailboatFactory, 1, G::coin, 2000},
    {say(W::Build, W::Forestry), G::iconwoodb, 1, G::wood, 1000},
    {say(W::Build, W::TrawlerFactory), G::iconTrawlerFactory, 1, G::coin, 2000},
    {say(W::Build, W::OilPumpMachine), G::iconoilpumb, 1, G::coin, 2000},
    {say(W::Upgrade, W::CityHall), G::hall, 1, G::coin, 2000},
    {sayCount(W::Build, 2, W::House), G::iconhouse, 2, G::coin, 500},
    {say(W::Build, W::PowerPlant), G::iconpowerplant, 1, G::coin, 500},
    {say(W::Build, W::Farming), G::iconfarm, 1, G::food, 400},
    {say(W::Upgrade, W::Forestry), G::iconwoodb, 1, G::wood, 400},
    {sayTimes(W::Upgrade, W::House, 2), G::iconhouse, 2, G::coin, 2000},
    {say(W::Upgrade, W::OilPumpMachine), G::iconoilpumb, 1, G::coin, 500},
    {say(W::Production, W::Wood), G::wood, 80, G::coin, 500},
    {say(W::GenerateMoreMoney), G::coin, 2000, G::coin, 1000},
    {say(W::Upgrade, W::PowerPlant), G::iconpowerplant, 1, G::coin, 1000},
    {sayTimes(W::Upgrade, W::House, 1), G::iconhouse, 1, G::coin, 1500},
    {say(W::CollectTaxFromVehicles), G::car, 10, G::diamond, 5},
    {sayTimes(W::Upgrade, W::SailboatFactory, 1), G::iconSailboatFactory, 1, G::coin, 500},
    {sayTimes(W::Upgrade, W::Farming, 2), G::iconfarm, 2, G::coin, 500},
    {sayTimes(W::Upgrade, W::TrawlerFactory, 1), G::iconTrawlerFactory, 1, G::coin, 500},
    {sayTimes(W::Upgrade, W::Forestry, 2), G::iconwoodb, 2, G::coin, 500},
    {say(W::Production, W::Food), G::food, 100, G::food, 300},
    {say(W::Upgrade, W::CityHall), G::hall, 1, G::diamond, 10},
    {sayCount(W::Build, 1, W::CruiseShipFactory), G::iconCruieShipFactory, 1, G::coin, 2000},
    {say(W::CollectTaxFromVehicles), G::car, 20, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Bank, 2), G::iconbank, 2, G::gold, 50},
    {sayCount(W::Build, 1, W::Coffee), G::iconcoffee, 1, G::gold, 20},
    {sayTimes(W::Upgrade, W::House, 10), G::iconhouse, 10, G::coin, 2000},
    {say(W::Production, W::Wood), G::wood, 240, G::wood, 800},
    {say(W::GenerateMoreMoney), G::coin, 20000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Bank, 4), G::iconbank, 4, G::diamond, 5},
    {say(W::Upgrade, W::CityHall), G::hall, 1, G::diamond, 10},
    {sayTimes(W::Upgrade, W::Coffee, 4), G::iconcoffee, 4, G::diamond, 5},
    {sayTimes(W::Upgrade, W::House, 8), G::iconhouse, 8, G::coin, 20000},
    {say(W::GenerateMoreMoney), G::coin, 40000, G::diamond, 5},
    {say(W::Production, W::Food), G::food, 4000, G::food, 3000},
    {say(W::Production, W::Wood), G::wood, 4000, G::wood, 3000},
    {say(W::CollectTaxFromVehicles), G::car, 30, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Farming, 6), G::iconfarm, 6, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Forestry, 6), G::iconwoodb, 6, G::diamond, 5},
    {say(W::GenerateMoreMoney), G::coin, 5000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::House, 12), G::iconhouse, 12, G::coin, 40000},
    {sayTimes(W::Upgrade, W::SuperMarket, 3), G::iconsupermarket, 3, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Farming, 8), G::iconfarm, 8, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Forestry, 8), G::iconwoodb, 8, G::diamond, 5},
    {sayTimes(W::Upgrade, W::BrickFactory, 4), G::iconsawhill, 4, G::woodboard, 2000},
    {say(W::Production, W::Brick), G::woodboard, 2500, G::woodboard, 2000},
    {say(W::GenerateMoreMoney), G::coin, 120000, G::coin, 10000},
    {sayTimes(W::Upgrade, W::Coffee, 4), G::iconcoffee, 4, G::diamond, 5},
    {sayTimes(W::Upgrade, W::House, 14), G::iconhouse, 14, G::coin, 40000},
    {sayTimes(W::Upgrade, W::Park, 4), G::iconpark, 4, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Farming, 10), G::iconfarm, 10, G::diamond, 5},
    {say(W::Production, W::Food), G::food, 40000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Forestry, 10), G::iconwoodb, 10, G::diamond, 5},
    {say(W::Production, W::Wood), G::wood, 40000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::BrickFactory, 5), G::iconsawhill, 5, G::diamond, 5},
    {say(W::Production, W::Brick), G::woodboard, 12000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::School, 5), G::iconschool, 5, G::diamond, 5},
    {say(W::GenerateMoreMoney), G::coin, 200000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::MinerFactory, 1), G::iconminer, 1, G::diamond, 5},
    {say(W::Production, W::Stone), G::stone, 1500, G::diamond, 5},
    {sayTimes(W::Upgrade, W::MinerFactory, 2), G::iconminer, 2, G::diamond, 5},
    {say(W::Production, W::Gold), G::gold, 500, G::diamond, 20},
    {sayTimes(W::Upgrade, W::MinerFactory, 3), G::iconminer, 3, G::diamond, 5},
    {say(W::Production, W::Stone), G::stone, 20000, G::diamond, 5},
    {say(W::GenerateMoreMoney), G::coin, 400000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::House, 18), G::iconhouse, 18, G::coin, 200000},
    {say(W::Production, W::Food), G::food, 200000, G::diamond, 5},
    {say(W::Production, W::Wood), G::wood, 200000, G::diamond, 5},
    {sayTimes(W::Upgrade, W::Wonders, 2), G::iconwonder, 2, G::diamond, 10},
    {say(W::GenerateMoreMoney), G::coin, 1000000, G::diamond, 10},
    {sayTimes(W::Upgrade, W::Wonders, 2), G::iconwonder, 2, G::diamond, 10},
    {say(W::GenerateMoreMoney), G::coin, 2000000, G::diamond, 10},
}};

// Repeatable missions: `need` is the factor of the hall level.
constexpr std::array<Row, MissonPanel::kRandomCount> kRandom = {{
    {say(W::Production, W::Food), G::food, 1000, G::diamond, 5},
    {say(W::Production, W::Wood), G::wood, 1000, G::diamond, 5},
    {say(W::GenerateMoreMoney), G::coin, 50000, G::diamond, 5},
    {say(W::Production, W::Brick), G::woodboard, 500, G::diamond, 5},
    {say(W::CollectTaxFromVehicles), G::car, 5, G::diamond, 5},
    {say(W::Production, W::Food), G::food, 1200, G::diamond, 5},
    {say(W::Production, W::Wood), G::wood, 1200, G::diamond, 5},
    {say(W::GenerateMoreMoney), G::coin, 60000, G::diamond, 5},
    {say(W::Production, W::Brick), G::woodboard, 400, G::diamond, 5},
    {say(W::CollectTaxFromVehicles), G::car, 6, G::diamond, 5},
    {say(W::Production, W::Stone), G::stone, 500, G::diamond, 5},
    {say(W::Production, W::Gold), G::gold, 30, G::diamond, 5},
}};

// Maps a mission's item to a building group and says whether the upgrade dialog opens too. Wood
// and iconwoodb both lead to group 6, but only the second opens the dialog. Items not listed have
// no guide.
constexpr std::array<MissonPanel::Guide, 31> kGuides = {{
    {G::coin, 4, false},
    {G::wood, 6, false},
    {G::food, 5, false},
    {G::car, 2, false},
    {G::hall, 0, true},
    {G::woodboard, 7, false},
    {G::iconbank, 4, true},
    {G::iconhouse, 2, true},
    {G::iconfarm, 5, true},
    {G::iconhigh, 3, true},
    {G::iconwoodb, 6, true},
    {G::iconcoffee, 8, true},
    {G::iconpark, 9, true},
    {G::iconsupermarket, 12, true},
    {G::iconsawhill, 7, true},
    {G::stone, 11, false},
    {G::gold, 11, false},
    {G::iconpowerplant, 1, true},
    {G::iconminer, 11, true},
    {G::iconwonder, 13, true},
    {G::iconschool, 10, true},
    {G::iconhotel, 14, true},
    {G::oil, 15, false},
    {G::iconoilpumb, 15, true},
    {G::bolt, 16, false},
    {G::iconboltfactory, 16, true},
    {G::ship, 17, false},
    {G::iconSailboatFactory, 17, true},
    {G::iconTrawlerFactory, 18, true},
    {G::iconCruieShipFactory, 19, true},
    {G::iconCagoShipFactory, 20, true},
}};

// Joins the words with single spaces and puts the number in front of the word at numberAfter. For
// sayTimes with 2, that is index 2, so the loop adds Upgrade and House, then "2", then times.
std::string titleText(const Title& title)
{
    const eng::Localization& texts = eng::Localization::current();
    std::string out;
    auto append = [&out](const std::string& part) {
        if (!out.empty()) out += ' ';
        out += part;
    };
    for (int i = 0; i < title.count; ++i) {
        if (i == title.numberAfter) append(std::to_string(title.number));
        append(texts.text(title.words[static_cast<std::size_t>(i)]));
    }
    return out;
}

// The need is passed in separately because random missions scale it. The title is resolved in the
// current language here and stored as plain text, which is why a language change has to rebuild
// it.
MissonPanel::MissonBean beanOf(const Row& row, int need)
{
    return {row.item, need, titleText(row.title), row.reward, row.amount};
}

// Goes through the event instead of touching missonValue, so single steps pass the same checks in
// onMisson as item gains do. Other missions ignore the step.
void raiseProgress(eng::GameObject* from, G item)
{
    if (MissonPanel::currentMission && MissonPanel::currentMission->item == item)
        EventManager::TriggerEvent(EventNames::Misson, from, "", 1);
}

} // namespace

std::vector<MissonPanel::MissonBean> MissonPanel::storyMissions()
{
    std::vector<MissonBean> list;
    list.reserve(kStory.size());
    for (const Row& row : kStory) list.push_back(beanOf(row, row.need));
    return list;
}

// Only the need grows with the hall: at level 3 the first food mission asks for 3 * 1000 = 3000
// but still pays 5 diamonds.
std::vector<MissonPanel::MissonBean> MissonPanel::randomMissions(int hallLevel)
{
    std::vector<MissonBean> list;
    list.reserve(kRandom.size());
    for (const Row& row : kRandom) list.push_back(beanOf(row, hallLevel * row.need));
    return list;
}

std::optional<MissonPanel::Guide> MissonPanel::guideOf(PlayerManager::GameItem item)
{
    for (const Guide& g : kGuides)
        if (g.item == item) return g;
    return std::nullopt;
}

// Counts one taxed car, behind the same activeItemMisson switch that the item counters check
// before forwarding a gain.
void MissonPanel::countCarTap(eng::GameObject* car)
{
    if (PlayerManager::activeItemMisson) raiseProgress(car, G::car);
}

void MissonPanel::countMarketOrder(eng::GameObject* order) { raiseProgress(order, G::marketorder); }

// The lists must exist before showMission picks from them, and storyMode follows from the loaded
// index, so the order of these steps matters.
void MissonPanel::start()
{
    listItemStory = storyMissions();
    // Needs are scaled by the hall level at this moment; showing a mission later does not compute
    // them again.
    listItemMissonRandom = randomMissions(PlayerManager::hallLevel);
    // Saved indexes from an older or damaged save stay inside their tables; progress is never
    // below 0. Each value held so says so in the log.
    currentStory = eng::SaveFile::load(std::string(kStoryKey), 0, 0, kStoryCount);
    // The upper bounds differ on purpose. A story index equal to kStoryCount is valid and means
    // the story is finished, while the random index must always point at a row.
    currentMissonRandom = eng::SaveFile::load(std::string(kRandomKey), 0, 0, kRandomCount - 1);
    missonValue = eng::SaveFile::load(std::string(kValueKey), 0, 0, INT32_MAX);
    storyMode = currentStory < kStoryCount;
    showMission();
}

void MissonPanel::onEnable()
{
    EventManager::StartListening(EventNames::Misson, this, &MissonPanel::onMisson);
    EventManager::StartListening(EventNames::LevelTextupdateUI, this, &MissonPanel::onLanguagePicked);
}

// Mirrors onEnable, so a disabled panel gets no more progress or language events.
void MissonPanel::onDisable()
{
    EventManager::StopListening(EventNames::Misson, this, &MissonPanel::onMisson);
    EventManager::StopListening(EventNames::LevelTextupdateUI, this, &MissonPanel::onLanguagePicked);
}

void MissonPanel::onLanguagePicked(eng::GameObject*, std::string, int)
{
    // The titles again in the language just picked; needs, rewards and progress stay.
    const auto retitle = [](std::vector<MissonBean>& list, const std::vector<MissonBean>& fresh) {
        for (std::size_t i = 0; i < list.size() && i < fresh.size(); ++i) list[i].text = fresh[i].text;
    };
    // Both lists are built afresh just for their titles; only the text is copied over, so needs
    // scaled at start stay as they were.
    retitle(listItemStory, storyMissions());
    retitle(listItemMissonRandom, randomMissions(PlayerManager::hallLevel));
    const std::vector<MissonBean>& list = storyMode ? listItemStory : listItemMissonRandom;
    const int index = storyMode ? currentStory : currentMissonRandom;
    if (!currentMission || index < 0 || index >= static_cast<int>(list.size())) return;
    // currentMission is a copy of the list entry, so retitling the list does not reach it.
    currentMission->text = list[static_cast<std::size_t>(index)].text;
    if (eng::Text* t = txtTitle.get()) t->setText(currentMission->text);
}

// Progress gained by events is not saved one by one, so leaving for the background writes it. On
// return the current value is the fallback, which means a missing key does not reset the count.
void MissonPanel::onApplicationPause(bool paused)
{
    if (paused)
        eng::SaveFile::save(std::string(kValueKey), missonValue);
    else
        missonValue = eng::SaveFile::load(std::string(kValueKey), missonValue, 0, INT32_MAX);
}

// Copies the chosen mission into currentMission and redraws the panel. An index outside the list
// leaves the previous mission standing.
void MissonPanel::showMission()
{
    const std::vector<MissonBean>& list = storyMode ? listItemStory : listItemMissonRandom;
    const int index = storyMode ? currentStory : currentMissonRandom;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    currentMission = list[static_cast<std::size_t>(index)];
    const MissonBean& mission = *currentMission;
    if (eng::Text* t = txtTitle.get()) t->setText(mission.text);
    // The range is set before showProgress, because the bar then moves towards a value measured on
    // the new mission's scale.
    if (eng::Slider* bar = slider.get()) bar->setRange(0.0f, static_cast<float>(mission.need));
    showProgress();
    if (PlayerManager* player = PlayerManager::instane.get()) {
        const auto& sprites = player->ListGameItemSprite;
        // Sprites are looked up by the item's enum value; the size checks keep an item beyond the
        // end of the list from being read, and the old picture stays.
        const auto at = [](G item) { return static_cast<std::size_t>(item); };
        if (eng::Image* i = icon.get(); i && at(mission.item) < sprites.size()) i->setSprite(&sprites[at(mission.item)]);
        if (eng::Image* i = iconReward.get(); i && at(mission.itemRewand) < sprites.size())
            i->setSprite(&sprites[at(mission.itemRewand)]);
    }
    if (eng::Text* t = txtReward.get()) t->setText(Funstion::ChangeNumber2(mission.reward));
    // Loaded progress may already cover the need, so the done state is worked out here and not
    // just on the next event.
    setDone(missonValue >= mission.need);
}

// The text jumps to the new figure at once while the bar glides there.
void MissonPanel::showProgress()
{
    if (!currentMission) return;
    if (eng::Slider* bar = slider.get()) {
        // Stops a glide still under way; otherwise two tweens would pull the bar to different
        // values when gains come quickly.
        eng::Tweens::kill(bar);
        eng::Tweens::sliderValue(*bar, static_cast<float>(missonValue), kBarSeconds);
    }
    if (eng::Text* t = txtProgress.get())
        t->setText(Funstion::ChangeNumber2(missonValue) + "/" + Funstion::ChangeNumber2(currentMission->need));
}

// Sets the flag that onClick reads together with the colour the player sees, so the two cannot
// disagree.
void MissonPanel::setDone(bool done)
{
    isDone = done;
    if (eng::Image* bg = imgBG.get()) bg->setColor(done ? colorDone : colorNormal);
}

void MissonPanel::onMisson(eng::GameObject*, std::string, int param2)
{
    // Item counters forward spending as well as gains. Dropping amounts of 0 or less keeps a
    // purchase from undoing progress, and nothing counts while the offline dialog is showing.
    if (param2 <= 0 || OfflineManager::dialogOfflineShowing || !currentMission) return;
    // Saturates rather than wraps on a huge run of gains.
    missonValue = static_cast<int>(std::min<long long>(static_cast<long long>(missonValue) + param2, INT32_MAX));
    showProgress();
    if (missonValue < currentMission->need) return;
    const eng::Button* btn = button.get();
    // The toast is for the time when the button cannot be pressed; otherwise the done colour is
    // the only signal.
    if (btn && !btn->isInteractable() && EconomyLinks::toast)
        EconomyLinks::toast(eng::Localization::current().text(WordIDs::Missoncomplete), EconomyLinks::kGreen);
    setDone(true);
}

void MissonPanel::onClick()
{
    if (isDone)
        claim();
    else
        guide();
}

// Pays the reward, advances the index, resets the progress and shows the next mission. Resetting
// after the payout means that progress raised during the effect call is wiped along with the old
// mission instead of counting for the new one.
void MissonPanel::claim()
{
    if (!currentMission) return;
    // Taken by value, so item and amount stay fixed whatever happens to the shared currentMission
    // during the calls below.
    const MissonBean paid = *currentMission;
    if (EconomyLinks::effectAddItem)
        EconomyLinks::effectAddItem(gameObject(), paid.itemRewand, paid.reward, UIControl::kDefaultIcons, true);
    // True from the outset for random missions, and turned on below when the last story mission
    // has just been claimed, so that claim also draws the first random one.
    bool drawRandom = !storyMode;
    if (storyMode) {
        currentStory += 1;
        eng::SaveFile::save(std::string(kStoryKey), currentStory);
        missonValue = 0;
        // Saved together with the new index; otherwise a restart would open the next mission with
        // the old one's progress.
        eng::SaveFile::save(std::string(kValueKey), missonValue);
        if (currentStory >= kStoryCount) {
            storyMode = false;
            drawRandom = true;
        }
    }
    if (drawRandom) {
        // The clamp keeps the index valid even if the draw returns its upper end. The same mission
        // may come up twice running.
        currentMissonRandom = std::clamp(eng::Random::range(0, kRandomCount), 0, kRandomCount - 1);
        eng::SaveFile::save(std::string(kRandomKey), currentMissonRandom);
        missonValue = 0;
        eng::SaveFile::save(std::string(kValueKey), missonValue);
    }
    // The reward, still flying, goes to the save file with the mission's new index, so an app
    // killed before its next pause neither loses it nor pays it twice.
    if (const PlayerManager* player = PlayerManager::instane.get()) player->save();
    // Cleared before the tutorial event goes out, so whatever reacts to it no longer finds a
    // mission waiting to be claimed.
    setDone(false);
    if (Tutorial::isTutorialRunning) EventManager::TriggerEvent(EventNames::DialogTutorialNext, gameObject(), "", 0);
    showMission();
}

// Follows the chain from the mission's item to its guide row, then to the building group and a
// building. If any link is missing, the tap quietly does nothing.
void MissonPanel::guide()
{
    if (!currentMission) return;
    const std::optional<Guide> row = guideOf(currentMission->item);
    if (!row) return;
    PlayerManager* player = PlayerManager::instane.get();
    BuildingManager* registry = player ? player->buildingManager.get() : nullptr;
    BuildingBean* bean = registry ? registry->getABuildingByIndex(row->group) : nullptr;
    if (!bean) return;
    // While the tutorial runs, a mission leads only where the step the player reads allows.
    if (Tutorial::isTutorialRunning && !Tutorial::allowsBuilding(*bean->gameObject())) return;
    // A building whose end-time key is in the save file gets no dialog, even if its row asks for
    // one; the view is still centred on it below.
    if (row->opensDialog && !eng::SaveFile::keyExists(bean->buildingTimeEndKey())) {
        if (EconomyLinks::openUpgradeDialog) EconomyLinks::openUpgradeDialog(*bean);
        if (EconomyLinks::showLocation) EconomyLinks::showLocation(bean->gameObject());
    }
    Funstion::centerBuildingTarget(bean->transform());
}
