// Taps the way a player makes them on the screen the test runs at: on an object where it shows,
// only when that point is on screen and nothing else of the HUD lies over it.
#pragma once

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Presentation.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Transform.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace apptest {

inline eng::Vec2 screenSize() { return eng::Camera::screenSize(); }

inline bool onScreen(const eng::RectF& r)
{
    const eng::Vec2 s = screenSize();
    return r.x >= 0.0f && r.y >= 0.0f && r.x + r.w <= s.x + 0.5f && r.y + r.h <= s.y + 0.5f;
}

inline bool isSelfOrBelow(const eng::GameObject* go, const eng::GameObject* root)
{
    for (const eng::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == root) return true;
    return false;
}

// What of the HUD takes a tap at a screen point: none when the point reaches the world.
inline eng::GameObject* uiAt(eng::Vec2 at) { return eng::Presentation::current()->ui().raycast(at); }

// "HUD/Panel/Button": where an object sits, for messages.
inline std::string pathOf(const eng::GameObject* go)
{
    std::string path;
    for (const eng::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/") + path;
    return path.empty() ? "nothing" : path;
}

// Why a tap on the object, where the player sees it, would not reach it; empty when it would.
// A widget must show wholly on screen and take the tap at its centre itself; a world object's
// tap point must be on screen, at least `margin` pixels in, with no HUD piece over it.
inline std::string tapProblem(const eng::GameObject* go, float margin = 4.0f)
{
    if (!go) return "missing";
    if (!go->activeInHierarchy()) return go->name() + " is hidden";
    const eng::Vec2 s = screenSize();
    const eng::Vec2 at = eng::TapHelper::screenPointOf(*go);
    if (const auto* rect = go->getComponent<eng::RectTransform>()) {
        const eng::RectF r = rect->screenRect();
        if (!onScreen(r))
            return go->name() + " leaves the screen: " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                   std::to_string(r.w) + "x" + std::to_string(r.h);
        const eng::GameObject* hit = uiAt(at);
        if (!isSelfOrBelow(hit, go)) return go->name() + " lies under " + pathOf(hit);
        return {};
    }
    if (at.x < margin || at.y < margin || at.x > s.x - margin || at.y > s.y - margin)
        return go->name() + " is off screen at " + std::to_string(at.x) + "," + std::to_string(at.y);
    if (const eng::GameObject* hit = uiAt(at)) return go->name() + " lies under " + pathOf(hit);
    return {};
}

// The height a text is drawn at on screen, in pixels: its font size once fitted to its box,
// through every scale above it to the screen.
inline float drawnTextHeight(const eng::Text& text)
{
    const eng::Camera* cam = eng::Camera::main();
    if (!cam) return 0.0f;
    return text.fittedFontSize() * std::abs(text.transform().lossyScale().y) * cam->pixelsPerUnit();
}

// The least height a text the player reads to decide by may be drawn at: 14 pixels on a 540 x
// 960 screen, as much larger as the screen's short side is longer.
inline float readableHeight()
{
    const eng::Vec2 s = screenSize();
    return 14.0f * std::min(s.x, s.y) / 540.0f;
}

inline void tapUncovered(eng::TestHost& host, const eng::GameObject* go, const std::string& label = {})
{
    const std::string problem = tapProblem(go);
    ASSERT_TRUE(problem.empty()) << label << ": " << problem;
    eng::TapHelper::tapAt(host, eng::TapHelper::screenPointOf(*go));
}

} // namespace apptest
