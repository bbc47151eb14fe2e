/*
 * Lists the apps of the banner list, without the running one, as rows that lead to their store
 * links. DialogHost builds the dialog from its template, start fills the grid once, and a tap
 * hands the app's id through onItemClick to Sevice. The pause callback closes the dialog whichever
 * value it gets.
 */
#include "foundation/DialogApps2.h"

#include "foundation/DialogHost.h"
#include "foundation/Sevice.h"

#include "platform/AppServices.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/ResourceImages.h"
#include "platform/Scene.h"
#include "platform/Text.h"

namespace {

// Looks only at the row's immediate children and takes the first match; an object of that name
// deeper in the row is not found. Null when there is none.
eng::GameObject* directChild(eng::GameObject& row, const std::string& name)
{
    for (int i = 0; i < row.childCount(); ++i)
        if (row.child(i)->name() == name) return row.child(i);
    return nullptr;
}

} // namespace

void DialogApps2::show() { DialogHost::open(kName, kTemplatePath); }

void DialogApps2::start()
{
    const TLBannerList* banners = tBannerList.get();
    eng::GameObject* parent = grid.get();
    // Without the list, the grid or the row template the dialog stays open but empty.
    if (!banners || !parent || !ItemPrelad) return;
    const std::string& own = eng::AppServices::current().packageIdentifier();
    const eng::Ref<DialogApps2> self = this;
    for (const TLBannerList::Bean& app : banners->getListApps()) {
        // Leaving out the running app depends on the list's ids being package identifiers, written
        // exactly as the platform reports them.
        if (app.id == own) continue;
        eng::GameObject* row = scene().instantiate(ItemPrelad, parent);
        if (!row) continue;
        if (eng::GameObject* image = directChild(*row, "Image"))
            if (auto* picture = image->getComponent<eng::Image>()) {
                // An icon named "abc" is loaded from "icon/abc". The answer can be a placeholder
                // instead of null, so both are tested.
                const eng::Sprite* sprite = eng::ResourceImages::load("icon/" + app.icon);
                // A missing picture leaves the row's image empty.
                const bool found = sprite && !sprite->isPlaceholder();
                picture->setSprite(found ? sprite : nullptr);
                picture->setEnabled(found);
            }
        if (eng::GameObject* text = directChild(*row, "Text"))
            if (auto* label = text->getComponent<eng::Text>()) label->setText(app.name);
        if (eng::GameObject* button = directChild(*row, "Button"))
            if (auto* b = button->getComponent<eng::Button>())
                b->onClick().addListener([self, package = app.id] {
                    if (self) self->onItemClick(package);
                });
    }
}

void DialogApps2::onItemClick(const std::string& package) { Sevice::open(Sevice::GetAppLink(package, true)); }

void DialogApps2::hide()
{
    // A pause can arrive when the object is already on its way out; it is then not destroyed a
    // second time.
    if (!gameObject()->isDestroying()) scene().destroy(gameObject());
}

void DialogApps2::onApplicationPause(bool) { hide(); }
