/*
 * Fills a side panel with one entry per building group, slides it in and out, and turns a tap on
 * an entry into a camera move. Each entry carries its group's tag as its object name, which is how
 * a later enable finds it again to rewrite its texts after a recount. A tap that finds a building
 * first widens the camera's left bound, and disabling the panel puts the saved bounds back.
 * Closing takes two steps: the slide starts at once, and a routine hides the object when the
 * slide's time has passed.
 */
#include "economy/DialogBuilding.h"

#include "economy/DialogWidgets.h"
#include "economy/EconomyLinks.h"
#include "economy/PlayerManager.h"
#include "foundation/DeviceOrientationManager.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"
#include "foundation/WordIDs.h"

#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Localization.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/Tweens.h"

BuildingManager* DialogBuilding::registry() const
{
    const PlayerManager* player = PlayerManager::instane.get();
    return player ? player->buildingManager.get() : nullptr;
}

std::string DialogBuilding::nameText(const BuildingManager::BuildingTagsBean& group)
{
    const BuildingBean* bean = group.BuildingBean();
    const eng::Localization& texts = eng::Localization::current();
    std::string name = bean ? texts.text(bean->nameOfBuildingID) : std::string();
    const int open = group.numberBuildingUnlocked;
    if (open == 0) return name + " <<color=#ff7464>" + texts.text(WordIDs::Locked) + "</color>>";
    const int built = group.numberBuildingUnlocked_Builded;
    // With 3 sites open out of 10, 2 built gives a green 2/10 and 3 built a red 3/10. The colour
    // compares with the open sites, while the figure after the slash is the total.
    const std::string colour = built == open ? "#ff7464" : "green";
    return name + "\n<<color=" + colour + ">" + std::to_string(built) + "</color>/" +
           std::to_string(group.totalBuildings) + ">";
}

namespace {

// Half the width of the screen in the HUD's units, and the panel's own width.
float halfScreenWidth(const eng::GameObject& list)
{
    const eng::Transform* parent = list.transform().parent();
    const auto* rect = parent ? parent->gameObject()->getComponent<eng::RectTransform>() : nullptr;
    return rect ? rect->size().x / 2.0f : 540.0f;
}

float panelWidth(const eng::GameObject& list)
{
    const auto* rect = list.getComponent<eng::RectTransform>();
    return rect ? rect->size().x * list.transform().localScale().x : 0.0f;
}

} // namespace

float DialogBuilding::shownX() const
{
    if (!DeviceOrientationManager::isScreenLandscape()) return kShownX;
    // With a parent 1920 units wide the half is 960 and the panel shows at -940; without a parent
    // rect the half falls back to 540, which gives -520.
    return -halfScreenWidth(*gameObject()) + kWideMargin;
}

float DialogBuilding::hiddenX() const
{
    if (!DeviceOrientationManager::isScreenLandscape()) return kHiddenX;
    // A panel 400 units wide beside a half of 960 rests at -960 - 400 - 20 = -1380.
    return -halfScreenWidth(*gameObject()) - panelWidth(*gameObject()) - kWideMargin;
}

void DialogBuilding::start()
{
    BuildingManager* manager = registry();
    eng::GameObject* parent = grid.get();
    if (!manager || !parent || !itemPrelab) return;
    for (const BuildingManager::BuildingTagsBean& group : manager->listBuildingTags) {
        eng::GameObject* entry = scene().instantiate(itemPrelab, parent);
        if (!entry) continue;
        // The tag as object name is the key refreshNames matches on; an entry renamed elsewhere
        // would no longer be updated.
        entry->setName(group.tagName);
        if (auto* button = entry->getComponent<eng::Button>())
            button->onClick().addListener([this, tag = group.tagName] { onEntryClick(tag); });
        DialogWidgets::setChildSprite(*entry, "icon", &group.Icon());
        // The ink has to be read before showName runs, because showName may already colour this
        // label with the plate's ink.
        if (eng::GameObject* name = entry->find("name"))
            if (const eng::Text* text = name->getComponent<eng::Text>()) inkPlain_ = text->color();
        showName(*entry, group);
        if (const BuildingBean* bean = group.BuildingBean())
            DialogWidgets::setChildText(*entry, "des", eng::Localization::current().text(bean->descriptionShortID));
    }
}

void DialogBuilding::onEnable()
{
    BuildingManager* manager = registry();
    if (!manager) return;
    // nameText reads the stored counts, so the recount must come before the names are rewritten.
    manager->reCheckNumberBuildings();
    refreshNames();
}

void DialogBuilding::refreshNames()
{
    BuildingManager* manager = registry();
    eng::GameObject* parent = grid.get();
    if (!manager || !parent) return;
    for (const BuildingManager::BuildingTagsBean& group : manager->listBuildingTags) {
        for (eng::Transform* child : parent->transform().children()) {
            eng::GameObject* entry = child->gameObject();
            if (entry->isDestroying() || entry->name() != group.tagName) continue;
            showName(*entry, group);
            // In the language picked since the list was made.
            if (const BuildingBean* bean = group.BuildingBean())
                DialogWidgets::setChildText(*entry, "des", eng::Localization::current().text(bean->descriptionShortID));
            break;
        }
    }
}

