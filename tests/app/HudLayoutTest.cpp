// The City HUD as a player of a grown town sees it, at two portrait screens and a landscape
// one, with every counter that waits to be earned shown: each button and panel lies wholly on
// screen, and none covers another or the counters' strip and its row of extra counters.
#include "GrownTownStage.h"

#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Prefs.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using G = PlayerManager::GameItem;

struct Placed {
    std::string name;
    eng::RectF rect;
};

bool overlap(const eng::RectF& a, const eng::RectF& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class HudLayoutTest : public grownstage::GrownTownTest {
protected:
    // Every hidden counter earned once.
    void prepareSave() override
    {
        for (G item : {G::gold, G::ruby, G::electric, G::car, G::ship}) eng::Prefs::setInt(ItemZone::visibilityKey(item), 1);
    }
};

TEST_P(HudLayoutTest, ButtonsAndCountersNeitherOverlapNorLeaveTheScreen)
{
    const grownstage::Screen screen = GetParam();
    eng::GameObject* hud = host.scene().find("HUD");
    ASSERT_NE(hud, nullptr);
    eng::GameObject* strip = hud->find("UIPanel");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->activeInHierarchy());

    // The HUD's buttons and panels: its direct children that take taps.
    std::vector<Placed> buttons;
    for (int i = 0; i < hud->childCount(); ++i) {
        eng::GameObject* go = hud->child(i);
        if (go->activeInHierarchy() && go->getComponent<eng::Button>())
            buttons.push_back({go->name(), eng::RectTransform::of(go)->screenRect()});
    }
    for (const char* name : {"BtnLanguage", "BtnMap", "BtnBoost", "BtnShop", "BtnRank", "BtnTestPanel",
                             "BtnPause", "BtnDialogTech", "BtnBuilding", "MissonPanel"}) {
        bool found = false;
        for (const Placed& b : buttons) found = found || b.name == name;
        EXPECT_TRUE(found) << name << " is not on the HUD";
    }

    std::vector<Placed> counters{{"UIPanel", eng::RectTransform::of(strip)->screenRect()}};
    eng::GameObject* row = strip->find("CountersRow");
    ASSERT_NE(row, nullptr);
    int shownExtras = 0;
    for (int i = 0; i < row->childCount(); ++i)
        if (eng::GameObject* plate = row->child(i)->find("Backing"); plate && plate->activeInHierarchy()) {
            counters.push_back({row->child(i)->name(), eng::RectTransform::of(plate)->screenRect()});
            ++shownExtras;
        }
    EXPECT_EQ(shownExtras, 6) << "gold, ruby, residents, electricity, cars and ships";

    const eng::RectF screenRect{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const eng::RectF& r = buttons[i].rect;
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= screenRect.w && r.y + r.h <= screenRect.h)
            << buttons[i].name << " leaves the screen: " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(overlap(r, buttons[j].rect)) << buttons[i].name << " covers " << buttons[j].name;
        for (const Placed& c : counters)
            EXPECT_FALSE(overlap(r, c.rect)) << buttons[i].name << " covers " << c.name << " at " << c.rect.x << ","
                                             << c.rect.y;
    }
}

// The booster, shop and tech buttons name themselves in the player's language.
TEST_P(HudLayoutTest, ButtonLabelsSpeakThePlayersLanguage)
{
    struct Case {
        const char* code;
        const char* shop;
        const char* boost;
        const char* tech;
    };
    const Case cases[] = {{"en", "Shop", "Boost", "Tech"}, {"de", "Shop", "Boost", "Technik"},
                          {"ru", "Магазин", "Буст", "Техно"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(eng::Localization::current().setLanguage(c.code));
        host.quit();
        host.shutdown();
        buildingstest::resetStatics();
        host.restart();
        load();
        const auto label = [this](const std::string& path) {
            eng::GameObject* go = host.scene().find("HUD/" + path + "/Label");
            return go ? go->getComponent<eng::Text>()->text() : std::string("<none>");
        };
        EXPECT_EQ(label("BtnShop"), c.shop);
        EXPECT_EQ(label("BtnBoost/Offer"), c.boost);
        EXPECT_EQ(label("BtnDialogTech"), c.tech);
    }
    eng::Localization::current().setLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest,
                         ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{720, 1280},
                                           grownstage::Screen{1280, 720}),
                         grownstage::screenName);

} // namespace
