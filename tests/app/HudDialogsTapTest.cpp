// Every dialog the City can open, played by taps at two portrait screens and a landscape one
// in a grown town: the dialog opens the way the player opens it (a HUD button, a building, a
// dialog's own button, the back key, an absence; the few no tap leads to open through the
// game's own opener), its panel and every button in it lie wholly on screen from the first
// frame drawn with it (on a wide screen panels laid out for a tall one used to run past its top
// and bottom, and three showed for one frame as they were built, before their start laid them
// out), the texts the player decides by are drawn at least 14 pixels high on a 540 x 960
// screen and as much larger as a screen's short side is longer (the upgrade dialog's prices and
// the order ingredients were 8 to 9, the building list's rows 9 to 10 on a wide screen), its
// close or main button takes the tap where the player sees it with nothing over it and closes
// it, no modal flag is left behind, and a tap on the city hall then opens the hall's upgrade
// dialog. Every button and panel in it is a picture, never a plain coloured rectangle. A toast
// shown over the hall lets a tap through to it.
#include "GrownTownStage.h"
#include "ScreenTaps.h"

#include "city/CityMap.h"
#include "economy/BuildingBean.h"
#include "economy/DialogUpgrade.h"
#include "economy/ItemZone.h"
#include "economy/PlayerManager.h"
#include "foundation/CameraManager.h"
#include "foundation/DialogHost.h"
#include "foundation/DialogNotEnough.h"
#include "foundation/DialogPause.h"
#include "foundation/DialogRate.h"
#include "foundation/Funstion.h"
#include "foundation/SettingLoad.h"
#include "foundation/Toast.h"
#include "foundation/UIControl.h"
#include "city/DialogVideoItemRewand.h"

#include <algorithm>

#include "platform/Button.h"
#include "platform/EngineModule.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/RectTransform.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/headless/TapHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using G = PlayerManager::GameItem;

class HudDialogsTapTest;

struct DialogCase {
    std::string label;
    // Taps (or, where no tap leads to it, the game's opener) that open the dialog.
    std::function<void(HudDialogsTapTest&)> open;
    std::string dialog; // its object under the HUD
    std::string panel;  // under the dialog; empty when the dialog is its own panel
    std::string close;  // its close or main button, under the dialog; none: it ends by itself
    // What stays open under it once it is closed, closed in turn (a dialog's own button led
    // to it): HUD paths of their close buttons.
    std::vector<std::string> thenClose;
    // Whether the town's taps wait for something after the close (the level-up dialog hands
    // over to the tour, which holds the modal flag while it plays).
    bool modalAfter = false;

