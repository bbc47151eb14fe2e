/*
 * Opens a list of apps under the HUD root and fills it from the data LoadListAds holds. The static
 * show builds and names the dialog; start then fades it in and makes the rows and entries. A tap
 * on an entry plays its picture's animation and, half a second later, opens the store page. The
 * list is read once, in start, so data that arrives later adds nothing to an open dialog.
 */
#include "foundation/DialogApps.h"

#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/LoadListAds.h"
#include "foundation/MainMenuAds.h"
#include "foundation/SideUi.h"
#include "foundation/UIControl.h"

#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"

void DialogApps::show()
{
    UIControl* hud = UIControl::instane.get();
    // The name given below is what this lookup finds, so a second call while the dialog stands
    // does nothing, not even send the event.
    if (!hud || hud->gameObject()->find(kName)) return;
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, "0", 0);
    eng::GameObject* root = hud->gameObject();
    eng::GameObject* dialog = root->scene().instantiate(eng::Resources::loadTemplate(kTemplatePath), root);
    if (!dialog) return;
    dialog->setName(kName);
    dialog->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
}

void DialogApps::start()
{
    LoadListAds* loader = LoadListAds::instane.get();
    if (!loader || !loader->Appdata) return;
    SideUi::fadeIn(*gameObject());
    eng::GameObject* row = nullptr;
    int count = 0;
    for (const App& app : loader->Appdata->listApp) {
        // A new row begins at counts 0, 3 and 6, so seven apps give rows of 3, 3 and 1. If a row
        // cannot be made, its apps are skipped but still counted, and the next try comes at the
        // next multiple of three.
        if (count % 3 == 0 && grid) row = scene().instantiate(rowPrelab, grid.get());
        ++count;
        if (!row) continue;
        eng::GameObject* entry = scene().instantiate(ItemPrelad, row);
        if (!entry) continue;
        eng::GameObject* image = entry->find("Image");
        if (image) startRoutine(MainMenuAds::loadPicture(entry, app.icon, false));
        if (eng::GameObject* text = entry->find("Text"))
            if (auto* label = text->getComponent<eng::Text>()) label->setText(app.name);
        if (auto* button = entry->getComponent<eng::Button>()) {
            // The tap comes after this loop's locals are gone, so the listener keeps Refs and its
            // own copy of the package name.
            eng::Ref<DialogApps> self = this;
            eng::Ref<eng::Animator> anim = image ? image->getComponent<eng::Animator>() : nullptr;
            const std::string package = app.package;
            button->onClick().addListener([self, package, anim] {
                if (self) self->onItemClick(package, anim.get());
            });
        }
    }
}

void DialogApps::onItemClick(std::string package, eng::Animator* anim)
{
    if (anim) anim->play(MainMenuAds::kAnimState);
    startRoutine(openLater(std::move(package)));
}

// The package is taken by value: the coroutine keeps its own copy across the wait, where a
// reference to the caller's string would dangle.
eng::Routine DialogApps::openLater(std::string package)
{
    co_await eng::waitSeconds(0.5);
    LoadListAds::openStore(package);
}

void DialogApps::hide() { SideUi::fadeOutAndDestroy(*gameObject()); }