void DialogBuilding::showName(eng::GameObject& entry, const BuildingManager::BuildingTagsBean& group)
{
    const std::string text = nameText(group);
    DialogWidgets::setChildText(entry, "name", text);
    // The red is recognised by its colour code in the finished line, so a change of that code in
    // nameText has to be made here as well.
    const bool red = text.find("#ff7464") != std::string::npos;
    if (eng::GameObject* plate = entry.find("plate"))
        if (auto* image = plate->getComponent<eng::Image>()) {
            image->setColor(plateRed);
            image->setEnabled(red);
        }
    if (eng::GameObject* name = entry.find("name"))
        if (auto* label = name->getComponent<eng::Text>()) label->setColor(red ? inkOnPlate : inkPlain_);
}

void DialogBuilding::onEntryClick(std::string tagName)
{
    BuildingManager* manager = registry();
    if (!manager) return;
    BuildingManager::BuildingTagsBean* group = manager->getBuildingTagsBean(tagName);
    if (!group) return;
    eng::GameObject* building = group->getSelectBuinding();
    if (!building) return;
    // The bounds are widened before the camera is sent off, so that the move to a site in the left
    // column already has the extra room.
    widenViewBehindList();
    Funstion::centerBuildingTarget_DialogBuiling(building->transform());
    if (EconomyLinks::showLocation) EconomyLinks::showLocation(building);
}

void DialogBuilding::onShow()
{
    // A panel still sliding out counts as active, so a show during those 0.3 seconds does nothing
    // and the close runs to its end.
    if (gameObject()->activeSelf()) return;
    gameObject()->setActive(true);
    // From where a closed list rests on this screen's shape.
    eng::Vec3 at = transform().localPosition();
    at.x = hiddenX();
    transform().setLocalPosition(at);
    eng::Tweens::moveLocalX(transform(), shownX(), kSlideSeconds)->setEase(eng::Ease::OutExpo);
}

void DialogBuilding::onClose()
{
    // The object stays active during the slide, so closing_ is what keeps a second close from
    // starting another slide and another hide.
    if (!gameObject()->activeSelf() || closing_) return;
    closing_ = true;
    eng::Tweens::moveLocalX(transform(), hiddenX(), kSlideSeconds)->setEase(eng::Ease::OutExpo);
    startRoutine(hideAfterSlide(kSlideSeconds));
}

// The hide follows the slide's length rather than its completion, so it happens also where
// no tween runs.
eng::Routine DialogBuilding::hideAfterSlide(float seconds)
{
    co_await eng::waitSeconds(seconds);
    // Cleared before the object is deactivated, so the next time the panel is shown it can be
    // closed again.
    closing_ = false;
    Funstion::DialogClose();
    gameObject()->setActive(false);
}

void DialogBuilding::widenViewBehindList()
{
    if (widened_) return;
    auto* controller = scene().findObjectOfType<eng::CameraController2D>();
    const eng::Camera* camera = eng::Camera::main();
    auto* rect = gameObject()->getComponent<eng::RectTransform>();
    if (!controller || !camera || !rect || !controller->bounds()) return;
    // The panel's shown right edge, in screen pixels, as a width in world units.
    const eng::RectF now = rect->screenRect();
    // Pixels per layout unit: a panel 400 units wide drawn 600 pixels wide gives 1.5. If its left
    // edge is at pixel 30 and it still has 26 units to slide, the shown right edge is 30 + 600 +
    // 26 * 1.5 = 669, so a tap during the slide measures the final place.
    const float pixelsPerUnit = rect->sizeDelta().x > 0.0f ? now.w / rect->sizeDelta().x : 0.0f;
    const float right = now.x + now.w + (shownX() - rect->anchoredPosition().x) * pixelsPerUnit;
    const float covered = camera->screenToWorld({right, 0.0f}).x - camera->screenToWorld({0.0f, 0.0f}).x;
    if (covered <= 0.0f) return;
    // The check of widened_ at the top keeps a second tap from saving the widened bounds over the
    // original ones, which would push the edge further out with each tap.
    savedBounds_ = controller->bounds();
    eng::Bounds2D wider = *savedBounds_;
    wider.min.x -= covered;
    controller->setBounds(wider);
    widened_ = true;
}

void DialogBuilding::restoreView()
{
    if (!widened_) return;
    widened_ = false;
    if (auto* controller = scene().findObjectOfType<eng::CameraController2D>()) controller->setBounds(savedBounds_);
}

// Tied to the disable rather than to onClose, so the wider bounds last through the slide out and
// also end when something else deactivates the panel.
void DialogBuilding::onDisable() { restoreView(); }

// The argument is ignored, so pause and resume both ask for a close; the checks in onClose turn a
// repeated request into nothing.
void DialogBuilding::onApplicationPause(bool) { onClose(); }