    DialogCase(std::string l, std::function<void(HudDialogsTapTest&)> o, std::string d, std::string p, std::string c,
               std::vector<std::string> then = {}, bool modal = false)
        : label(std::move(l)), open(std::move(o)), dialog(std::move(d)), panel(std::move(p)), close(std::move(c)),
          thenClose(std::move(then)), modalAfter(modal)
    {
    }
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

// Every shown button under the object that does not lie wholly on screen; a scrolling list
// counts by its view, which shows its rows.
void findButtonsOffScreen(eng::GameObject* go, std::vector<std::string>& out)
{
    if (!go->activeInHierarchy()) return;
    const auto* rect = go->getComponent<eng::RectTransform>();
    const bool scrolls = go->getComponent<eng::ScrollRect>() != nullptr;
    if (go->getComponent<eng::Button>() || scrolls)
        if (rect && !apptest::onScreen(rect->screenRect())) out.push_back(apptest::pathOf(go));
    if (scrolls) return;
    for (int i = 0; i < go->childCount(); ++i) findButtonsOffScreen(go->child(i), out);
}

// Texts that are read, not decided by: a table of other players, the pictures of the map list,
// what a hall level brought, the offline earnings' limit, and what only the developer's test
// panel opens.
constexpr const char* kReadOnly[] = {
    "DialogRankList/", "DialogMap/", "DialogLevelUp/Panel/grid/", "DialogOffline/Frame/Panel/MaxTime",
    "TestPanel/",      "DialogFarm/",
};

// The first words of a text, for messages: at most 32 bytes, never half a letter.
std::string opening(const std::string& text)
{
    std::size_t end = std::min<std::size_t>(text.size(), 32);
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Every text a player reads to decide by, shown in the dialog, that is drawn smaller than the
// screen's readable height (14 pixels on a 540 x 960 screen).
std::vector<std::string> smallTexts(eng::GameObject& dialog)
{
    std::vector<std::string> out;
    for (eng::Text* t : dialog.getComponentsInChildren<eng::Text>()) {
        if (!t->gameObject()->activeInHierarchy() || t->visibleText().empty()) continue;
        const std::string path = apptest::pathOf(t->gameObject());
        bool readOnly = false;
        for (const char* part : kReadOnly) readOnly = readOnly || path.find(part) != std::string::npos;
        const float height = apptest::drawnTextHeight(*t);
        // A hundredth of a pixel for the float arithmetic of the scales.
        if (!readOnly && height + 0.01f < apptest::readableHeight())
            out.push_back(path + " (\"" + opening(t->visibleText()) + "\") is drawn " + std::to_string(height) +
                          " px high, below " + std::to_string(apptest::readableHeight()));
    }
    return out;
}

// The scrolling list a piece of a dialog is a row of, if any.
const eng::ScrollRect* listOf(const eng::GameObject* go)
{
    for (const eng::Transform* t = go->transform().parent(); t; t = t->parent())
        if (const auto* list = t->gameObject()->getComponent<eng::ScrollRect>()) return list;
    return nullptr;
}

eng::RectF overlap(const eng::RectF& a, const eng::RectF& b)
{
    const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    const float r = std::min(a.x + a.w, b.x + b.w), d = std::min(a.y + a.h, b.y + b.h);
    return {x, y, std::max(0.0f, r - x), std::max(0.0f, d - y)};
}

// Every text of the dialog whose letters something drawn after it covers: a picture or another
// text. A list's row counts only against the rows of its own list (the list's header covers
// the rows that scroll under it on purpose), and only where its view shows it.
std::vector<std::string> coveredTexts(eng::GameObject& dialog)
{
    std::vector<eng::GameObject*> drawn;
    const std::function<void(eng::GameObject*)> walk = [&](eng::GameObject* go) {
        if (!go->activeInHierarchy()) return;
        drawn.push_back(go);
        for (int i = 0; i < go->childCount(); ++i) walk(go->child(i));
    };
    walk(&dialog);
    const auto box = [](eng::GameObject* go) -> std::optional<eng::RectF> {
        if (const auto* t = go->getComponent<eng::Text>(); t && t->enabled() && !t->visibleText().empty())
            return t->inkScreenRect();
        if (const auto* i = go->getComponent<eng::Image>(); i && i->enabled() && i->color().a > 0.0f)
            return eng::RectTransform::of(go)->screenRect();
        return std::nullopt;
    };
    std::vector<std::string> out;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const auto* text = drawn[i]->getComponent<eng::Text>();
        if (!text || !text->enabled() || text->visibleText().empty()) continue;
        eng::RectF ink = text->inkScreenRect();
        const eng::ScrollRect* list = listOf(drawn[i]);
        if (list) {
            const eng::RectF view = eng::RectTransform::of(list->gameObject())->screenRect();
            if (overlap(ink, view).w < ink.w - 0.5f || overlap(ink, view).h < ink.h - 0.5f) continue;
        }
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (apptest::isSelfOrBelow(drawn[j], drawn[i]) || (list && listOf(drawn[j]) != list)) continue;
            std::optional<eng::RectF> over = box(drawn[j]);
            if (!over) continue;
            // A list's view clips its rows.
            if (const eng::ScrollRect* rows = listOf(drawn[j]))
                over = overlap(*over, eng::RectTransform::of(rows->gameObject())->screenRect());
            const eng::RectF both = overlap(ink, *over);
            // Two pixels of a line cell's edge are no cover.
            if (both.w > 2.0f && both.h > 2.0f) {
                out.push_back(apptest::pathOf(drawn[i]) + " (\"" + opening(text->visibleText()) + "\") lies under " +
                              apptest::pathOf(drawn[j]));
                break;
            }
        }
    }
    return out;
}

