/*
 * Decides whether a building site is covered by trees or open for building, and creates the
 * countdown that carries out each construction. The hall level needed is read from the parent's
 * name at start; activeInit then compares it with the current hall level, and again on each hall
 * upgrade heard. Constructions started, resumed or paused go through ensureCountdown, so they
 * share a single countdown object. Once a second update also hides, shows or removes the upgrade
 * marker according to the building's level, running construction and stock.
 */
#include "economy/BuildingUnlockControl.h"

#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

#include <charconv>
#include <cmath>

std::optional<int> BuildingUnlockControl::unlockLevelFromName(std::string_view name)
{
    int value = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data(), end, value);
    // The whole name must be a number: "4" gives 4, while "4a", " 4", an empty name and a number
    // too large for int give none. A leading minus is accepted.
    if (name.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

void BuildingUnlockControl::awake()
{
    // A bean assigned beforehand is kept; the one on this object is the fallback.
    if (!buildingBean) buildingBean = getComponent<BuildingBean>();
    if (buildingBean) buildingBean->ensureLoaded();
}

void BuildingUnlockControl::onEnable()
{
    if (!buildingBean || buildingBean->level > 0) return;
    EventManager::StartListening(EventNames::CityHallUpgraded, this, &BuildingUnlockControl::onCityHallUpgraded);
    // The flag, not the level, tells onDisable whether to stop listening, because the level may
    // have risen above 0 since the listener was added.
    listening_ = true;
}

void BuildingUnlockControl::onDisable()
{
    if (!listening_) return;
    EventManager::StopListening(EventNames::CityHallUpgraded, this, &BuildingUnlockControl::onCityHallUpgraded);
    listening_ = false;
}

void BuildingUnlockControl::start()
{
    eng::GameObject* parent = gameObject()->parent();
    const std::string parentName = parent ? parent->name() : std::string();
    if (const std::optional<int> fromName = unlockLevelFromName(parentName)) {
        unlockByHallLevel = *fromName;
    } else {
        eng::Log::warning("Building site " + gameObject()->name() + " under \"" + parentName +
                          "\" has no hall level as its parent's name; it opens at hall level " +
                          std::to_string(unlockByHallLevel));
    }
    // This has to follow the parsing above, as it compares unlockByHallLevel with the hall level.
    // The saved construction is resumed after it, taking the builder again.
    activeInit();
    if (buildingBean && buildingBean->isConstructionRunning()) {
        if (BuildingTimeUnlock* c = ensureCountdown()) c->continueBuilding(buildEffectScale, true);
    }
}

void BuildingUnlockControl::onCityHallUpgraded(eng::GameObject*, std::string, int) { activeInit(); }

void BuildingUnlockControl::activeInit()
{
    BuildingBean* bean = buildingBean.get();
    if (!bean || bean->level > 0) return;
    // A site still locked loses any build place and gets trees; an open one gets the reverse. The
    // tests for existing objects let this run on every hall upgrade without adding a second copy.
    if (PlayerManager::hallLevel < unlockByHallLevel) {
        if (eng::GameObject* place = buildPlace.get()) scene().destroy(place);
        buildPlace = nullptr;
        if (treesPrelab && !trees) trees = scene().instantiate(treesPrelab, gameObject());
        return;
    }
    // Only the locked level is changed, so startBuilding, which outside the tutorial refuses
    // levels below 0, can then accept the site.
    if (bean->level == BuildingBean::kLevelLocked) bean->level = BuildingBean::kLevelUnbuilt;
    if (eng::GameObject* cover = trees.get()) scene().destroy(cover);
    trees = nullptr;
    if (buildPlacePrelab && !buildPlace) {
        if (eng::GameObject* place = scene().instantiate(buildPlacePrelab, gameObject())) {
            place->setName(std::string(kBuildPlaceName));
            buildPlace = place;
        }
    }
}

void BuildingUnlockControl::clear()
{
    if (eng::GameObject* place = buildPlace.get()) scene().destroy(place);
    if (eng::GameObject* cover = trees.get()) scene().destroy(cover);
    buildPlace = nullptr;
    trees = nullptr;
}

BuildingTimeUnlock* BuildingUnlockControl::countdown() const
{
    eng::GameObject* go = buildingTimeUnlock.get();
    // An object already being destroyed counts as no countdown, so a new construction gets a fresh
    // one instead of one about to vanish.
    if (!go || go->isDestroying()) return nullptr;
    return go->getComponent<BuildingTimeUnlock>();
}

BuildingTimeUnlock* BuildingUnlockControl::ensureCountdown()
{
    if (BuildingTimeUnlock* c = countdown()) return c;
    if (!buildingTimeUnlockPrelab) {
        eng::Log::warning("Building " + gameObject()->name() + " has no countdown template");
        return nullptr;
    }
    eng::GameObject* go = scene().instantiate(buildingTimeUnlockPrelab, gameObject());
    BuildingTimeUnlock* c = go ? go->getComponent<BuildingTimeUnlock>() : nullptr;
    if (!c) {
        if (go) scene().destroy(go);
        eng::Log::warning("Building " + gameObject()->name() + " countdown template carries no countdown");
        return nullptr;
    }
    // The object is remembered only once its component is found. A template without one leaves
    // nothing behind, and the next call tries again.
    buildingTimeUnlock = go;
    return c;
}

void BuildingUnlockControl::startBuilding()
{
    BuildingBean* bean = buildingBean.get();
    // A second request while a countdown exists is dropped here, before another builder could be
    // taken.
    if (!bean || countdown()) return;
    int seconds = kTutorialSeconds;
    if (!Tutorial::isTutorialRunning) {
        // With five entries, levels 0 to 4 can be built from, and level 2 takes listTime[2]
        // seconds. The tutorial uses its fixed time and does not read the table.
        if (bean->level < 0 || bean->level >= static_cast<int>(listTime.size())) {
            eng::Log::warning("Building " + bean->idBuilding + " has no construction time for level " +
                              std::to_string(bean->level));
            return;
        }
        seconds = listTime[static_cast<std::size_t>(bean->level)];
    }
    if (BuildingTimeUnlock* c = ensureCountdown()) c->startBuilding(seconds, buildEffectScale);
}

void BuildingUnlockControl::onApplicationPause(bool paused)
{
    if (!paused || !buildingBean || !buildingBean->isConstructionRunning()) return;
    // Only going into a pause is handled here. The builder is already held at this point, so false
    // keeps it from being taken twice.
    if (BuildingTimeUnlock* c = ensureCountdown()) c->continueBuilding(buildEffectScale, false);
}

void BuildingUnlockControl::update()
{
    const double now = eng::Time::timeSinceLevelLoadAsDouble();
    // Nothing happens here before the next check.
    idleUpdateUntil(time);
    if (now < time) return;
    // The next check is due at the next whole second, so at 7.2 it is set to 8.
    time = static_cast<int>(std::floor(now)) + 1;
    idleUpdateUntil(time);
    checkUpgradeMarker();
}

void BuildingUnlockControl::checkUpgradeMarker()
{
    BuildingBean* bean = buildingBean.get();
    if (!bean) return;
    if (bean->level == bean->highestLevel()) {
        // At the highest level the marker is destroyed for good; during a construction it is only
        // hidden, so that it can return afterwards.
        if (eng::GameObject* marker = notyUpgradeGo.get()) scene().destroy(marker);
        notyUpgradeGo = nullptr;
        return;
    }
    eng::GameObject* marker = notyUpgradeGo.get();
    if (bean->isConstructionRunning()) {
        if (marker && marker->activeSelf()) marker->setActive(false);
        return;
    }
    if (bean->level <= 0 || !marker) return;
    const BuildingBean::BUpgrade* price = bean->nextPrice();
    // A missing or empty price keeps the marker hidden instead of counting as free. Otherwise the
    // stock must reach the amount of each item, and one shortage is enough to hide it.
    bool covered = price && !price->listItem.empty();
    if (covered) {
        for (const BuildingBean::Items& cost : price->listItem)
            if (PlayerManager::getItemValueById(cost.item) < cost.number) covered = false;
    }
    marker->setActive(covered);
}
