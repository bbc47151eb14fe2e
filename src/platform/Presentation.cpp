#include "platform/Presentation.h"

#include "platform/AppServices.h"
#include "platform/AudioMixer.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/DebugOverlay.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Renderer.h"
#include "platform/Renderer2D.h"
#include "platform/SortingLayers.h"
#include "platform/Time.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL_image.h>

#include <algorithm>

namespace eng {

Presentation& Presentation::install(Engine& engine, PresentationOptions options) {
    auto owned = std::make_unique<Presentation>(engine, std::move(options));
    Presentation& p = *owned;
    engine.addModule(std::move(owned));
    return p;
}

Presentation* Presentation::current() {
    Engine* e = Engine::currentPtr();
    return e ? e->module<Presentation>() : nullptr;
}

Presentation::Presentation(Engine& engine, PresentationOptions options) : engine_(engine), options_(std::move(options)) {
    Input::reset();
    if (!options_.headless) {
        window_ = SdlWindow::open(options_.title, options_.width, options_.height, options_.acceptDummyDriver);
        if (!window_) Log::info("No display available; running headless");
    }
    const Vec2 size = window_ ? window_->size() : Vec2{static_cast<float>(options_.width), static_cast<float>(options_.height)};
    setScreenSize(static_cast<int>(size.x), static_cast<int>(size.y));
}

Presentation::~Presentation() {
    Input::dropUnderPointerLater(this);
    offscreen_.reset();
    window_.reset();
}

Vec2 Presentation::screenSize() const {
    const AppServices& app = AppServices::current();
    return {static_cast<float>(app.screenWidth()), static_cast<float>(app.screenHeight())};
}

void Presentation::setScreenSize(int width, int height) {
    AppServices::current().setScreenSize(std::max(1, width), std::max(1, height));
}

void Presentation::drawFrame(Renderer& r) {
    Canvas::forceUpdateCanvases();
    const Camera* cam = Camera::main();
    r.clear(cam ? cam->backgroundColor() : Color::black());
    if (cam) {
        // Sort keys are read once per renderer; world positions are not cheap.
        struct Item {
            int layer;
            int order;
            float z;
            std::uint64_t serial;
            Renderer2D* renderer;
        };
        std::vector<Item> visible;
        const Bounds2D view = cam->viewBounds();
        for (Renderer2D* w : Registry<Renderer2D>::all())
            if (w->gameObject() && w->shouldDraw() && view.overlaps(w->bounds()))
                visible.push_back({SortingLayers::rankOf(w->sortingLayerID()), w->sortingOrder(), w->transform().position().z,
                                   w->serial(), w});
        std::sort(visible.begin(), visible.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.serial < b.serial;
        });
        const WorldDrawContext ctx{r, *cam, cam->pixelsPerUnit()};
        // Runs of static renderers come from a cached layer while nothing in them changed.
        int run = 0;
        for (std::size_t i = 0; i < visible.size();) {
            if (!visible[i].renderer->isStatic()) {
                visible[i++].renderer->draw(ctx);
                continue;
            }
            std::size_t end = i;
            StaticLayer key{&r, cam->transform().worldMatrix(), cam->pixelsPerUnit(), r.width(), r.height(), {}};
            for (; end < visible.size() && visible[end].renderer->isStatic(); ++end) {
                const Renderer2D* w = visible[end].renderer;
                key.entries.push_back({w, w->serial(), w->lookVersion(), w->transform().worldMatrix()});
            }
            if (staticLayers_.size() <= static_cast<std::size_t>(run)) staticLayers_.resize(static_cast<std::size_t>(run) + 1);
            StaticLayer& cached = staticLayers_[static_cast<std::size_t>(run)];
            if (!(cached == key) || !r.drawLayer(run)) {
                if (r.beginLayer(run)) {
                    for (std::size_t k = i; k < end; ++k) visible[k].renderer->draw(ctx);
                    r.endLayer();
                    cached = std::move(key);
                    r.drawLayer(run);
                } else {
                    for (std::size_t k = i; k < end; ++k) visible[k].renderer->draw(ctx);
                    cached = {};
                }
            }
            ++run;
            i = end;
        }
    }
    ui_.draw(r);
    // Developer labels sit above everything the player sees.
    DebugOverlay::current().draw(r);
}

Renderer& Presentation::renderOffscreen() {
    const Vec2 s = screenSize();
    const int w = static_cast<int>(s.x);
    const int h = static_cast<int>(s.y);
    if (!offscreen_) offscreen_ = Renderer::createSoftware(w, h);
    else offscreen_->resize(w, h);
    drawFrame(*offscreen_);
    return *offscreen_;
}

bool Presentation::screenshot(const std::string& path) {
    static const bool imageReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    (void)imageReady;
    const bool ok = renderOffscreen().savePng(path);
    if (ok) Log::info("Screenshot written to " + path);
    return ok;
}

void Presentation::beginFrame() {
    tweens_.newFrame();
    if (window_) window_->pumpEvents(engine_, *this);
    Input::beginFrame();
    Canvas::forceUpdateCanvases();
    if (Input::pointerEvent()) publishUnderPointer(ui_.dispatch());
    else {
        ui_.dispatch();
        Input::setUnderPointerLater(this, [this] { publishUnderPointer(ui_.underPointer()); });
    }
}

void Presentation::publishUnderPointer(GameObject* uiHit) {
    Collider2D* collider = nullptr;
    if (!uiHit)
        if (const Camera* cam = Camera::main()) collider = Physics2D::overlapPoint(cam->screenToWorld(Input::mousePosition()).xy());
    Input::setUnderPointer(uiHit, collider);
}

void Presentation::afterLateUpdate() {
    tweens_.update(Time::deltaTime(), Time::unscaledDeltaTime());
    // The camera moved in late update or by a tween: the HUD catches up now, not at the next
    // frame's layout, so what reads HUD world positions between frames sees the current view.
    Canvas::followCameras();
    physics_.stepTriggers();
    // Positioned sounds are heard from where the camera looks.
    if (const Camera* cam = Camera::main()) AudioMixer::current().setListenerPosition(cam->transform().position());
}

bool Presentation::suspended() const { return window_ && window_->minimized(); }

void Presentation::waitForWindowEvents(int timeoutMs) {
    if (window_) window_->waitForEvents(engine_, *this, timeoutMs);
}

void Presentation::render() {
    if (!window_) return;
    drawFrame(window_->renderer());
    window_->renderer().present();
}

void Presentation::onObjectDestroyed(GameObject* object) { tweens_.objectDestroyed(object); }

void Presentation::onSceneUnloaded() {
    tweens_.killAll(false);
    physics_.clear();
    ui_.clear();
    Input::setUnderPointer(nullptr, nullptr);
}

} // namespace eng