// Looks at a dialog in the first frame drawn with it, as the player first sees it: a dialog
// laid out by its own start (a panel scaled to a wide screen, a button hidden) once showed a
// frame as it was built, a panel too tall for a wide screen with a button meant to stay hidden.
class FirstDrawnDialog : public eng::EngineModule {
public:
    eng::TestHost* host = nullptr;
    std::string dialog;
    std::string panel;
    bool seen = false;
    std::optional<eng::RectF> panelRect;
    std::vector<std::string> buttonsOffScreen;

    void watch(const std::string& d, const std::string& p)
    {
        dialog = d;
        panel = p;
        seen = false;
        panelRect.reset();
        buttonsOffScreen.clear();
    }
    void render() override
    {
        if (seen || dialog.empty() || !host) return;
        eng::GameObject* go = apptest::hudObject(*host, dialog);
        if (!go || !go->activeInHierarchy()) return;
        seen = true;
        if (eng::GameObject* p = panel.empty() ? go : go->find(panel)) panelRect = eng::RectTransform::of(p)->screenRect();
        findButtonsOffScreen(go, buttonsOffScreen);
    }
};

class HudDialogsTapTest : public grownstage::GrownTownTest {
public:
    eng::TestHost& game() { return host; }
    eng::GameObject* hud(const std::string& path) { return apptest::hudObject(host, path); }
    eng::GameObject* site(const std::string& id)
    {
        for (const CityMap::Site& s : CityMap::sites())
            if (s.id == id)
                return host.scene().find("City/Buildings/" + std::to_string(s.hallLevel) + "/" + id);
        return nullptr;
    }
    void tap(const std::string& hudPath)
    {
        apptest::tapUncovered(host, hud(hudPath), hudPath);
        host.advance(1.0);
    }
    // The camera brought to a site the way the game centres it, then a tap where it shows.
    void tapSite(const std::string& id)
    {
        eng::GameObject* go = site(id);
        ASSERT_NE(go, nullptr) << id;
        Funstion::centerBuildingTarget(go->transform());
        host.advance(1.5);
        apptest::tapUncovered(host, go, id);
        host.advance(1.0);
    }

    // Every list of the dialog scrolled by wheel steps from its top to its end, the way the
    // player reads it, its rows measured at each step; then back to its top.
    void scrollThroughLists(eng::GameObject& dialog)
    {
        for (eng::ScrollRect* list : dialog.getComponentsInChildren<eng::ScrollRect>()) {
            if (!list->gameObject()->activeInHierarchy()) continue;
            const eng::Vec2 at = eng::RectTransform::of(list->gameObject())->screenRect().center();
            std::set<std::string> faults;
            for (int step = 0; step < 80 && list->verticalNormalizedPosition() > 0.001f; ++step) {
                eng::Input::injectPointerMove(at);
                eng::Input::injectWheel(-1.0f);
                host.frame();
                host.advance(0.2);
                for (const std::string& fault : smallTexts(dialog)) faults.insert(fault + ", scrolled into view");
            }
            for (const std::string& fault : faults) ADD_FAILURE() << fault;
            EXPECT_LE(list->verticalNormalizedPosition(), 0.001f) << apptest::pathOf(list->gameObject()) << " never ends";
            list->setVerticalNormalizedPosition(1.0f);
            host.advance(0.2);
        }
    }

protected:
    FirstDrawnDialog* firstDrawn_ = nullptr;

    // The supermarket built, so its tap opens the orders, and a bank with its manager row;
    // every counter earned once.
    void prepareSave() override
    {
        eng::SaveFile::save<int>("SuperMarket", 1);
        eng::SaveFile::save<int>("Bank1", 1);
        for (G item : {G::gold, G::ruby, G::electric, G::car, G::ship}) eng::Prefs::setInt(ItemZone::visibilityKey(item), 1);
    }

