/*
 * Shows the new level and one row per output of the unlock data, then hands over to the tour
 * dialog. init first clears away the other dialogs, then fills the rows from bUnlock, so that
 * field must be set before the call. start raises the shared modal flag and nothing here lowers
 * it, so it is still up when onClose creates the tour and destroys this dialog.
 */
#include "economy/DialogLevelUp.h"

#include "economy/DialogBuilding.h"
#include "economy/DialogSuperMarket.h"
#include "economy/DialogTechUpgrade.h"
#include "economy/DialogTuorNew.h"
#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/SettingLoad.h"
#include "foundation/UIControl.h"

#include "foundation/WordIDs.h"

#include "platform/Image.h"
#include "platform/Localization.h"
#include "platform/Scene.h"

#include <string>

void DialogLevelUp::init(int level)
{
    // The dialogs the level-up would otherwise show over, or be hidden under.
    if (PlayerManager* player = PlayerManager::instane.get()) {
        if (DialogUpgrade* upgrade = player->dialogUpgrade.get(); upgrade && upgrade->gameObject()->activeSelf())
            upgrade->onClose();
        if (DialogBuilding* list = player->dialogBuilding.get(); list && list->gameObject()->activeSelf())
            list->onClose();
    }
    DialogSuperMarket::Hide();
    DialogTechUpgrade::Hide();
    if (eng::Text* text = txt.get()) text->setText(std::to_string(level));
    eng::GameObject* rows = grid.get();
    // The level number is already set here; without a grid or a row template the dialog just has
    // no rows.
    if (!rows || !itemPrelab) return;
    const PlayerManager* player = PlayerManager::instane.get();
    for (const BuildingBean::Items& output : bUnlock.listOutput) {
        eng::GameObject* row = scene().instantiate(itemPrelab, rows);
        if (!row) continue;
        // The item's value is the index into the sprite list; one beyond the list leaves the row
        // with the template's picture, while its name and number are still filled in.
        const auto index = static_cast<std::size_t>(output.item);
        if (eng::GameObject* picture = row->find("icon"))
            if (auto* image = picture->getComponent<eng::Image>(); image && player && index < player->ListGameItemSprite.size())
                image->setSprite(&player->ListGameItemSprite[index]);
        if (eng::GameObject* name = row->find("name"))
            if (auto* text = name->getComponent<eng::Text>()) text->setText(rowName(output.item));
        if (eng::GameObject* num = row->find("num"))
            if (auto* text = num->getComponent<eng::Text>()) text->setText("+" + std::to_string(output.number));
    }
}

std::string DialogLevelUp::rowName(PlayerManager::GameItem item)
{
    // The name table has no entry for the hotel and the second wonder, which the hall's rows
    // list at levels 8 and 10: their rows take their kind's own name, not the table's "name".
    const eng::Localization& words = eng::Localization::current();
    if (item == PlayerManager::GameItem::iconhotel) return words.text(WordIDs::Hotel);
    if (item == PlayerManager::GameItem::iconwonder2) return words.text(WordIDs::Wonders);
    return PlayerManager::getBuildingNameById(item);
}

void DialogLevelUp::start() { SettingLoad::isShowingDialogConfirm = true; }

void DialogLevelUp::onClose()
{
    // A second press before the destruction completes would otherwise create a second tour.
    if (gameObject()->isDestroying()) return;
    UIControl* hud = UIControl::instane.get();
    // The tour is parented to the HUD, not to this dialog, so it outlives the destruction below.
    // Without a HUD or a template the dialog closes with no tour.
    if (hud && dialogTourNewPrelab)
        if (eng::GameObject* tour = scene().instantiate(dialogTourNewPrelab, hud->gameObject()))
            tour->setName(DialogTuorNew::kName);
    scene().destroy(gameObject());
}
