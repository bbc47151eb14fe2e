// scratch probe (not committed)
#include "CityScene.h"
#include "CityTapStage.h"
#include "buildings/BuildingsTestScene.h"
#include "city/CityMap.h"
#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"
#include <gtest/gtest.h>
#include <cstdio>

namespace {
// Walks depth first and drops a whole branch at its first inactive object. An object without a
// RectTransform prints nothing itself, but its children are still visited. maxDepth counts on the
// same scale as depth, so a call with 0 and 1 prints the root and its direct children.
void dumpTree(eng::GameObject* go, int depth, int maxDepth) {
    // Callers hand over the result of a find directly, so a path that finds nothing shows up as
    // "(null)" in the dump.
    if (!go) { std::printf("(null)\n"); return; }
    if (!go->activeInHierarchy()) return;
    if (auto* rt = go->getComponent<eng::RectTransform>()) {
        eng::RectF r = rt->screenRect();
        // The empty string padded to depth * 2 makes the indent: depth 2 gives four spaces.
        std::printf("%*s%s  [%.0f,%.0f %.0fx%.0f]\n", depth * 2, "", go->name().c_str(), r.x, r.y, r.w, r.h);
    }
    if (depth >= maxDepth) return;
    for (int i = 0; i < go->childCount(); ++i) dumpTree(go->child(i), depth + 1, maxDepth);
}
}