    // Opens the case's dialog and checks it shows, fits and closes.
    void play(const DialogCase& c)
    {
        SCOPED_TRACE(c.label);
        if (!firstDrawn_) {
            auto watcher = std::make_unique<FirstDrawnDialog>();
            watcher->host = &host;
            firstDrawn_ = watcher.get();
            host.engine().addModule(std::move(watcher));
        }
        firstDrawn_->watch(c.dialog, c.panel);
        ASSERT_NO_FATAL_FAILURE(c.open(*this));
        eng::GameObject* dialog = hud(c.dialog);
        ASSERT_NE(dialog, nullptr) << c.dialog << " did not open";
        ASSERT_TRUE(dialog->activeInHierarchy());
        eng::GameObject* panel = c.panel.empty() ? dialog : dialog->find(c.panel);
        ASSERT_NE(panel, nullptr);
        // Its first drawn frame already fits (the building list slides in from the left edge:
        // only its height counts there).
        ASSERT_TRUE(firstDrawn_->seen);
        ASSERT_TRUE(firstDrawn_->panelRect.has_value());
        eng::RectF first = *firstDrawn_->panelRect;
        const bool slidesIn = c.dialog == "DialogBuilding";
        if (slidesIn) first.x = 0.0f;
        EXPECT_TRUE(apptest::onScreen(first)) << c.dialog << " first drawn at " << first.x << "," << first.y << " " << first.w << "x"
                                              << first.h;
        if (!slidesIn)
            for (const std::string& name : firstDrawn_->buttonsOffScreen) ADD_FAILURE() << name << " is cut by the screen's edge when first drawn";
        firstDrawn_->watch("", "");
        const eng::RectF r = eng::RectTransform::of(panel)->screenRect();
        EXPECT_TRUE(apptest::onScreen(r)) << c.dialog << " at " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        std::vector<std::string> faults;
        findButtonsOffScreen(dialog, faults);
        for (const std::string& name : faults) ADD_FAILURE() << name << " is cut by the screen's edge";
        faults.clear();
        findPlainRectangles(panel, true, faults);
        for (const std::string& name : faults) ADD_FAILURE() << name << " in " << c.dialog << " is a plain rectangle";

        for (const std::string& fault : smallTexts(*dialog)) ADD_FAILURE() << fault;
        for (const std::string& fault : coveredTexts(*dialog)) ADD_FAILURE() << fault;
        // A list's rows further down are read as the player scrolls to them.
        ASSERT_NO_FATAL_FAILURE(scrollThroughLists(*dialog));
        const auto shown = [this, &c] {
            eng::GameObject* go = hud(c.dialog);
            return go && go->activeInHierarchy();
        };
        if (!c.close.empty()) {
            ASSERT_NO_FATAL_FAILURE(apptest::tapUncovered(host, dialog->find(c.close), c.dialog + " " + c.close));
            host.advance(1.5);
        } else {
            for (int i = 0; i < 160 && shown(); ++i) host.advance(0.25, 0.25);
        }
        EXPECT_FALSE(shown()) << c.dialog << " stays open";
        host.advance(c.modalAfter ? 30.0 : 1.0, 0.25);
        for (const std::string& path : c.thenClose) {
            ASSERT_NO_FATAL_FAILURE(apptest::tapUncovered(host, hud(path), path));
            host.advance(1.5);
        }
        EXPECT_FALSE(SettingLoad::isShowingDialogConfirm) << c.dialog;

        DialogUpgrade& upgrade = *PlayerManager::instane->dialogUpgrade.get();
        ASSERT_NO_FATAL_FAILURE(tapSite("CityHall"));
        ASSERT_TRUE(upgrade.gameObject()->activeSelf()) << "the hall takes no tap after " << c.dialog;
        apptest::tapUncovered(host, hud("DialogUpgrade/Panel/ButtonClose"), "upgrade close");
        host.advance(1.5);
        ASSERT_FALSE(upgrade.gameObject()->activeSelf());
    }
};

