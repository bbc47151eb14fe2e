// The engine module that shows the game: input at the frame start, widgets' pointer events,
// tweens and trigger contacts after the late step, drawing of the world and the HUD into a
// window (SDL2) or, headless, into an off-screen software surface for screenshots.
#pragma once

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Physics2D.h"
#include "platform/Transform.h"
#include "platform/TweenEngine.h"
#include "platform/UiSystem.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Engine;
class Renderer;
class SdlWindow;

struct PresentationOptions {
    // Headless: no window; frames are drawn only when a screenshot asks.
    bool headless = true;
    int width = 540;
    int height = 960;
    std::string title = "Hallstead";
    // Opens the window also on SDL's dummy video driver (tests of the window's run loop).
    bool acceptDummyDriver = false;
};

class Presentation : public EngineModule {
public:
    // Adds the presentation to the engine. A window is opened unless headless is asked;
    // when no display can be opened it says so in one log line and runs headless.
    static Presentation& install(Engine& engine, PresentationOptions options = {});
    // The presentation of the running engine (nullptr without one).
    static Presentation* current();

    explicit Presentation(Engine& engine, PresentationOptions options);
    ~Presentation() override;

    bool headless() const { return !window_; }
    // The window is minimised: the app is in the background and must run no frames.
    bool suspended() const;
    // Sleeps until the window has an event or the timeout passes, then handles the events.
    void waitForWindowEvents(int timeoutMs);
    Vec2 screenSize() const;
    // The drawing surface changed size (the window, or a simulated resize in tests).
    void setScreenSize(int width, int height);
    TweenEngine& tweens() { return tweens_; }
    UiSystem& ui() { return ui_; }
    Physics2D& physics() { return physics_; }

    // Draws the world (sorted renderers seen by the main camera) and then every canvas.
    void drawFrame(Renderer& renderer);
    // Draws the current state off screen at the screen size; the renderer stays readable
    // until the next call.
    Renderer& renderOffscreen();
    // renderOffscreen() written to a PNG file.
    bool screenshot(const std::string& path);

    void beginFrame() override;
    void afterLateUpdate() override;
    void render() override;
    void onObjectDestroyed(GameObject* object) override;
    void onSceneUnloaded() override;

private:
    // Publishes the UI element under the pointer, or else the world collider there.
    void publishUnderPointer(GameObject* uiHit);
    // What a cached layer of static renderers was drawn from: the target, the view, and each
    // renderer with its place and look.
    struct StaticEntry {
        const void* renderer = nullptr;
        std::uint64_t serial = 0;
        std::uint64_t look = 0;
        Transform::Affine world;
        bool operator==(const StaticEntry&) const = default;
    };
    struct StaticLayer {
        const void* target = nullptr;
        Transform::Affine camera;
        float pixelsPerUnit = 0.0f;
        int width = 0;
        int height = 0;
        std::vector<StaticEntry> entries;
        bool operator==(const StaticLayer&) const = default;
    };
    std::vector<StaticLayer> staticLayers_;

    Engine& engine_;
    PresentationOptions options_;
    TweenEngine tweens_;
    UiSystem ui_;
    Physics2D physics_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<Renderer> offscreen_;
};

} // namespace eng