// Prints where each city site falls on the screen of a fresh game, and which UI object the raycast
// reports at that point. The state is built anew for each size, so the three outputs can be
// compared.
TEST(ZzProbe, FirstView) {
    // Only the first entry names its type. The element type is deduced from it, and the plain
    // braces after it convert to that pair.
    for (auto [w, h] : {std::pair{540, 960}, {720, 1280}, {1280, 720}}) {
        apptest::prepareGame(buildingstest::resetStatics);
        eng::TestHost host;
        eng::PresentationOptions o; o.headless = true; o.width = w; o.height = h;
        // The presentation carries the screen size and has to be installed on the engine first, as
        // the lines below reach the UI through Presentation::current().
        eng::Presentation::install(host.engine(), o);
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
        host.advance(3.0);
        eng::Camera* cam = eng::Camera::main();
        std::printf("=== %dx%d cam %.2f,%.2f size %.2f\n", w, h, cam->transform().position().x, cam->transform().position().y, cam->orthographicSize());
        dumpTree(host.scene().find("HUD"), 0, 1);
        auto& ui = eng::Presentation::current()->ui();
        for (const auto& s : CityMap::sites()) {
            eng::GameObject* go = nullptr;
            // Sites can share a tag, so the tag only narrows the search and idBuilding picks the
            // object. The null test passes over tagged objects without a BuildingBean. There is no
            // break, so the last match would win.
            for (auto* g : host.scene().findGameObjectsWithTag(s.tag)) if (auto* b = g->getComponent<BuildingBean>(); b && b->idBuilding == s.id) go = g;
            if (!go) { std::printf("  %s missing\n", s.id.c_str()); continue; }
            eng::Vec2 p = eng::TapHelper::screenPointOf(*go);
            // A null result prints as an empty name, which means that the UI reported nothing over
            // the site at that point.
            eng::GameObject* over = ui.raycast(p);
            std::printf("  %-20s lvl%d at %.0f,%.0f %s\n", s.id.c_str(), s.hallLevel, p.x, p.y, over ? over->name().c_str() : "");
        }
        // Game state lives in statics and outlasts the host, so it is put back before the next
        // size starts.
        buildingstest::resetStatics();
    }
}
#include "GrownTownStage.h"
#include "foundation/Funstion.h"
// The base fixture supplies host and a town that is already loaded, so the test bodies below read
// the camera and the scene at once.
class ZzGrown : public grownstage::GrownTownTest {};
// Works as FirstView does, but on the grown town, with world positions added and only the sites
// inside the screen printed.
TEST_P(ZzGrown, View) {
    eng::Camera* cam = eng::Camera::main();
    std::printf("=== %dx%d cam %.2f,%.2f size %.2f\n", GetParam().width, GetParam().height, cam->transform().position().x, cam->transform().position().y, cam->orthographicSize());
    auto b = CityMap::bounds();
    std::printf("bounds %.2f %.2f .. %.2f %.2f\n", b.min.x, b.min.y, b.max.x, b.max.y);
    // DEPTH in the environment sets how deep the HUD is printed. Unset gives 1, and text that is
    // no number becomes 0 through atoi, which prints the HUD line alone.
    dumpTree(host.scene().find("HUD"), 0, std::getenv("DEPTH") ? std::atoi(std::getenv("DEPTH")) : 1);
    auto& ui = eng::Presentation::current()->ui();
    for (const auto& s : CityMap::sites()) {
        eng::GameObject* go = nullptr;
        for (auto* g : host.scene().findGameObjectsWithTag(s.tag)) if (auto* bb = g->getComponent<BuildingBean>(); bb && bb->idBuilding == s.id) go = g;
        if (!go) continue;
        eng::Vec2 p = eng::TapHelper::screenPointOf(*go);
        eng::GameObject* over = ui.raycast(p);
        // Both edges count as inside: on a 540 x 960 screen a point at 540,960 is still printed.
        // The condition guards only the printf below it.
        if (p.x >= 0 && p.y >= 0 && p.x <= GetParam().width && p.y <= GetParam().height)
        std::printf("  %-20s w %.1f,%.1f at %.0f,%.0f %s\n", s.id.c_str(), go->transform().position().x, go->transform().position().y, p.x, p.y, over ? over->name().c_str() : "");
    }
}
// Covers the ZzGrown tests defined further down as well, because gtest joins a suite's tests and
// its parameters when the run starts. A new TEST_P on this fixture therefore runs on all three
// screens without another line here.
INSTANTIATE_TEST_SUITE_P(S, ZzGrown, ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{720, 1280}, grownstage::Screen{1280, 720}), grownstage::screenName);
#include "platform/Graphic.h"
#include "platform/Collider2D.h"
#include "economy/ItemZone.h"
#include "platform/Prefs.h"
// Writes the tappable UI rectangles and the sites' colliders of one screen as JSON.
class ZzDump : public grownstage::GrownTownTest {
protected:
    void prepareSave() override {
        using G = PlayerManager::GameItem;
        // Sets the visibility pref of these five items to 1, each under its own key.
        for (G item : {G::gold, G::ruby, G::electric, G::car, G::ship}) eng::Prefs::setInt(ItemZone::visibilityKey(item), 1);
    }
};
// Builds a single JSON object by hand, in a fixed order: screen and camera, then "rects", then
// "sites", then "bounds". Each step closes the array that the one before it opened, so the steps
// can't be swapped on their own.
TEST_P(ZzDump, Json) {
    // The size in the name keeps the three runs apart, as in dump_540x960.json. The directory has
    // to exist beforehand, since fopen creates a file but no folder.
    std::string f = "/tmp/i25probe/dump_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".json";
    FILE* out = std::fopen(f.c_str(), "w");
    eng::Camera* cam = eng::Camera::main();
    // The third number of "cam" is the orthographic size, not a z position. Together with "ppu" it
    // lets a reader relate the sites' world units to the rectangles' screen units.
    std::fprintf(out, "{\"w\":%d,\"h\":%d,\"cam\":[%f,%f,%f],\"ppu\":%f,\"rects\":[", GetParam().width, GetParam().height,
        cam->transform().position().x, cam->transform().position().y, cam->orthographicSize(), cam->pixelsPerUnit());
    // Decides the comma: the first element is written without one and the later ones put it in
    // front, so no comma trails before the closing bracket.
    bool first = true;
    for (const auto& n : eng::Presentation::current()->ui().collect()) {
        // Keeps the graphics that can stop a tap. Both flags are needed, the graphic's own
        // raycastTarget and the blocksRaycasts of the collected node.
        if (!n.graphic->raycastTarget() || !n.blocksRaycasts) continue;
        auto r = eng::RectTransform::of(n.graphic->gameObject())->screenRect();
        // Climbs from the object to the root and puts each name in front, so the path reads from
        // the root down and ends in a slash. For b under a it is first "b/", then "a/b/".
        std::string path; for (eng::Transform* t = &n.graphic->gameObject()->transform(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
        std::fprintf(out, "%s{\"n\":\"%s\",\"r\":[%f,%f,%f,%f]}", first ? "" : ",", path.c_str(), r.x, r.y, r.w, r.h);
        first = false;
    }
    std::fprintf(out, "],\"sites\":[");
    // A new array begins, so its first element again goes without a comma.
    first = true;
    for (const auto& s : CityMap::sites()) {
        eng::GameObject* go = nullptr;
        for (auto* g : host.scene().findGameObjectsWithTag(s.tag)) if (auto* bb = g->getComponent<BuildingBean>(); bb && bb->idBuilding == s.id) go = g;
        if (!go) continue;
        // Each site found must carry a Collider2D, since the centre and the bounds written below
        // are read from it.
        auto* c = go->getComponent<eng::Collider2D>();
        auto wc = c->worldCenter(); auto b = c->bounds();
        std::fprintf(out, "%s{\"id\":\"%s\",\"lvl\":%d,\"c\":[%f,%f],\"b\":[%f,%f,%f,%f]}", first ? "" : ",", s.id.c_str(), s.hallLevel, wc.x, wc.y, b.min.x, b.min.y, b.max.x, b.max.y);
        first = false;
    }
    auto bb = CityMap::bounds();
    std::fprintf(out, "],\"bounds\":[%f,%f,%f,%f]}\n", bb.min.x, bb.min.y, bb.max.x, bb.max.y);
    std::fclose(out);
}
// The prefix S can be used again because the suite name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(S, ZzDump, ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{720, 1280}, grownstage::Screen{1280, 720}), grownstage::screenName);
// Takes the town as the fixture leaves it, with no taps or extra time before the picture.
TEST_P(ZzGrown, Shot) {
    std::string f = "/tmp/i25probe/grown_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    eng::Presentation::current()->screenshot(f);
}
// The counterpart of Shot for a new game. It is a plain TEST without the grown town fixture, so it
// loops over its sizes and resets the statics itself.
TEST(ZzProbe, FreshShot) {
    for (auto [w, h] : {std::pair{540, 960}, {1280, 720}}) {
        apptest::prepareGame(buildingstest::resetStatics);
        eng::TestHost host;
        eng::PresentationOptions o; o.headless = true; o.width = w; o.height = h;
        eng::Presentation::install(host.engine(), o);
        ASSERT_TRUE(host.load("City"));
        host.frames(2);
        host.advance(5.0);
        eng::Presentation::current()->screenshot("/tmp/i25probe/fresh_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        buildingstest::resetStatics();
    }
}
// Opens four dialogs through their HUD buttons, and prints and photographs each one.
TEST_P(ZzGrown, Dialogs) {
    // A button that isn't found is reported and skipped, and the caller still prints and takes its
    // picture. After a tap one second passes, so the dialog has time to open.
    auto tapName = [&](const std::string& p) { auto* g = host.scene().find("HUD/" + p); if (!g) { std::printf("NO %s\n", p.c_str()); return; } eng::TapHelper::tap(host, *g); host.advance(1.0); };
    for (auto [btn, dlg] : {std::pair<const char*, const char*>{"BtnShop", "DialogShop"}, {"BtnTestPanel", "TestPanel"}, {"BtnPause", "DialogSetting"}, {"BtnBoost", "DialogBoost"}}) {
        tapName(btn);
        std::printf("---- %s\n", dlg);
        // Reads the tree after the tap. A dialog that stayed inactive prints no lines under its
        // heading, and one that doesn't exist prints "(null)".
        dumpTree(host.scene().find(std::string("HUD/") + dlg), 0, 4);
        // The width alone is enough to tell the files apart, as 540, 720 and 1280 all differ.
        eng::Presentation::current()->screenshot(std::string("/tmp/i25probe/d_") + dlg + "_" + std::to_string(GetParam().width) + ".png");
        host.advance(1.0);
    }
}
TEST_P(ZzGrown, ListShot) {
    eng::TapHelper::tap(host, *host.scene().find("HUD/BtnBuilding"));
    host.advance(1.0);
    eng::Presentation::current()->screenshot("/tmp/i25probe/list_" + std::to_string(GetParam().width) + ".png");
    // The building list is closed and given a second before the shop button is tapped, so that the
    // second picture shows the shop without the list.
    eng::TapHelper::tap(host, *host.scene().find("HUD/DialogBuilding/ButtonClose"));
    host.advance(1.0);
    eng::TapHelper::tap(host, *host.scene().find("HUD/BtnShop"));
    host.advance(1.0);
    eng::Presentation::current()->screenshot("/tmp/i25probe/shop_" + std::to_string(GetParam().width) + ".png");
}
TEST_P(ZzGrown, UpgradeShot) {
    eng::GameObject* go = host.scene().find("City/Buildings/5/MineFactory1");
    // The order matters: centre the site, let the camera come to rest, then tap. The tap goes to
    // where the site shows at that moment, so tapping during the move would use a passing
    // position.
    Funstion::centerBuildingTarget(go->transform());
    host.advance(1.5);
    eng::TapHelper::tap(host, *go);
    host.advance(1.0);
    eng::Presentation::current()->screenshot("/tmp/i25probe/upg_" + std::to_string(GetParam().width) + ".png");
}
// A fixture of its own, because the value saved here would otherwise change the town in the
// ZzGrown pictures too.
class ZzMarket : public grownstage::GrownTownTest { protected: void prepareSave() override { eng::SaveFile::save<int>("SuperMarket", 12); } };
// Follows the same centre, wait and tap steps as UpgradeShot, for the supermarket.
TEST_P(ZzMarket, OrdersShot) {
    eng::GameObject* go = host.scene().find("City/Buildings/4/SuperMarket");
    Funstion::centerBuildingTarget(go->transform());
    host.advance(1.5);
    eng::TapHelper::tap(host, *go);
    host.advance(1.0);
    eng::Presentation::current()->screenshot("/tmp/i25probe/ord_" + std::to_string(GetParam().width) + ".png");
}
INSTANTIATE_TEST_SUITE_P(S, ZzMarket, ::testing::Values(grownstage::Screen{540, 960}, grownstage::Screen{1280, 720}), grownstage::screenName);
#include "economy/MissonPanel.h"
#include "foundation/ShrinkButton.h"
#include <algorithm>
#include "economy/DialogUpgrade.h"
#include "economy/ItemCanReload.h"
#include "economy/DialogTutorial.h"
#include "economy/DialogOffline.h"
#include "foundation/CameraManager.h"
#include "city/Car.h"
#include "CityTapStage.h"
#include "ScreenTaps.h"
#include "ReturningPlayer.h"
#include "platform/Time.h"
namespace {
// Plays the game through taps on what is reachable on screen, and reads the game's statics to
// decide what to do next. It only borrows the host, so the host must outlive it. Its one piece of
// state is missing, which tryUpgrade fills and the main loop reads.
struct Bot {
    eng::TestHost& host;
    using PM = PlayerManager;
    eng::GameObject* hud(const std::string& p) { return apptest::hudObject(host, p); }
    // Accepts a path that finds nothing, and needs the parents to be active as well as the object
    // itself.
    bool shown(const std::string& p) { auto* g = hud(p); return g && g->activeInHierarchy(); }
    // Returns false without tapping when the object is null or tapProblem names an obstacle. True
    // means that a tap was sent, not that the game reacted, so callers check the outcome
    // themselves.
    bool tapIfFree(eng::GameObject* go) { if (!go || !apptest::tapProblem(go).empty()) return false; eng::TapHelper::tapAt(host, eng::TapHelper::screenPointOf(*go)); return true; }
    DialogUpgrade& up() { return *PM::instane->dialogUpgrade.get(); }
    MissonPanel* mp() { return hud("MissonPanel")->getComponent<MissonPanel>(); }
    // Closing one dialog can uncover another, so the list is gone through again until a pass
    // changes nothing, six passes at most.
    void clearDialogs() {
        for (int i = 0; i < 6; ++i) {
            bool any = false;
            for (const char* p : {"DialogOffline/Frame/Panel/ButtonX2", "DialogLevelUp/Panel/ButtonClose", "DialogRate/Frame/Panel/ButtonClose", "DialogUpgrade/Panel/ButtonClose", "DialogBuilding/ButtonClose", "DialogNotEnough/Panel/ButtonOk", "DialogVideoItemRewand/Panel/ButtonClaim", "DialogConfirm/Panel/ButtonNo", "DialogSuperMarket/Panel/ButtonClose", "DialogRandomItem/Panel/Panel2/ButtonX3", "DialogShop/Panel/ButtonClose"}) {
                // The part before the first slash is the dialog itself:
                // "DialogRate/Frame/Panel/ButtonClose" gives "DialogRate".
                std::string root = std::string(p).substr(0, std::string(p).find('/'));
                // any is set only when the tap went out. A dialog whose button is blocked
                // therefore doesn't keep the passes going by itself.
                if (shown(root)) { if (tapIfFree(hud(p))) { any = true; host.advance(1.5, 0.25); } }
            }
            // This dialog is not tapped away but waited out, for 20 seconds in quarter-second
            // steps.
            if (shown("DialogTuorNew")) { host.advance(20.0, 0.25); any = true; }
            if (!any) break;
        }
    }
    // Reads the price rows of the upgrade dialog as it stands, so that dialog must be open on the
    // building in question. A free builder is needed besides the goods.
    bool affordable() {
        for (ItemCanReload* c : up().upgradePanel->getComponentsInChildren<ItemCanReload>()) if (!c->CheckOk()) return false;
        return PM::worker > 0;
    }
    // Thirteen ints of at most 11 characters make 143, which together with the labels stays within
    // the 300 bytes.
    std::string stocks() { char b[300]; std::snprintf(b, sizeof b, "coin %d wood %d food %d wb %d stone %d gold %d bolt %d people %d/%d el %d/%d wk %d/%d", PM::coin, PM::wood, PM::food, PM::woodboard, PM::stone, PM::gold, PM::bolt, PM::peopleuse, PM::people, PM::electricUse, PM::electric, PM::worker, PM::workerAll); return b; }
    // Taps only cars whose notice is showing, and gives each tap two frames to take effect before
    // the next car is looked at.
    void tapCars() {
        for (Car* c : host.scene().findObjectsOfType<Car>()) {
            eng::GameObject* n = c->noti.get();
            if (n && n->activeInHierarchy()) { if (tapIfFree(c->gameObject())) host.frames(2); }
        }
    }
    // try upgrading a building by tapping it where seen after centring
    std::vector<PM::GameItem> missing;
    // Returns whether the price could be met when the dialog was read. A building that is null,
    // covered or opens no dialog gives false early.
    bool tryUpgrade(eng::GameObject* b) {
        if (!b) return false;
        Funstion::centerBuildingTarget(b->transform()); host.advance(1.2, 0.25);
        if (!tapIfFree(b)) return false;
        host.advance(0.5, 0.25);
        if (!up().gameObject()->activeSelf()) return false;
        // Taken before the tap, because the upgrade itself changes the stocks and the free
        // builders.
        bool ok = affordable();
        missing.clear();
        // Lists goods only. With the goods in stock but no free builder, the result is false and
        // missing stays empty.
        for (ItemCanReload* c : up().upgradePanel->getComponentsInChildren<ItemCanReload>()) if (!c->CheckOk()) missing.push_back(c->item);
        if (ok) tapIfFree(hud("DialogUpgrade/Panel/ButtonUpgrade")); else { host.advance(0.4); tapIfFree(hud("DialogUpgrade/Panel/ButtonClose")); }
        host.advance(0.8, 0.25);
        return ok;
    }
    // Moves only the wall clock while the game is paused, so the absence reaches the game as time
    // away, not as played frames. The dialogs that the return brings up are then closed.
    void away(double seconds) {
        host.pause(true); host.clock().advanceWall(seconds); host.pause(false); host.advance(2.0, 0.25);
        clearDialogs();
    }
};
}
// Plays from a new game towards hall level 10 and prints its progress. Apart from the scene load
// it asserts nothing, so the printed log is the result.
TEST(ZzProbe, RoadToHallTen) {
    using PM = PlayerManager;
    apptest::prepareGame(buildingstest::resetStatics);
    eng::TestHost host;
    eng::PresentationOptions o; o.headless = true; o.width = 540; o.height = 960;
    eng::Presentation::install(host.engine(), o);
    ASSERT_TRUE(host.load("City"));
    host.frames(2);
    Bot bot{host, {}};
    // play tutorial by its own guidance
    for (int i = 0; i < 200 && bot.hud("DialogTutorial"); ++i) {
        host.advance(1.0, 0.25);
        auto* t = bot.hud("DialogTutorial")->getComponent<DialogTutorial>();
        // A visible button comes first. It is tapped and the round ends, so the hand is looked at
        // only when there is nothing to confirm.
        if (t->btn->activeSelf()) { bot.tapIfFree(t->btn.get()); continue; }
        if (t->hand) {
            eng::GameObject* target = Tutorial::stepTarget.get();
            // If the tapped target opened the upgrade dialog, the upgrade is confirmed half a
            // second later. If not, tapIfFree is meant to find nothing it can tap and return
            // false.
            if (target) { if (bot.tapIfFree(target)) { host.advance(0.5); bot.tapIfFree(bot.hud("DialogUpgrade/Panel/ButtonUpgrade")); } }
            else if (bot.mp()->isDone) bot.tapIfFree(bot.hud("MissonPanel"));
        }
    }
    std::printf("tutorial done at %.0f s: %s\n", eng::Time::timeSinceLevelLoadAsDouble(), bot.stocks().c_str());
    host.advance(2.0); bot.clearDialogs();
    // Simulated seconds since the tutorial, kept for the printed hours only.
    double wall = 0;
    // stuck counts the rounds since the mission last changed, and lengthens the absences and
    // widens the upgrades further down.
    int lastMission = -1, stuck = 0, spins = 0;
    // The round limit ends a game that no longer moves forward.
    for (int it = 0; it < 1500 && PM::hallLevel < 10; ++it) {
        bot.clearDialogs();
        MissonPanel* m = bot.mp();
        if (m->currentStory != lastMission) { std::printf("[%4d] t=%.1fh hall %d mission %d (%s) %s\n", it, wall / 3600, PM::hallLevel, m->currentStory, MissonPanel::currentMission ? MissonPanel::currentMission->text.c_str() : "-", bot.stocks().c_str()); lastMission = m->currentStory; stuck = 0; }
        if (m->isDone) {
            // A reward that can't be tapped ends the run, after printing the obstacle and the
            // active HUD children.
            if (!bot.tapIfFree(bot.hud("MissonPanel"))) { std::printf("CLAIM BLOCKED: %s\n", apptest::tapProblem(bot.hud("MissonPanel")).c_str()); for (int i = 0; i < host.scene().find("HUD")->childCount(); ++i) { auto* c = host.scene().find("HUD")->child(i); if (c->activeInHierarchy()) std::printf("  hud child %s\n", c->name().c_str()); } break; }
            // A claimed mission starts the next round at once, without the played minute, the
            // absence or a step of stuck.
            host.advance(3.0, 0.25); continue; }
        // guide
        const auto producers = [&](const std::vector<PM::GameItem>& need) {
            for (PM::GameItem item : need) {
                // Maps a lacking item to the tag of the buildings to upgrade for it. Stone and
                // gold share MineFactory, and items not named here, coin among them, go to Bank.
                const char* tag = item == PM::GameItem::stone || item == PM::GameItem::gold ? "MineFactory" : item == PM::GameItem::woodboard ? "SawHill" : item == PM::GameItem::food ? "Farming" : item == PM::GameItem::wood ? "Lumber" : item == PM::GameItem::people ? "House" : item == PM::GameItem::electric ? "PowerPlant" : item == PM::GameItem::bolt ? "BoltFactory" : item == PM::GameItem::happy ? "Coffee" : item == PM::GameItem::diamond ? "" : "Bank";
                for (eng::GameObject* g : host.scene().findGameObjectsWithTag(tag)) {
                    auto* bb = g->getComponent<BuildingBean>();
                    // The free builders are checked again for each building, since the upgrade
                    // before may have taken the last one. Sites below level 0 aren't open yet.
                    if (PM::worker <= 0 || !bb || bb->level < 0 || bb->isConstructionRunning()) continue;
                    // One upgrade per lacking item is enough for a round, so the search stops at
                    // the first that succeeds.
                    if (bot.tryUpgrade(g)) { std::printf("   need %s: %s to %d\n", PM::gameItemName(item).data(), bb->idBuilding.c_str(), bb->level + 1); break; }
                }
            }
        };
        // Tapping an unfinished mission may open the upgrade dialog of the building it asks for,
        // which is what the next lines look for.
        bot.tapIfFree(bot.hud("MissonPanel")); host.advance(1.0, 0.25);
        std::vector<PM::GameItem> missionNeed;
        if (bot.up().gameObject()->activeSelf()) {
            if (bot.affordable()) { bot.tapIfFree(bot.hud("DialogUpgrade/Panel/ButtonUpgrade")); host.advance(1.0, 0.25); }
            else {
                for (ItemCanReload* c : bot.up().upgradePanel->getComponentsInChildren<ItemCanReload>()) if (!c->CheckOk()) missionNeed.push_back(c->item);
                // Reports at 21, 31, 41 and so on, so a long wait doesn't flood the log.
                if (stuck > 20 && stuck % 10 == 1) { std::printf("  STUCK mission %d needs", m->currentStory); for (auto i : missionNeed) std::printf(" %s", PM::gameItemName(i).data()); std::printf(" | %s happy %d\n", bot.stocks().c_str(), PM::happy); }
                host.advance(0.4); bot.tapIfFree(bot.hud("DialogUpgrade/Panel/ButtonClose")); host.advance(1.0, 0.25);
            }
        } else if (stuck > 20 && stuck % 10 == 1) std::printf("  STUCK mission %d no dialog | %s happy %d\n", m->currentStory, bot.stocks().c_str(), PM::happy);
        producers(missionNeed);
        // The hall is tried in each round that gets this far. When that fails, its own lacking
        // goods are worked on next.
        if (!bot.tryUpgrade(host.scene().find("City/Buildings/1/CityHall"))) producers(bot.missing);
        // After three rounds on one mission, people, electricity and happiness are raised too,
        // even if no price named them.
        if (stuck >= 3) producers({PM::GameItem::people, PM::GameItem::electric, PM::GameItem::happy});
        // the free spin, and happiness bought with diamonds when a price asks for it
        if (bot.tapIfFree(bot.hud("BtnShop"))) {
            host.advance(1.0, 0.25);
            eng::GameObject* spin = bot.hud("DialogShop/Panel/FreeShop/ButtonSpin");
            if (spin && spin->getComponent<ShrinkButton>()->isInteractable() && bot.tapIfFree(spin)) {
                host.advance(8.0, 0.25);
                // A spin counts only once its reward is claimed. The eight seconds before this let
                // the wheel finish.
                if (bot.tapIfFree(bot.hud("DialogRandomItem/Panel/Panel2/ButtonX3"))) { host.advance(4.0, 0.25); ++spins; }
                else std::printf("   spin: no claim button (%s)\n", apptest::tapProblem(bot.hud("DialogRandomItem/Panel/Panel2/ButtonX3")).c_str());
            }
            const bool wantHappy = std::find(missionNeed.begin(), missionNeed.end(), PM::GameItem::happy) != missionNeed.end() || std::find(bot.missing.begin(), bot.missing.end(), PM::GameItem::happy) != bot.missing.end();
            if (wantHappy && bot.tapIfFree(bot.hud("DialogShop/Panel/Packhappy/ButtonBuy"))) { host.advance(2.0, 0.25); }
            bot.tapIfFree(bot.hud("DialogShop/Panel/ButtonClose")); host.advance(1.0, 0.25);
        }
        // play a minute, tapping cars
        for (int k = 0; k < 12; ++k) { host.advance(5.0, 0.25); bot.tapCars(); }
        bot.clearDialogs();
        // go away
        ++stuck;
        // stuck has just gone up, so the first three rounds of a mission are half an hour apart,
        // and from the fourth on it is four hours.
        double gone = stuck > 3 ? 4 * 3600.0 : 1800.0;
        // The 60 is the minute played above, twelve steps of five seconds.
        wall += gone + 60;
        bot.away(gone);
    }
    std::printf("END mp=%p ", (void*)bot.hud("MissonPanel"));
    std::printf("spins %d happy %d diamond %d\n", spins, PM::happy, PM::diamond);
    std::printf("END hall %d mission %d wall %.1f h %s\n", PM::hallLevel, bot.mp()->currentStory, wall / 3600, bot.stocks().c_str());
    buildingstest::resetStatics();
}
