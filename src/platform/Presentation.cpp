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

namespace {

// The renderer's layer slot the resting world is kept in.
constexpr int kWorldLayer = 0;

} // namespace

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
        window_ = SdlWindow::open(options_.title, options_.width, options_.height, options_.acceptDummyDriver, options_.renderer);
        if (!window_) Log::info("No display available; running headless");
        // The world layer is made from the second frame on: its memory, and the frame's, are
        // made ready before the scene loads (a clear writes every pixel of the frame).
        else {
            window_->renderer().prepareLayer(kWorldLayer);
            window_->renderer().clear(Color::black());
        }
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
    r.beginFrame();
    if (r.wantsGathering()) gatherFrame(r);
    else if (r.gathers() && ui_.showsNewGraphics()) gatherInterface(r);
    if (const Camera* cam = Camera::main()) drawWorld(r, *cam, cam->backgroundColor());
    else r.clear(Color::black());
    gathered_.clear();
    gatheredFor_ = nullptr;
    ui_.draw(r);
    // Developer labels sit above everything the player sees.
    DebugOverlay::current().draw(r);
    r.endFrame();
}

namespace {

bool drawnIn(const Renderer2D& w, const Bounds2D& view) { return w.gameObject() && w.shouldDraw() && view.overlaps(w.bounds()); }

// The renderers in view, in the order they are drawn: by sorting layer, order in it, depth (far
// first) and then creation. Sort keys are read once per renderer; world positions are not cheap.
std::vector<Renderer2D*> inDrawOrder(const Bounds2D& view) {
    struct Key {
        int layer;
        int order;
        float z;
        std::uint64_t serial;
        Renderer2D* renderer;
    };
    std::vector<Key> keys;
    for (Renderer2D* w : Registry<Renderer2D>::all())
        if (drawnIn(*w, view))
            keys.push_back({SortingLayers::rankOf(w->sortingLayerID()), w->sortingOrder(), w->transform().position().z, w->serial(), w});
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.serial < b.serial;
    });
    std::vector<Renderer2D*> out;
    out.reserve(keys.size());
    for (const Key& k : keys) out.push_back(k.renderer);
    return out;
}

} // namespace

void Presentation::gatherFrame(Renderer& r) {
    r.beginGathering();
    if (const Camera* cam = Camera::main()) {
        const WorldDrawContext ctx{r, *cam, cam->pixelsPerUnit()};
        // In the order the frame draws them, which is the order the workers take their pictures.
        gathered_ = inDrawOrder(cam->viewBounds());
        gatheredFor_ = cam;
        for (Renderer2D* w : gathered_) w->draw(ctx);
    }
    // The world's pictures are made while the interface is gathered and its texts laid out.
    r.startGathered();
    ui_.draw(r);
    r.endGathering();
}

void Presentation::gatherInterface(Renderer& r) {
    r.beginGathering();
    ui_.draw(r);
    r.endGathering();
}

namespace {

// A renderer's world box in screen pixels, a pixel wider on each side for rounded edges.
struct ScreenBox {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    bool overlaps(const ScreenBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // The pixels of the box on a screen of that size.
    float areaOn(int width, int height) const {
        const float w = std::min(x1, static_cast<float>(width)) - std::max(x0, 0.0f);
        const float h = std::min(y1, static_cast<float>(height)) - std::max(y0, 0.0f);
        return w > 0.0f && h > 0.0f ? w * h : 0.0f;
    }
};

ScreenBox screenBox(const Camera& cam, const Bounds2D& b) {
    ScreenBox box{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Vec2 corner : {b.min, b.max, Vec2{b.min.x, b.max.y}, Vec2{b.max.x, b.min.y}}) {
        const Vec2 p = cam.worldToScreen({corner.x, corner.y, 0.0f});
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x), std::max(box.y1, p.y)};
    }
    return {box.x0 - 1.0f, box.y0 - 1.0f, box.x1 + 1.0f, box.y1 + 1.0f};
}

bool overlapsAny(const std::vector<ScreenBox>& boxes, const ScreenBox& box) {
    return std::any_of(boxes.begin(), boxes.end(), [&](const ScreenBox& b) { return b.overlaps(box); });
}

} // namespace

bool Presentation::rests(const StaticEntry& entry) {
    Seen& seen = seen_[entry.renderer];
    if (seen.lastDraw + 1 == draws_ && seen.entry == entry) ++seen.unchanged;
    else unsettle(seen, entry);
    seen.lastDraw = draws_;
    return seen.unchanged >= seen.restingDraws;
}

void Presentation::unsettle(Seen& seen, const StaticEntry& entry) {
    // One that rested and changes again may move now and then (a windsock in the gusts): it
    // has to rest twice as long before it joins the layer again.
    if (seen.unchanged >= seen.restingDraws) seen.restingDraws = std::min(seen.restingDraws * 2, kMaxRestingDraws);
    seen.entry = entry;
    seen.unchanged = 0;
}