using Fix = HudDialogsTapTest;

std::function<void(Fix&)> taps(std::vector<std::string> paths)
{
    return [paths](Fix& f) {
        for (const std::string& p : paths) ASSERT_NO_FATAL_FAILURE(f.tap(p));
    };
}

// The dialogs a HUD button opens, and those a dialog's own button leads to.
std::vector<DialogCase> hudCases()
{
    const std::vector<std::string> closeTestPanel = {"TestPanel/Panel/ButtonClose"};
    return {
        {"language", taps({"BtnLanguage"}), "DialogLanguage", "Frame/Panel", "Frame/Panel/ButtonClose"},
        {"map", taps({"BtnMap"}), "DialogMap", "Frame/Panel", "Frame/Panel/ButtonClose"},
        {"boost", taps({"BtnBoost"}), "DialogBoost", "Panel", "Panel/ButtonClose"},
        {"shop", taps({"BtnShop"}), "DialogShop", "Panel", "Panel/ButtonClose"},
        {"wheel", taps({"BtnShop", "DialogShop/Panel/FreeShop/ButtonSpin"}), "DialogRandomItem", "Panel",
         "Panel/ButtonClose", {"DialogShop/Panel/ButtonClose"}},
        // Once the wheel settles, its claim buttons show; skipping keeps the spin.
        {"wheel's claim", [](Fix& f) {
             ASSERT_NO_FATAL_FAILURE(taps({"BtnShop", "DialogShop/Panel/FreeShop/ButtonSpin"})(f));
             f.game().advance(6.0);
         },
         "DialogRandomItem", "Panel", "Panel/Panel2/ButtonClose2", {"DialogShop/Panel/ButtonClose"}},
        {"rank list", taps({"BtnRank"}), "DialogRankList", "Panel", "Panel/ButtonClose"},
        {"settings", taps({"BtnPause"}), "DialogSetting", "Frame/Panel", "Frame/Panel/ButtonClose"},
        {"more apps", taps({"BtnPause", "DialogSetting/Frame/Panel/ButtonMoreApps"}), "DialogApps2", "Frame/Panel",
         "Frame/Panel/ButtonClose", {"DialogSetting/Frame/Panel/ButtonClose"}},
        {"tech", taps({"BtnDialogTech"}), "DialogTechUpgrade", "Panel", "Panel/ButtonClose"},
        {"building list", taps({"BtnBuilding"}), "DialogBuilding", "", "ButtonClose"},
        {"test panel", taps({"BtnTestPanel"}), "TestPanel", "Panel", "Panel/ButtonClose"},
        {"alert", taps({"BtnTestPanel", "TestPanel/Panel/BtnAlert"}), "DialogConfirm", "Panel", "Panel/ButtonYes",
         closeTestPanel},
        {"confirm", taps({"BtnTestPanel", "TestPanel/Panel/BtnConfirmIcon"}), "DialogConfirm", "Panel",
         "Panel/ButtonClose", closeTestPanel},
        {"rate", taps({"BtnTestPanel", "TestPanel/Panel/BtnRate"}), "DialogRate", "Frame/Panel",
         "Frame/Panel/ButtonClose", closeTestPanel},
        {"promoted apps", taps({"BtnTestPanel", "TestPanel/Panel/BtnApps"}), "DialogApps", "Panel",
         "Panel/ButtonClose", closeTestPanel},
        {"sheep farm", taps({"BtnTestPanel", "TestPanel/Panel/BtnFarm"}), "DialogFarm", "Panel", "Panel/ButtonClose",
         closeTestPanel},
        {"race", taps({"BtnTestPanel", "TestPanel/Panel/BtnRace"}), "DialogRaceCar", "Panel", "Panel/ButtonClose",
         closeTestPanel},
        // The mission panel leads to the upgrade dialog of the building its mission asks for.
        {"mission", taps({"MissonPanel"}), "DialogUpgrade", "Panel", "Panel/ButtonClose"},
        {"manager picker", [](Fix& f) {
             f.tapSite("Bank1");
             f.tap("DialogUpgrade/Panel/itemManager/managerButton");
         },
         "DialogManager", "Panel", "Panel/ButtonClose", {"DialogUpgrade/Panel/ButtonClose"}},
    };
}

