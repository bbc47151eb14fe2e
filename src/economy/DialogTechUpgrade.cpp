/*
 * Opens, fills and hides a scrolling list of tech rows. ShowDialog reuses the screen that find()
 * locates under the HUD object, or else has DialogHost open one, and start() builds the rows from
 * the player's tech list. From then on scrolling drives showRowsInView, which switches rows on and
 * off. The flag SettingLoad::isShowingDialogConfirm is shared state, and the closing methods
 * differ in whether they clear it.
 */
#include "economy/DialogTechUpgrade.h"

#include "economy/DialogSuperMarket.h"

#include "economy/DialogTechUpgrade_Item.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/DialogHost.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "platform/RectTransform.h"
#include "platform/Scene.h"

#include <string>

eng::GameObject* DialogTechUpgrade::find()
{
    UIControl* hud = UIControl::instane.get();
    eng::GameObject* go = hud ? hud->gameObject()->find(kName) : nullptr;
    // A screen already being destroyed counts as none, so ShowDialog opens a new one instead of
    // activating a dying object.
    return go && !go->isDestroying() ? go : nullptr;
}

void DialogTechUpgrade::ShowDialog()
{
    SettingLoad::isShowingDialogConfirm = true;
    if (eng::GameObject* screen = find()) {
        screen->setActive(true);
        return;
    }
    DialogHost::open(kName, kTemplatePath);
}

void DialogTechUpgrade::start()
{
    PlayerManager* player = PlayerManager::instane.get();
    eng::GameObject* parent = grid.get();
    if (!player || !parent || !itemPrelab) return;
    const int rows = static_cast<int>(player->listTechUpgrade.size());
    for (int i = 0; i < rows; ++i) {
        eng::GameObject* row = scene().instantiate(itemPrelab, parent);
        if (!row) continue;
        row->setName("Item" + std::to_string(i + 1));
        eng::RectTransform* rect = eng::RectTransform::of(row);
        rect->setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // The y is that of the row's middle, measured down from the top: row 0 lies at -14 - 100 =
        // -114, row 1 at -328.
        rect->setAnchoredPosition({0.0f, -kRowGap - kRowHeight / 2 - static_cast<float>(i) * (kRowHeight + kRowGap)});
        if (auto* item = row->getComponent<DialogTechUpgrade_Item>()) item->setup(i + 1, i);
    }
    // The list scrolls over the height of all its rows.
    eng::RectTransform* content = eng::RectTransform::of(parent);
    content->setSizeDelta({content->sizeDelta().x, kRowGap + static_cast<float>(rows) * (kRowHeight + kRowGap)});
    if (eng::ScrollRect* view = scroll.get()) {
        const eng::Ref<DialogTechUpgrade> self = this;
        view->onValueChanged().addListener([self](float) {
            if (self) self->showRowsInView();
        });
    }
    // The listener runs only on a scroll change, so the first selection of rows is made here.
    showRowsInView();
}

void DialogTechUpgrade::showRowsInView()
{
    eng::ScrollRect* view = scroll.get();
    eng::GameObject* parent = grid.get();
    if (!view || !parent) return;
    const float offset = eng::RectTransform::of(parent)->anchoredPosition().y;
    const float height = eng::RectTransform::of(view->gameObject())->size().y;
    const float step = kRowHeight + kRowGap;
    for (int i = 0; i < parent->transform().childCount(); ++i) {
        const float top = kRowGap + static_cast<float>(i) * step;
        // One extra row step is kept on both sides. With offset 428 and height 800, a row needs
        // top < 1442 and bottom > 214: rows 1 to 6 are on, while row 0 (bottom 214) and row 7 (top
        // 1512) are off.
        const bool near = top < offset + height + step && top + kRowHeight > offset - step;
        eng::GameObject* row = parent->transform().child(i)->gameObject();
        if (row->activeSelf() != near) row->setActive(near);
    }
}

void DialogTechUpgrade::onEnable()
{
    transform().setAsLastSibling();
    SettingLoad::isShowingDialogConfirm = true;
    if (UIControl* hud = UIControl::instane.get()) hud->removeLocation();
    // The upgrade dialog gives way at once, without waiting for its close guard.
    if (PlayerManager* player = PlayerManager::instane.get())
        if (DialogUpgrade* upgrade = player->dialogUpgrade.get()) upgrade->gameObject()->setActive(false);
    DialogSuperMarket::Hide();
}

void DialogTechUpgrade::onClose()
{
    SettingLoad::isShowingDialogConfirm = false;
    gameObject()->setActive(false);
}

void DialogTechUpgrade::Hide()
{
    if (eng::GameObject* screen = find()) screen->setActive(false);
}

void DialogTechUpgrade::HideAndRelease()
{
    eng::GameObject* screen = find();
    // A hidden screen returns before the flag is touched, since another dialog may be holding it
    // by then.
    if (!screen || !screen->activeSelf()) return;
    screen->setActive(false);
    SettingLoad::isShowingDialogConfirm = false;
}