void Presentation::drawWorld(Renderer& r, const Camera& cam, Color background) {
    ++draws_;
    // Renderers no longer drawn (gone, hidden or out of view) are forgotten now and then.
    if (draws_ % 256 == 0) std::erase_if(seen_, [this](const auto& kv) { return kv.second.lastDraw + 1 < draws_; });
    struct Item {
        Renderer2D* renderer;
        StaticEntry entry;
        bool resting = false;
        ScreenBox box;
    };
    std::vector<Item> visible;
    const std::vector<Renderer2D*> order = gatheredFor_ == &cam ? std::move(gathered_) : inDrawOrder(cam.viewBounds());
    visible.reserve(order.size());
    for (Renderer2D* w : order) visible.push_back({w, {}, false, {}});
    const WorldDrawContext ctx{r, cam, cam.pixelsPerUnit()};
    for (Item& item : visible) {
        Renderer2D* w = item.renderer;
        if (!w->isStatic() && !w->drawnFromLook()) continue;
        item.entry = {w, w->serial(), w->lookVersion(), w->art(), w->transform().worldMatrix()};
        item.resting = w->isStatic() || rests(item.entry);
    }
    const WorldView at{&r, cam.transform().worldMatrix(), cam.pixelsPerUnit(), r.width(), r.height(), background};
    // While the view moves the layer would be drawn again every frame: all is drawn directly.
    const bool viewRests = at == lastView_;
    lastView_ = at;
    layerRenderers_ = 0;
    if (!viewRests || !worldLayer_) {
        r.clear(background);
        for (const Item& item : visible) item.renderer->draw(ctx);
        return;
    }
    for (Item& item : visible) item.box = screenBox(cam, item.renderer->drawnBounds());

    // The layer holds the cleared screen and renderers drawn first. One moves ahead of those
    // before it that are not in the layer only where its box overlaps none of theirs (drawings
    // that do not overlap can swap), so the picture stays the same.
    std::vector<char> inLayer(visible.size(), 0);
    std::vector<ScreenBox> liveBoxes;
    // The layer as it is still serves while what it holds is unchanged, in the same order, and
    // uncovered by what is drawn before it outside it.
    bool reuse = layerValid_ && layer_.view == at;
    if (reuse) {
        // Renderers that came to rest since are drawn directly until that has cost as much as
        // drawing the layer again would.
        std::vector<ScreenBox> movingBoxes;
        float joinable = 0.0f;
        std::size_t k = 0;
        for (std::size_t i = 0; reuse && i < visible.size(); ++i) {
            Item& item = visible[i];
            if (k < layer_.entries.size() && layer_.entries[k].renderer == item.renderer) {
                if (!(layer_.entries[k] == item.entry)) reuse = false;
                else if (overlapsAny(liveBoxes, item.box)) {
                    // Covered by something that moves: it leaves the layer for a while.
                    if (!item.renderer->isStatic()) unsettle(seen_[item.renderer], item.entry);
                    item.resting = item.renderer->isStatic();
                    reuse = false;
                }
                inLayer[i] = 1;
                ++k;
                continue;
            }
            liveBoxes.push_back(item.box);
            if (!item.resting) movingBoxes.push_back(item.box);
            else if (!overlapsAny(movingBoxes, item.box)) joinable += item.box.areaOn(at.width, at.height);
        }
        reuse = reuse && k == layer_.entries.size();
        joinCost_ += joinable;
        if (reuse && joinCost_ > layerCost_) reuse = false;
    }
    if (!reuse) {
        std::fill(inLayer.begin(), inLayer.end(), 0);
        liveBoxes.clear();
        StaticLayer key{at, {}};
        float cost = 0.0f;
        for (std::size_t i = 0; i < visible.size(); ++i) {
            const Item& item = visible[i];
            if (item.resting && !overlapsAny(liveBoxes, item.box)) {
                inLayer[i] = 1;
                key.entries.push_back(item.entry);
                cost += item.box.areaOn(at.width, at.height);
            } else {
                liveBoxes.push_back(item.box);
            }
        }
        layerValid_ = false;
        if (!key.entries.empty() && r.beginLayer(kWorldLayer, background)) {
            for (std::size_t i = 0; i < visible.size(); ++i)
                if (inLayer[i]) visible[i].renderer->draw(ctx);
            r.endLayer();
            layer_ = std::move(key);
            layerValid_ = true;
            layerCost_ = cost;
            joinCost_ = 0.0f;
        }
    }
    if (layerValid_ && r.drawLayer(kWorldLayer)) layerRenderers_ = layer_.entries.size();
    else {
        // No layer (nothing rests, or no drawing into textures): the same order, drawn now.
        layerValid_ = false;
        r.clear(background);
        for (std::size_t i = 0; i < visible.size(); ++i)
            if (inLayer[i]) visible[i].renderer->draw(ctx);
    }
    for (std::size_t i = 0; i < visible.size(); ++i)
        if (!inLayer[i]) visible[i].renderer->draw(ctx);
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
    // The element under the pointer comes with a press, a release or a wheel step; in other
    // frames it is found for whoever asks first.
    GameObject* uiHit = ui_.dispatch();
    if (Input::pointerEvent()) publishUnderPointer(uiHit);
    else Input::setUnderPointerLater(this, [this] { publishUnderPointer(ui_.underPointer()); });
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
    window_->present();
}

void Presentation::onObjectDestroyed(GameObject* object) { tweens_.objectDestroyed(object); }

void Presentation::onSceneUnloaded() {
    tweens_.killAll(false);
    physics_.clear();
    ui_.clear();
    Input::setUnderPointer(nullptr, nullptr);
}

} // namespace eng