// The dialogs the town's buildings, the back key, an absence and the game's own events open.
std::vector<DialogCase> townCases()
{
    std::vector<DialogCase> cases;
    // One site of every kind the map lists; the built supermarket opens its orders instead.
    std::vector<std::string> seen;
    for (const CityMap::Site& s : CityMap::sites()) {
        if (std::find(seen.begin(), seen.end(), s.tag) != seen.end()) continue;
        seen.push_back(s.tag);
        const std::string id = s.id;
        if (s.tag == "SuperMarket")
            cases.push_back({"orders", [id](Fix& f) { f.tapSite(id); }, "DialogSuperMarket", "Panel", "Panel/ButtonClose"});
        else
            cases.push_back({s.tag, [id](Fix& f) { f.tapSite(id); }, "DialogUpgrade", "Panel", "Panel/ButtonClose"});
    }
    cases.push_back({"orders' upgrade", [](Fix& f) {
                         f.tapSite("SuperMarket");
                         f.tap("DialogSuperMarket/Panel/ButtonUpgrade");
                     },
                     "DialogUpgrade", "Panel", "Panel/ButtonClose"});
    cases.push_back({"exit question", [](Fix& f) {
                         eng::Input::injectKey(eng::KeyCode::Escape, true);
                         f.game().frame();
                         eng::Input::injectKey(eng::KeyCode::Escape, false);
                         f.game().advance(1.0);
                     },
                     "DialogConfirm", "Panel", "Panel/ButtonNo"});
    cases.push_back({"offline earnings", [](Fix& f) {
                         f.game().pause(true);
                         f.game().clock().advanceWall(3600);
                         f.game().pause(false);
                         f.game().advance(2.0);
                     },
                     "DialogOffline", "Frame/Panel", "Frame/Panel/ButtonX2"});
    // The hall's last level: the level-up dialog, the tour of the level's buildings it hands
    // over to, and the rating the tour asks for past hall level 3.
    const auto levelUp = [](Fix& f) {
        BuildingBean* hall = f.site("CityHall")->getComponent<BuildingBean>();
        UIControl::instane->showDialogLevelup(hall->listUnlock.at(9), 10);
        f.game().advance(1.0);
    };
    const std::vector<std::string> closeRate = {"DialogRate/Frame/Panel/ButtonClose"};
    cases.push_back({"level-up", levelUp, "DialogLevelUp", "Panel", "Panel/ButtonClose", closeRate, true});
    cases.push_back({"tour", [levelUp](Fix& f) {
                         levelUp(f);
                         f.tap("DialogLevelUp/Panel/ButtonClose");
                     },
                     "DialogTuorNew", "Panel", "", closeRate});
    // No tap of the town leads to these: the sky's reward claim, the power plant's hint and
    // the pause dialog open through the game's own openers.
    cases.push_back({"sky reward", [](Fix& f) {
                         DialogVideoItemRewand::ShowDialog(G::coin, 500.0f);
                         f.game().advance(1.0);
                     },
                     DialogVideoItemRewand::kName, "Panel", "Panel/ButtonClaim"});
    cases.push_back({"electricity hint", [](Fix& f) {
                         DialogNotEnough::Show("Not enough electricity! Upgrade the power plant.");
                         f.game().advance(1.0);
                     },
                     DialogNotEnough::kName, "Panel", "Panel/ButtonOk"});
    cases.push_back({"pause", [](Fix& f) {
                         DialogHost::open(DialogPause::kName, DialogPause::kTemplatePath);
                         f.game().advance(1.0);
                     },
                     DialogPause::kName, "Frame/Panel", "Frame/Panel/ButtonResume"});
    return cases;
}

