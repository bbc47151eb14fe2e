/*
 * Leads the player through the buildings of the current hall level, one after another, then closes
 * itself. start() collects the buildings and launches tour(), which calls showBuilding() for each
 * one still alive and waits between them. The dialog holds the shared flag
 * SettingLoad::isShowingDialogConfirm from start() until onClose().
 */
#include "economy/DialogTuorNew.h"

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"
#include "foundation/AudioMasterManager.h"
#include "foundation/DialogRate.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/Ease.h"
#include "platform/Localization.h"
#include "platform/LocalizationFormat.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Tweens.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kVoices = {"women uhah", "women uhm", "women uhhuh"};
constexpr float kSlideDistance = 100.0f;
constexpr float kSlideSeconds = 0.3f;

} // namespace

void DialogTuorNew::awake()
{
    // The resting x is taken before any slide moves the picture; showBuilding() returns to it each
    // time.
    if (eng::Image* picture = icon.get()) iconHomeX = picture->transform().localPosition().x;
}

void DialogTuorNew::start()
{
    SettingLoad::isShowingDialogConfirm = true;
    // A level without a group, or a group without buildings, ends the tour at once.
    if (UIControl* hud = UIControl::instane.get()) {
        // Hall levels count from 1 and groups from 0, so hall level 1 uses group 0.
        const int group = PlayerManager::hallLevel - 1;
        if (group >= 0 && group < static_cast<int>(hud->listBuildingGroup.size()))
            if (eng::GameObject* buildings = hud->listBuildingGroup[static_cast<std::size_t>(group)].get())
                for (eng::Transform* child : buildings->transform().children()) listBuilding.emplace_back(child->gameObject());
    }
    startRoutine(tour());
}

void DialogTuorNew::showBuilding(eng::GameObject& building)
{
    // The index must stay within 0 to 2, which relies on range() leaving out its upper bound.
    AudioMasterManager::Shot(kVoices[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(kVoices.size())))]);
    UIControl* hud = UIControl::instane.get();
    if (hud) hud->removeLocation();
    Funstion::centerBuildingTarget(building.transform());
    if (hud) hud->showLocation(building.transform());
    if (eng::Image* picture = icon.get()) {
        if (!listSprite.empty())
            picture->setSprite(listSprite[static_cast<std::size_t>(eng::Random::range(0, static_cast<int>(listSprite.size())))]);
        eng::Transform& t = picture->transform();
        eng::Tweens::kill(&t);
        eng::Vec3 home = t.localPosition();
        home.x = iconHomeX;
        // The x is put back before the new slide because a from() tween ends where the picture
        // stands now. A slide cut short would otherwise shift the resting place. With a home x of
        // 40, the picture starts at -60 and ends at 40.
        t.setLocalPosition(home);
        eng::Tweens::moveLocalX(t, iconHomeX - kSlideDistance, kSlideSeconds)->from().setEase(eng::Ease::OutExpo);
    }
    if (eng::Text* text = txt.get()) {
        const BuildingBean* bean = building.getComponent<BuildingBean>();
        // An object without a BuildingBean is announced by its object name.
        const std::string name = bean ? eng::Localization::current().text(bean->nameOfBuildingID) : building.name();
        text->setText(eng::LocalizationFormat::apply(eng::Localization::current().text(WordIDs::Wehaveanewbuilding), {name}));
    }
}

eng::Routine DialogTuorNew::tour()
{
    for (std::size_t i = 0; i < listBuilding.size(); ++i) {
        // A building gone since the tour started is passed over.
        if (eng::GameObject* building = listBuilding[i].get()) {
            showBuilding(*building);
            // The wait belongs to a building that was shown, so one that is gone costs no time.
            co_await eng::waitSeconds(kSecondsPerBuilding);
        }
    }
    if (UIControl* hud = UIControl::instane.get()) hud->removeLocation();
    onClose();
}

void DialogTuorNew::onClose()
{
    // A repeated call while the object is being destroyed stops here, so the rate dialog isn't
    // requested twice.
    if (gameObject()->isDestroying()) return;
    // Cleared first: the rate dialog sets the flag again for itself.
    SettingLoad::isShowingDialogConfirm = false;
    // Asks for a rating only above the hall level limit and while the saved rated value is 0,
    // which is also the default for a missing key.
    if (PlayerManager::hallLevel > kRateAboveHallLevel && eng::Prefs::getInt(DialogRate::kRatedKey, 0) == 0) DialogRate::Show();
    scene().destroy(gameObject());
}
