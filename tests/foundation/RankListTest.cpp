// The rank list: which rows stand around the player's place and how they are numbered, for
// tables and player values around the edges; the snap that brings the player's row to the top.
#include "SideFixture.h"

#include "foundation/DialogRankList.h"
#include "foundation/DialogRankList_Item.h"
#include "foundation/RankList.h"

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Tweens.h"

#include <gtest/gtest.h>

namespace {

using side_test::textOf;

struct Window {
    const char* name;
    std::vector<int> values;
    int level;
    int rank;
    // The rows in order as "number name", the player's name being "You".
    std::size_t rows;
    std::string first;
    std::string player;
    std::string last;
};

std::vector<int> descending(int count, int top, int step)
{
    std::vector<int> v;
    for (int i = 0; i < count; ++i) v.push_back(top - step * i);
    return v;
}

class RankListTest : public ::testing::Test {
protected:
    side_test::SideStage stage;

    // Opens the dialog over an authored table of "P<i>" rows and a player value.
    DialogRankList& open(const std::vector<int>& values, int level)
    {
        stage.load();
        // Built under a hidden holder, so the table can be authored before the dialog wakes.
        eng::GameObject* holder = stage.host.scene().createObject("Holder", stage.hud(""));
        eng::RectTransform::of(holder)->stretchToParent();
        holder->setActive(false);
        eng::GameObject* dialog =
            stage.host.scene().instantiate(eng::Resources::loadTemplate(DialogRankList::kTemplatePath), holder);
        auto* d = dialog->getComponent<DialogRankList>();
        d->rankList->listPlayer.clear();
        for (std::size_t i = 0; i < values.size(); ++i)
            d->rankList->listPlayer.push_back({nullptr, "P" + std::to_string(i), values[i]});
        d->level = level;
        holder->setActive(true);
        stage.host.frame();
        return *d;
    }
    static std::string rowText(eng::GameObject* row)
    {
        auto* item = row->getComponent<DialogRankList_Item>();
        return item->numberTxt->text() + " " + item->nameTxt->text();
    }
};

TEST_F(RankListTest, RowsAroundThePlayersPlace)
{
    const std::vector<Window> cases = {
        // 60 rows of 480 down by 8: 42 rows above 150, so 21 above (22..42), 17 below.
        {"middle", descending(60, 480, 8), 150, 42, 39, "23. P22", "44. You", "61. P59"},
        {"below every row", descending(60, 480, 8), -5, 60, 21, "41. P40", "62. You", "62. You"},
        // An equal value stands above the player.
        {"equal value", {300, 200, 100}, 200, 1, 4, "1. P0", "3. You", "4. P2"},
        {"rank 10 fills 50 rows", descending(60, 480, 8), 400, 10, 50, "1. P0", "12. You", "50. P48"},
        // Rank 0: the first row is not listed, the rows below start at row 1.
        {"rank 0", descending(60, 480, 8), 1000, 0, 50, "2. You", "2. You", "51. P49"},
        {"empty table", {}, 150, 0, 1, "2. You", "2. You", "2. You"},
    };
    for (const Window& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRankList& d = open(c.values, c.level);
        EXPECT_EQ(d.rank, c.rank);
        EXPECT_EQ(d.yourRankTxt->text(),
                  "Your rank " + std::to_string(c.rank) + " with " + std::to_string(c.level) + " levels");
        eng::GameObject* grid = d.grid.get();
        ASSERT_EQ(static_cast<std::size_t>(grid->childCount()), c.rows);
        EXPECT_EQ(rowText(grid->child(0)), c.first);
        EXPECT_EQ(rowText(grid->child(grid->childCount() - 1)), c.last);
        int players = 0;
        for (int i = 0; i < grid->childCount(); ++i) {
            if (grid->child(i)->getComponent<DialogRankList_Item>()->nameTxt->text() != "You") continue;
            ++players;
            EXPECT_EQ(rowText(grid->child(i)), c.player);
            EXPECT_TRUE(eng::Tweens::isTweening(&grid->child(i)->transform())) << "the player's row pulses";
        }
        EXPECT_EQ(players, 1);
        stage.host.shutdown();
        stage.host.restart();
    }
}

TEST_F(RankListTest, TopThreeColoursNegativeValuesAndThePlayersColour)
{
    DialogRankList& d = open({-4, -5, -6, -7, -8}, -20);
    eng::GameObject* grid = d.grid.get();
    ASSERT_EQ(grid->childCount(), 6);
    auto item = [&](int i) { return grid->child(i)->getComponent<DialogRankList_Item>(); };
    EXPECT_EQ(item(0)->valueTxt->text(), "0");
    EXPECT_EQ(item(0)->panel->color(), item(0)->player1);
    EXPECT_EQ(item(1)->panel->color(), item(1)->player2);
    EXPECT_EQ(item(2)->panel->color(), item(2)->player3);
    EXPECT_NE(item(3)->panel->color(), item(3)->player1);
    EXPECT_EQ(item(5)->nameTxt->text(), "You");
    EXPECT_EQ(item(5)->valueTxt->text(), "0");
    EXPECT_EQ(item(5)->panel->color(), item(5)->playerColor);
}

TEST_F(RankListTest, OpensOnceSnapsThePlayersRowToTheTopAndClosesWithAFade)
{
    stage.load();
    DialogRankList::Show(-1);
    DialogRankList::Show(-1);
    stage.host.frame();
    eng::GameObject* root = stage.hud("");
    int dialogs = 0;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->name() == DialogRankList::kName) ++dialogs;
    EXPECT_EQ(dialogs, 1);

    stage.host.advance(0.5);
    auto* d = stage.hud(DialogRankList::kName)->getComponent<DialogRankList>();
    eng::GameObject* you = nullptr;
    for (int i = 0; i < d->grid->childCount(); ++i)
        if (d->grid->child(i)->getComponent<DialogRankList_Item>()->nameTxt->text() == "You") you = d->grid->child(i);
    ASSERT_NE(you, nullptr);
    eng::Canvas::forceUpdateCanvases();
    const eng::RectTransform* view = eng::RectTransform::of(d->content->parent());
    // The content stands at minus the row's anchored height, and the row hangs by its top: the
    // whole row stands at the view's top, none of it hidden above.
    EXPECT_EQ(eng::RectTransform::of(d->content.get())->anchoredPosition().y,
              -eng::RectTransform::of(you)->anchoredPosition().y);
    const eng::RectF row = eng::RectTransform::of(you)->screenRect();
    const eng::RectF shown = view->screenRect();
    EXPECT_NEAR(row.y, shown.y, 2.0f);
    EXPECT_LE(row.y + row.h, shown.y + shown.h);

    stage.tap(std::string(DialogRankList::kName) + "/Panel/ButtonClose");
    stage.host.advance(0.5);
    EXPECT_EQ(stage.hud(DialogRankList::kName), nullptr);
}

TEST_F(RankListTest, WithoutAHudRootNothingOpens)
{
    stage.host.load([](eng::Scene& s) { s.createObject("EventManager")->addComponent<EventManager>(); });
    DialogRankList::Show(-1);
    stage.host.frame();
    EXPECT_EQ(stage.host.scene().find(DialogRankList::kName), nullptr);
}

} // namespace
