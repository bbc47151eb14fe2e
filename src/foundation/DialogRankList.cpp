/*
 * Finds where the player's level falls in the authored table, rebuilds the rows around that place
 * and scrolls to the player's own row. Enabling the dialog sets rank and then calls init, which
 * reads rank for both the header and the rows, so that order matters. The scroll comes later, from
 * a routine that waits a moment and ends in SnapTo.
 */
#include "foundation/DialogRankList.h"

#include "foundation/DialogRankList_Item.h"
#include "foundation/EventManager.h"
#include "foundation/EventNames.h"
#include "foundation/SideUi.h"

#include "foundation/WordIDs.h"

#include "platform/Canvas.h"
#include "platform/Localization.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <string>
#include <vector>

void DialogRankList::Show(int index) { SideUi::showUnderHud(kName, kTemplatePath, index); }

void DialogRankList::onEnable()
{
    const std::vector<RankList::RankPlayer> empty;
    const std::vector<RankList::RankPlayer>& table = rankList ? rankList->listPlayer : empty;
    rank = static_cast<int>(table.size());
    // The first entry not above level gives the place, so the table must run from high to low:
    // values 300, 200, 100 with level 150 give rank 2. When no entry qualifies, rank stays at the
    // table's size.
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].value <= level) {
            rank = static_cast<int>(i);
            break;
        }
    }
    init();
}

void DialogRankList::start() { SideUi::fadeIn(*gameObject()); }

void DialogRankList::init()
{
    if (yourRankTxt)
        yourRankTxt->setText(eng::Localization::current().format(WordIDs::YourRank, {rank, level}));
    if (!grid) return;
    eng::GameObject* parent = grid.get();
    // Gathered first, so that destroying rows cannot disturb the walk by index.
    std::vector<eng::GameObject*> old;
    for (int i = 0; i < parent->childCount(); ++i) old.push_back(parent->child(i));
    for (eng::GameObject* row : old) scene().destroy(row);

    const std::vector<RankList::RankPlayer> empty;
    const std::vector<RankList::RankPlayer>& table = rankList ? rankList->listPlayer : empty;
    const int size = static_cast<int>(table.size());
    auto addRow = [&](int number, const RankList::RankPlayer& player) -> eng::GameObject* {
        eng::GameObject* row = scene().instantiate(itemPrelab, parent);
        if (!row) return nullptr;
        if (auto* item = row->getComponent<DialogRankList_Item>()) item->setup(number, player);
        return row;
    };
    if (rank >= 1) {
        for (int i = rank - 20; i <= rank; ++i) {
            if (i < 0 || i >= size) continue;
            addRow(i, table[static_cast<std::size_t>(i)]);
            --totalRow;
        }
    }
    RankList::RankPlayer you{playerIcon, DialogRankList_Item::kPlayerName, level};
    eng::GameObject* mine = addRow(rank + 1, you);
    // Rows placed above have lowered totalRow, which bounds this loop: at rank 30 in a long table,
    // 21 rows leave 29, so a runs from 31 to 58 and, with the player's row, 50 are shown.
    for (int a = rank + 1; a < rank + totalRow && a < size; ++a) {
        if (a < 0) continue;
        addRow(a + 1, table[static_cast<std::size_t>(a)]);
    }
    if (mine) startRoutine(snapLater(mine));
}

eng::Routine DialogRankList::snapLater(eng::Ref<eng::GameObject> target)
{
    co_await eng::waitRealSeconds(0.1);
    // The row may be gone by the end of the wait, so the target is tested again.
    if (target) SnapTo(target.get());
}

void DialogRankList::SnapTo(eng::GameObject* target)
{
    // Layout is brought up to date before the row's position is read; a row at y -600 then puts
    // the content at y 600.
    eng::Canvas::forceUpdateCanvases();
    if (!content || !target) return;
    const eng::RectTransform* row = eng::RectTransform::of(target);
    eng::RectTransform::of(content.get())->setAnchoredPosition({0.0f, -row->anchoredPosition().y});
}

void DialogRankList::onClose()
{
    EventManager::TriggerEvent(EventNames::ToggleListUIHideWhenShowDialog, nullptr, "", 1);
    SideUi::fadeOutAndDestroy(*gameObject());
}
