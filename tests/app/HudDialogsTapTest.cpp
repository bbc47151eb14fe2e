// Every dialog the City HUD opens, played by taps at a portrait and a landscape screen: the
// HUD button opens it, its panel lies wholly on screen (on a wide screen the panels laid out for
// a tall one used to run past its top and bottom, close button and all), its close button
// closes it where the player sees it, and a tap on the city hall then opens the hall's upgrade
// dialog (no modal flag left behind). Every button and panel in it is a picture, never a plain
// coloured rectangle. A toast shown over the hall lets a tap through to it.
#include "GrownTownStage.h"

#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/SettingLoad.h"
#include "foundation/Toast.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct DialogCase {
    const char* button;
    const char* dialog;
    const char* panel; // under the dialog; empty when the dialog is its own panel
    const char* close;
};

constexpr DialogCase kDialogs[] = {
    {"BtnLanguage", "DialogLanguage", "Frame/Panel", "Frame/Panel/ButtonClose"},
    {"BtnMap", "DialogMap", "Frame/Panel", "Frame/Panel/ButtonClose"},
    {"BtnBoost", "DialogBoost", "Panel", "Panel/ButtonClose"},
    {"BtnShop", "DialogShop", "Panel", "Panel/ButtonClose"},
    {"BtnRank", "DialogRankList", "Panel", "Panel/ButtonClose"},
    {"BtnTestPanel", "TestPanel", "Panel", "Panel/ButtonClose"},
    {"BtnPause", "DialogSetting", "Frame/Panel", "Frame/Panel/ButtonClose"},
    {"BtnDialogTech", "DialogTechUpgrade", "Panel", "Panel/ButtonClose"},
    {"BtnBuilding", "DialogBuilding", "", "ButtonClose"},
    // The mission panel leads to the upgrade dialog of the building its mission asks for.
    {"MissonPanel", "DialogUpgrade", "Panel", "Panel/ButtonClose"},
};

// Buttons, and the panel itself, that stand as plain coloured rectangles (see-through hit areas
// aside).
void findPlainRectangles(eng::GameObject* go, bool isPanel, std::vector<std::string>& out)
{
    if (!go->activeInHierarchy()) return;
    const eng::Image* image = go->getComponent<eng::Image>();
    const bool shown = image && image->enabled() && image->color().a > 0.0f;
    if (shown && !image->sprite() && (isPanel || go->getComponent<eng::Button>())) out.push_back(go->name());
    for (int i = 0; i < go->childCount(); ++i) findPlainRectangles(go->child(i), false, out);
}

class HudDialogsTapTest : public grownstage::GrownTownTest {
protected:
    eng::GameObject* hud(const std::string& path) { return host.scene().find("HUD/" + path); }
    bool onScreen(const eng::RectF& r) const
    {
        return r.x >= 0 && r.y >= 0 && r.x + r.w <= static_cast<float>(GetParam().width) &&
               r.y + r.h <= static_cast<float>(GetParam().height);
    }
    void tapSeen(eng::GameObject* go, const std::string& what)
    {
        ASSERT_NE(go, nullptr) << what;
        const eng::RectF r = eng::RectTransform::of(go)->screenRect();
        ASSERT_TRUE(onScreen(r)) << what << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        eng::TapHelper::tapAt(host, r.center());
    }
};

TEST_P(HudDialogsTapTest, EachDialogOpensOnScreenClosesAndLeavesTapsWorking)
{
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.button);
        tapSeen(hud(c.button), c.button);
        host.advance(1.0);
        eng::GameObject* dialog = hud(c.dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->activeInHierarchy());
        eng::GameObject* panel = std::string(c.panel).empty() ? dialog : dialog->find(c.panel);
        ASSERT_NE(panel, nullptr);
        const eng::RectF r = eng::RectTransform::of(panel)->screenRect();
        EXPECT_TRUE(onScreen(r)) << c.dialog << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        std::vector<std::string> plain;
        findPlainRectangles(panel, true, plain);
        for (const std::string& name : plain) ADD_FAILURE() << name << " in " << c.dialog << " is a plain rectangle";

        tapSeen(dialog->find(c.close), std::string(c.dialog) + " close");
        host.advance(1.5);
        eng::GameObject* after = hud(c.dialog);
        EXPECT_TRUE(after == nullptr || !after->activeInHierarchy()) << c.dialog << " stays open";
        EXPECT_FALSE(SettingLoad::isShowingDialogConfirm) << c.dialog;

        DialogUpgrade& upgrade = *PlayerManager::instane->dialogUpgrade.get();
        eng::TapHelper::tap(host, *host.scene().find("City/Buildings/1/CityHall"));
        host.advance(1.0);
        ASSERT_TRUE(upgrade.gameObject()->activeSelf()) << "the hall takes no tap after " << c.dialog;
        tapSeen(hud("DialogUpgrade/Panel/ButtonClose"), "upgrade close");
        host.advance(1.5);
        ASSERT_FALSE(upgrade.gameObject()->activeSelf());
    }
}

TEST_P(HudDialogsTapTest, AToastOverABuildingLetsItsTapThrough)
{
    Toast::show("Not enough coin", {1.0f, 0.3f, 0.3f, 1.0f});
    host.advance(0.3);
    eng::GameObject* toast = hud("Toast");
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->activeInHierarchy());
    const eng::Vec2 at = eng::RectTransform::of(toast)->screenRect().center();
    // The hall lies under the toast's middle, where the camera starts.
    const eng::Vec2 hallAt = eng::TapHelper::screenPointOf(*host.scene().find("City/Buildings/1/CityHall"));
    ASSERT_TRUE(std::abs(hallAt.x - at.x) < 40.0f && std::abs(hallAt.y - at.y) < 40.0f) << hallAt.x << "," << hallAt.y;
    eng::TapHelper::tapAt(host, at);
    host.advance(0.5);
    EXPECT_TRUE(toast->activeInHierarchy()) << "the toast is gone before the tap: nothing tested";
    EXPECT_TRUE(PlayerManager::instane->dialogUpgrade->gameObject()->activeSelf()) << "the toast took the tap";
}

INSTANTIATE_TEST_SUITE_P(Screens, HudDialogsTapTest, ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{1280, 720}),
                         grownstage::screenName);

} // namespace
