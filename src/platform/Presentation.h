// The engine module that shows the game: input at the frame start, widgets' pointer events,
// tweens and trigger contacts after the late step, drawing of the world and the HUD into a
// window (SDL2) or, headless, into an off-screen software surface for screenshots.
#pragma once

#include "platform/EngineModule.h"
#include "platform/Math.h"
#include "platform/Physics2D.h"
#include "platform/Renderer2D.h"
#include "platform/Transform.h"
#include "platform/TweenEngine.h"
#include "platform/UiSystem.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class Engine;
class Renderer;
class SdlWindow;

// How a window draws: SDL's accelerated renderer (the GPU), or software frames as screenshots
// are drawn, shown through the window system's own image of the window. Automatic takes the
// software one where the machine has no GPU (no render device under /dev/dri), since SDL's
// accelerated renderer there is a GL driver rasterizing on the CPU, far heavier in memory and
// start-up; SDL's SDL_RENDER_DRIVER setting, when given, is left to choose.
enum class WindowRenderer { Automatic, Software, Accelerated };

struct PresentationOptions {
    // Headless: no window; frames are drawn only when a screenshot asks.
    bool headless = true;
    int width = 540;
    int height = 960;
    std::string title = "Hallstead";
    // Opens the window also on SDL's dummy video driver (tests of the window's run loop).
    bool acceptDummyDriver = false;
    WindowRenderer renderer = WindowRenderer::Automatic;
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
    // World renderers at rest come from a cached layer (on by default); off, every renderer is
    // drawn every frame: the picture the layer must give.
    void setWorldLayer(bool on) { worldLayer_ = on; }
    // How many renderers the last frame took from the cached layer.
    std::size_t worldLayerRenderers() const { return layerRenderers_; }

    void beginFrame() override;
    void afterLateUpdate() override;
    void render() override;
    void onObjectDestroyed(GameObject* object) override;
    void onSceneUnloaded() override;

private:
    // Publishes the UI element under the pointer, or else the world collider there.
    void publishUnderPointer(GameObject* uiHit);
    // Draws the world renderers the camera sees: those that rest and can be drawn first
    // without changing the picture come from a cached layer, the others are drawn over it.
    void drawWorld(Renderer& renderer, const Camera& camera, Color background);
    // Goes through what the frame will draw, without drawing or touching the world layer, so
    // that the renderer decodes the pictures it meets at new sizes side by side.
    void gatherFrame(Renderer& renderer);
    // The same for the interface alone: a frame showing new graphics (a dialog opening) makes
    // their pictures side by side while the world is drawn.
    void gatherInterface(Renderer& renderer);
    // A world renderer as it was drawn: which one, its place and its look.
    struct StaticEntry {
        const void* renderer = nullptr;
        std::uint64_t serial = 0;
        std::uint64_t look = 0;
        Renderer2D::Art art;
        Transform::Affine world;
        bool operator==(const StaticEntry&) const = default;
    };
    // What a frame of the world is drawn for: the target and the view.
    struct WorldView {
        const void* target = nullptr;
        Transform::Affine camera;
        float pixelsPerUnit = 0.0f;
        int width = 0;
        int height = 0;
        Color background;
        bool operator==(const WorldView&) const = default;
    };
    // What the cached layer holds: the view and the renderers it drew, in draw order.
    struct StaticLayer {
        WorldView view;
        std::vector<StaticEntry> entries;
        bool operator==(const StaticLayer&) const = default;
    };
    // A renderer drawn unchanged for this many draws in a row rests (may join the cached
    // layer); each time one that rested changes again it has to rest twice as long, up to the
    // most.
    static constexpr int kRestingDraws = 30;
    static constexpr int kMaxRestingDraws = 30 * 64;
    // How many draws in a row a renderer has been drawn unchanged.
    struct Seen {
        StaticEntry entry;
        std::uint64_t lastDraw = 0;
        int unchanged = 0;
        int restingDraws = kRestingDraws;
    };
    // Records this draw of a renderer; true when it rests.
    bool rests(const StaticEntry& entry);
    // The renderer changed, or something moving covers it: it starts resting again from now.
    void unsettle(Seen& seen, const StaticEntry& entry);
    StaticLayer layer_;
    bool layerValid_ = false;
    // Pixels the layer drew when it was made, and pixels of resting renderers drawn directly
    // since: when these outgrow those the layer is drawn again with them.
    float layerCost_ = 0.0f;
    float joinCost_ = 0.0f;
    bool worldLayer_ = true;
    std::size_t layerRenderers_ = 0;
    WorldView lastView_;
    // The renderers a gathered frame met, in draw order, for the drawing that follows it at
    // once: nothing moves in between, so the world is walked and sorted once a frame.
    std::vector<Renderer2D*> gathered_;
    const Camera* gatheredFor_ = nullptr;
    std::unordered_map<const void*, Seen> seen_;
    std::uint64_t draws_ = 0;

    Engine& engine_;
    PresentationOptions options_;
    TweenEngine tweens_;
    UiSystem ui_;
    Physics2D physics_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<Renderer> offscreen_;
};

} // namespace eng
