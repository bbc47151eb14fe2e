// The rank list dialog: up to 50 rows of the authored table around the player's place, the
// player's own row pulsing and scrolled to the top of the view.
#pragma once

#include "foundation/RankList.h"

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"

namespace eng {
class GameObject;
class RectTransform;
class Sprite;
class Text;
} // namespace eng

class DialogRankList : public eng::Component {
public:
    static constexpr const char* kName = "DialogRankList";
    static constexpr const char* kTemplatePath = "DialogRankList";

    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::GameObject> grid;
    eng::Template itemPrelab;
    eng::Ref<eng::Text> yourRankTxt;
    eng::Ref<RankList> rankList;
    const eng::Sprite* playerIcon = nullptr;
    int totalRow = 50;
    int level = 150;
    int rank = -1;

    // Opens the dialog under the HUD root; with index 0 or more it goes just above that sibling.
    static void Show(int index);
    void onClose();
    // Lays the rows out, then scrolls the content to minus target's anchored height, which
    // brings the row's anchored point (its middle) to the top of the view.
    void SnapTo(eng::GameObject* target);
    // The header and the rows around rank.
    void init();

protected:
    void onEnable() override;
    void start() override;

private:
    eng::Routine snapLater(eng::Ref<eng::GameObject> target);
};
