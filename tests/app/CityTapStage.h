// Shared pieces of the tap tests that play the real City scene headless: starting and
// restarting the game over its save folder, finding HUD objects, tapping where the player
// sees an object, granting stock and reading toasts.
#pragma once

#include "CityScene.h"
#include "ReturningPlayer.h"

#include "economy/DialogUpgrade.h"
#include "economy/PlayerManager.h"
#include "foundation/EventManager.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

namespace apptest {

// The size of the screen the City runs at.
inline eng::Vec2 cityScreen() { return eng::Camera::screenSize(); }

inline std::string textOf(const eng::GameObject* go)
{
    const eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
    return t ? t->text() : std::string();
}

// What each test does before its scene: quiet logs, the English texts, the statics a fresh
// process starts with, and the game's scenes and components registered.
inline void prepareGame(const std::function<void()>& resetStatics)
{
    eng::Log::setStderr(false);
    ASSERT_TRUE(eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang"));
    resetStatics();
    registerGameContent();
}

// Loads the City scene headless for a returning player (the first-run tutorial behind them).
inline void startCity(eng::TestHost& host)
{
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    markTutorialSeen();
    ASSERT_TRUE(host.load("City"));
}

// Loads the City scene headless at a screen size, as it stands for whoever the save holds.
inline void loadCity(eng::TestHost& host, int width, int height)
{
    eng::PresentationOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    eng::Presentation::install(host.engine(), options);
    ASSERT_TRUE(host.load("City"));
    host.frames(2);
}

// Quits the game and readies the host to start it again over the same save folder;
// resetStatics clears what a real process restart would.
inline void quitForRestart(eng::TestHost& host, const std::function<void()>& resetStatics)
{
    host.quit();
    host.shutdown();
    resetStatics();
    host.restart();
}

// A returning player's town as an earlier session left it: these building levels saved, the
// stocks of a new game.
inline void startTownWith(eng::TestHost& host, const std::map<std::string, int>& levels,
                          const std::function<void()>& resetStatics)
{
    startCity(host);
    for (const auto& [id, level] : levels) eng::SaveFile::save<int>(id, level);
    quitForRestart(host, resetStatics);
    startCity(host);
    host.frames(2);
}

inline eng::GameObject* hudObject(eng::TestHost& host, const std::string& path)
{
    eng::GameObject* go = host.scene().find("HUD/" + path);
    return go && !go->isDestroying() ? go : nullptr;
}

// A tap where the player sees the object; fails the test when it is within margin of the edge.
inline void tapOnScreen(eng::TestHost& host, eng::GameObject* go, const std::string& label, float margin = 10.0f)
{
    ASSERT_NE(go, nullptr) << label;
    const eng::Vec2 at = eng::TapHelper::screenPointOf(*go);
    const eng::Vec2 screen = cityScreen();
    ASSERT_TRUE(at.x > margin && at.x < screen.x - margin && at.y > margin && at.y < screen.y - margin)
        << label << " at " << at.x << "," << at.y;
    eng::TapHelper::tapAt(host, at);
}

// The open building list's entry of a tag, scrolled into view by wheel steps over the list
// the way a player scrolls it; none when the list or the entry is missing.
inline eng::GameObject* listEntryInView(eng::TestHost& host, const std::string& tag)
{
    eng::GameObject* list = hudObject(host, "DialogBuilding");
    eng::GameObject* entry = list ? list->find("grid/" + tag) : nullptr;
    eng::GameObject* header = list ? list->find("Header") : nullptr;
    if (!entry || !header) return entry;
    bool scrolled = false;
    for (int i = 0; i < 40; ++i) {
        const eng::RectF view = eng::RectTransform::of(list)->screenRect();
        const eng::RectF top = eng::RectTransform::of(header)->screenRect();
        const eng::RectF at = eng::RectTransform::of(entry)->screenRect();
        const float below = at.y + at.h - (view.y + view.h);
        const float above = top.y + top.h - at.y;
        if (below <= 0.0f && above <= 0.0f) break;
        eng::Input::injectPointerMove(view.center());
        eng::Input::injectWheel(below > 0.0f ? -1.0f : 1.0f);
        host.frame();
        scrolled = true;
    }
    // The rows' new places laid out.
    if (scrolled) host.frame();
    return entry;
}

// Drags the town, a finger's stroke at a time, toward the object standing mid-screen, as far
// as the town's edge lets the view go; returns where the object then shows.
inline eng::Vec2 dragIntoView(eng::TestHost& host, const eng::GameObject& go)
{
    const eng::Vec2 centre = cityScreen() * 0.5f;
    for (int i = 0; i < 12; ++i) {
        eng::Vec2 step = centre - eng::TapHelper::screenPointOf(go);
        if (std::abs(step.x) < 40.0f && std::abs(step.y) < 40.0f) break;
        step.x = std::clamp(step.x, -200.0f, 200.0f);
        step.y = std::clamp(step.y, -300.0f, 300.0f);
        eng::TapHelper::drag(host, centre - step * 0.5f, centre + step * 0.5f, 12);
        host.advance(1.0);
    }
    return eng::TapHelper::screenPointOf(go);
}

// Back from a short absence the pause dialog greets the player, who resumes the game (the
// dialog then fades for 0.3 s of real time).
inline void resumeFromPause(eng::TestHost& host)
{
    if (eng::GameObject* resume = hudObject(host, "DialogPause/Frame/Panel/ButtonResume"))
        tapOnScreen(host, resume, "pause dialog resume", 0.0f);
}

// Stock handed to the player the way the game itself adds it.
inline void grantItem(PlayerManager::GameItem item, int amount)
{
    EventManager::TriggerEvent("updateItemUI", nullptr, std::string(PlayerManager::gameItemName(item)), amount);
}

// The hall's upgrade dialog title, opened by a tap on the hall and closed again; the taps may
// land anywhere on the screen.
inline std::string hallUpgradeTitle(eng::TestHost& host)
{
    const auto tap = [&host](eng::GameObject* go) { tapOnScreen(host, go, go ? go->name() : std::string(), 0.0f); };
    tap(host.scene().find("City/Buildings/1/CityHall"));
    host.advance(0.5);
    DialogUpgrade* dialog = PlayerManager::instane->dialogUpgrade.get();
    if (!dialog || !dialog->gameObject()->activeSelf()) return "(no dialog)";
    const std::string title = dialog->title->text();
    host.advance(1.0);
    tap(hudObject(host, "DialogUpgrade/Panel/ButtonClose"));
    host.advance(1.0);
    return title;
}

// The building list brings the supermarket into view; its tap opens the orders.
inline void openSuperMarketOrders(eng::TestHost& host)
{
    const auto tap = [&host](eng::GameObject* go) { tapOnScreen(host, go, go ? go->name() : std::string(), 20.0f); };
    tap(hudObject(host, "BtnBuilding"));
    host.advance(1.0);
    tap(listEntryInView(host, "SuperMarket"));
    host.advance(1.5);
    tap(hudObject(host, "DialogBuilding/ButtonClose"));
    host.advance(1.5);
    tap(host.scene().find("City/Buildings/4/SuperMarket"));
    host.advance(0.6);
}

inline bool toastSays(eng::TestHost& host, const std::string& words)
{
    for (eng::GameObject* t : host.scene().findGameObjectsWithTag("Toast"))
        for (eng::Text* text : t->getComponentsInChildren<eng::Text>())
            if (text->text().find(words) != std::string::npos) return true;
    return false;
}

} // namespace apptest
