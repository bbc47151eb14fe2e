/*
 * Opens an SDL window on one of two drawing paths and passes its events on to the engine. open
 * picks the path and software_ records it; size, present, pumpEvents and the destructor all branch
 * on that flag. A software window has a renderer that draws in memory, and present copies the
 * frame out; otherwise an SDL renderer owns the output. size gives pixels on both paths, which
 * lets pumpEvents turn SDL's coordinates into those the input code receives.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <system_error>

namespace eng {

namespace {

// Keys outside this table become None, which pumpEvents drops. Typed characters still arrive,
// through SDL_TEXTINPUT.
KeyCode mapKey(SDL_Keycode k) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_p: return KeyCode::P;
    case SDLK_PAUSE: return KeyCode::Pause;
    default: return KeyCode::None;
    }
}

// SDL numbers left, middle and right 1, 2 and 3, so middle stays 2 while right becomes 1. Extra
// buttons give -1, which pumpEvents filters out.
int mapButton(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

namespace {

// A GPU the desktop can draw with: a render device of the kernel's graphics drivers.
bool hasRenderDevice() {
    // With the error code passed in, a missing /dev/dri gives an empty range instead of an
    // exception, and the answer is false.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// An explicit choice wins, then a render driver named by the hint, and only then the hardware
// check. With Automatic, no hint and no renderD entry, the result is true.
bool wantsSoftware(WindowRenderer choice) {
    if (choice != WindowRenderer::Automatic) return choice == WindowRenderer::Software;
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && *driver) return false;
    return !hasRenderDevice();
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, int width, int height, bool acceptDummyDriver,
                                           WindowRenderer choice) {
    // Touches are read as touches; SDL must not also fake mouse events from them.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // SDL stops batching by default when a render driver is named explicitly; this hint keeps it
    // on in that case too.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const bool software = wantsSoftware(choice);
    // Software frames go to the window system's own image of the window, not through a GL
    // texture (which SDL would otherwise use for the window's surface).
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    // These drivers start successfully but show nothing, so a successful init alone does not prove
    // there is a display.
    if (!acceptDummyDriver && driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The renderer takes the surface's size, which can differ from the width and height asked for.
    // software_ records the outcome, not the wish: if either step fails it stays false and an SDL
    // renderer is tried below.
    if (software)
        if (SDL_Surface* shown = SDL_GetWindowSurface(w->window_)) {
            w->renderer_ = Renderer::createSoftware(shown->w, shown->h);
            w->software_ = w->renderer_ != nullptr;
        }
    if (!w->renderer_) {
        SDL_Renderer* r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
        // This is SDL's own software renderer, which presents by itself, so software_ stays false
        // here.
        if (!r) r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
        if (!r) {
            Log::error(std::string("No renderer for the window: ") + SDL_GetError());
            SDL_DestroyWindow(w->window_);
            w->window_ = nullptr;
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return nullptr;
        }
        w->renderer_ = std::make_unique<Renderer>(r);
    }
    IMG_Init(IMG_INIT_PNG);
    SDL_StartTextInput();
    return w;
}

SdlWindow::~SdlWindow() {
    // A software window's renderer ends its own SDL renderer; a window's is ended here.
    SDL_Renderer* r = renderer_ && !software_ ? renderer_->sdl() : nullptr;
    // The wrapper goes while its SDL renderer is still alive, and the window goes last. The raw
    // pointer had to be fetched before this reset.
    renderer_.reset();
    if (r) SDL_DestroyRenderer(r);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The size is in pixels, not window points, and is 0 by 0 when SDL cannot give one.
Vec2 SdlWindow::size() const {
    int w = 0, h = 0;
    if (software_) {
        if (SDL_Surface* shown = SDL_GetWindowSurface(window_)) {
            w = shown->w;
            h = shown->h;
        }
    } else if (renderer_) {
        SDL_GetRendererOutputSize(renderer_->sdl(), &w, &h);
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::present() {
    if (!software_) {
        renderer_->present();
        return;
    }
    // Fetched anew each time, because SDL replaces the surface when the window is resized and a
    // kept pointer would dangle.
    SDL_Surface* shown = SDL_GetWindowSurface(window_);
    if (!shown) return;
    if (shown->w != renderer_->width() || shown->h != renderer_->height()) {
        // Resized since the frame was drawn: the next frame is drawn at the new size.
        renderer_->resize(shown->w, shown->h);
        return;
    }
    // A failed copy skips the update, so the window is not refreshed from a surface that was not
    // filled.
    if (renderer_->copyTo(shown)) SDL_UpdateWindowSurface(window_);
}

void SdlWindow::pumpEvents(Engine& engine, Presentation& presentation) {
    // Mouse positions come in window points; the renderer may have more pixels (high DPI).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Vec2 px = size();
    // A window 800 points wide with 1600 pixels gives sx = 2, so a mouse at x = 100 is injected at
    // 200. The fallback to 1 avoids dividing by zero.
    const float sx = px.x / static_cast<float>(ww > 0 ? ww : 1);
    const float sy = px.y / static_cast<float>(wh > 0 ? wh : 1);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT: engine.requestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
                // The flag lets one pause through per minimise. SDL also sends RESTORED when a
                // maximised window returns to normal size, and that must not send an unpause.
                if (!minimized_) {
                    minimized_ = true;
                    engine.sendPause(true);
                }
                break;
            case SDL_WINDOWEVENT_RESTORED:
                if (minimized_) {
                    minimized_ = false;
                    engine.sendPause(false);
                }
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine.sendFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine.sendFocus(false); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
                // Asked for again instead of taken from the event, whose numbers are in window
                // points.
                const Vec2 s = size();
                if (software_) renderer_->resize(static_cast<int>(s.x), static_cast<int>(s.y));
                presentation.setScreenSize(static_cast<int>(s.x), static_cast<int>(s.y));
                break;
            }
            default: break;
            }
            break;
        case SDL_MOUSEMOTION: Input::injectPointerMove({e.motion.x * sx, e.motion.y * sy}); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (int b = mapButton(e.button.button); b >= 0)
                Input::injectPointerButton(b, e.type == SDL_MOUSEBUTTONDOWN, {e.button.x * sx, e.button.y * sy});
            break;
        case SDL_MOUSEWHEEL: Input::injectWheel(e.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            // SDL gives finger positions as fractions of the window, so they are multiplied by the
            // full pixel size, not by sx and sy: 0.5 across 1600 pixels is 800.
            Input::injectTouch(static_cast<int>(e.tfinger.fingerId), phase, {e.tfinger.x * px.x, e.tfinger.y * px.y});
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated SDL_KEYDOWN events; dropping them leaves one press and one
            // release.
            if (e.key.repeat == 0)
                if (KeyCode k = mapKey(e.key.keysym.sym); k != KeyCode::None) Input::injectKey(k, e.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: Input::injectText(e.text.text); break;
        default: break;
        }
    }
}

void SdlWindow::waitForEvents(Engine& engine, Presentation& presentation, int timeoutMs) {
    // Peeks only: the event stays queued for pumpEvents, which handles it with the rest.
    SDL_WaitEventTimeout(nullptr, timeoutMs);
    // Also runs after a timeout, when an empty queue simply ends the loop at once.
    pumpEvents(engine, presentation);
}

} // namespace eng
