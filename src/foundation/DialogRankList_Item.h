// One row of the rank list: place, flag, name and value, coloured for the top three and the player.
#pragma once

#include "foundation/RankList.h"

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace eng {
class Image;
class Text;
} // namespace eng

class DialogRankList_Item : public eng::Component {
public:
    static constexpr const char* kPlayerName = "You";

    eng::Ref<eng::Text> numberTxt;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Text> valueTxt;
    eng::Color playerColor{0.55f, 0.85f, 0.5f, 1.0f};
    eng::Color player1{1.0f, 0.84f, 0.3f, 1.0f};
    eng::Color player2{0.82f, 0.84f, 0.88f, 1.0f};
    eng::Color player3{0.9f, 0.66f, 0.45f, 1.0f};
    eng::Ref<eng::Image> panel;

    // number is the place less one; the player's own row ("You") pulses.
    void setup(int number, const RankList::RankPlayer& player);
};
