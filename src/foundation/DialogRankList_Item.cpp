/*
 * Fills one row from a zero-based place and a table entry; the entry's name alone decides whether
 * it is treated as the player's.
 */
#include "foundation/DialogRankList_Item.h"

#include "foundation/WordIDs.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "platform/Tweens.h"

#include <string>

void DialogRankList_Item::setup(int number, const RankList::RankPlayer& player)
{
    if (icon) icon->setSprite(player.fag);
    // The player's own row reads "You" in the player's language.
    if (nameTxt)
        nameTxt->setText(player.name == kPlayerName ? eng::Localization::current().text(WordIDs::You) : player.name);
    if (valueTxt) valueTxt->setText(player.value < 0 ? "0" : std::to_string(player.value));
    if (numberTxt) numberTxt->setText(std::to_string(number + 1) + ".");
    // Places past the third keep the panel's own colour unless the row is the player's.
    if (panel) {
        if (number == 0) panel->setColor(player1);
        else if (number == 1) panel->setColor(player2);
        else if (number == 2) panel->setColor(player3);
    }
    if (player.name == kPlayerName) {
        // Minus one loops without end, and real time keeps the pulse going while game time is
        // stopped.
        eng::Tweens::scale(transform(), 1.1f, 1.0f)
            ->setLoops(-1, eng::LoopType::Yoyo)
            .setEase(eng::Ease::InBounce)
            .setRealTime();
        // Applied from the fourth place down, so a player in the top three keeps that place's
        // colour.
        if (number > 2 && panel) panel->setColor(playerColor);
    }
}