TEST_P(HudDialogsTapTest, EachHudDialogOpensOnScreenClosesAndLeavesTapsWorking)
{
    for (const DialogCase& c : hudCases()) play(c);
}

TEST_P(HudDialogsTapTest, EachDialogOfTheTownOpensOnScreenClosesAndLeavesTapsWorking)
{
    for (const DialogCase& c : townCases()) play(c);
}

// The count of tech levels on an upgrade dialog says what it counts: beside it on its line
// stands the title the tech screen shows (a bare "0" stood there).
TEST_P(HudDialogsTapTest, TheTechCountIsLabelledWithTheTechScreensTitle)
{
    ASSERT_NO_FATAL_FAILURE(tap("BtnDialogTech"));
    eng::GameObject* techTitle = hud("DialogTechUpgrade/Panel/Title");
    ASSERT_NE(techTitle, nullptr);
    const std::string title = techTitle->getComponent<eng::Text>()->visibleText();
    ASSERT_FALSE(title.empty());
    ASSERT_NO_FATAL_FAILURE(tap("DialogTechUpgrade/Panel/ButtonClose"));

    ASSERT_NO_FATAL_FAILURE(tapSite("Bank1"));
    eng::GameObject* count = hud("DialogUpgrade/Panel/techtxt");
    ASSERT_NE(count, nullptr);
    const eng::RectF number = count->getComponent<eng::Text>()->inkScreenRect();
    const eng::Text* label = nullptr;
    for (eng::Text* t : hud("DialogUpgrade/Panel")->getComponentsInChildren<eng::Text>())
        if (t->gameObject()->activeInHierarchy() && t->visibleText() == title) label = t;
    ASSERT_NE(label, nullptr) << "no \"" << title << "\" beside the count";
    const eng::RectF ink = label->inkScreenRect();
    // On the count's line, just before it.
    EXPECT_LT(std::abs(ink.center().y - number.center().y), number.h / 2);
    EXPECT_LE(ink.x + ink.w, number.x);
    EXPECT_LT(number.x - (ink.x + ink.w), 0.1f * apptest::screenSize().x);
}

class HudToastTapTest : public HudDialogsTapTest {};

TEST_P(HudToastTapTest, AToastOverABuildingLetsItsTapThrough)
{
    // The hall in the middle of the screen, where toasts show.
    CameraManager::targetPan->transform().setPosition({0.0f, 0.0f, -10.0f});
    host.advance(1.5);
    Toast::show("Not enough coin", {1.0f, 0.3f, 0.3f, 1.0f});
    host.advance(0.3);
    eng::GameObject* toast = hud("Toast");
    ASSERT_NE(toast, nullptr);
    ASSERT_TRUE(toast->activeInHierarchy());
    const eng::Vec2 at = eng::RectTransform::of(toast)->screenRect().center();
    // The hall lies under the toast's middle.
    const eng::Vec2 hallAt = eng::TapHelper::screenPointOf(*host.scene().find("City/Buildings/1/CityHall"));
    ASSERT_TRUE(std::abs(hallAt.x - at.x) < 40.0f && std::abs(hallAt.y - at.y) < 40.0f) << hallAt.x << "," << hallAt.y;
    eng::TapHelper::tapAt(host, at);
    host.advance(0.5);
    EXPECT_TRUE(toast->activeInHierarchy()) << "the toast is gone before the tap: nothing tested";
    EXPECT_TRUE(PlayerManager::instane->dialogUpgrade->gameObject()->activeSelf()) << "the toast took the tap";
}

const std::vector<grownstage::Screen> kShapes = {{540, 960}, {720, 1280}, {1280, 720}};

// Each language's words take their own room: every dialog is played in all seven.
INSTANTIATE_TEST_SUITE_P(Screens, HudDialogsTapTest, ::testing::ValuesIn(grownstage::inEveryLanguage(kShapes)),
                         grownstage::screenName);
INSTANTIATE_TEST_SUITE_P(Screens, HudToastTapTest, ::testing::ValuesIn(kShapes), grownstage::screenName);

} // namespace
