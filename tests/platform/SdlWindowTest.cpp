/*
 * Pushes SDL events into the queue and checks what the engine makes of them after a frame: pause
 * and focus calls on a component, input state, and a quit request. A second test draws through
 * both kinds of window renderer and reads the software window's surface back. Both need a real
 * display and skip themselves without one.
 */
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Renderer.h"
#include "platform/headless/TestHost.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Writes each pause and focus call down as a word, so that one list shows both the kind of event
// and the order.
class AppEvents : public eng::Component {
public:
    std::vector<std::string> seen;

protected:
    void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

// Only queues the event; nothing reaches the engine until a frame is run.
void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// Judges by the environment alone: DISPLAY has to be set, and SDL must not be told to use a driver
// without a screen. An unset driver counts as fine. Opening the display can still fail, which is
// why the test checks again after installing the presentation.
bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return std::getenv("DISPLAY") && !(driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0));
}

// Needs a real display (a desktop session or xvfb-run); the test suite's dummy driver skips it.
TEST(SdlWindow, WindowEventsBecomeAppEventsAndInput) {
    if (!hasDisplay()) GTEST_SKIP() << "no display";
    eng::TestHost host;
    eng::Presentation& p = eng::Presentation::install(host.engine(), {false, 320, 240, "test"});
    if (p.headless()) GTEST_SKIP() << "display could not be opened";
    AppEvents* events = nullptr;
    host.load([&](eng::Scene& s) { events = s.createObject("listener")->addComponent<AppEvents>(); });
    host.frame();
    // Drops the resume sent when the scene was loaded.
    events->seen.clear();

    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // Minimized twice in a row must still give a single pause.
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    host.frame();
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    host.frame();
    EXPECT_EQ(events->seen, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&key);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 10;
    press.button.y = 20;
    SDL_PushEvent(&press);
    host.frame();
    EXPECT_TRUE(eng::Input::backKeyDown());
    // Input counts the right button as 1, while SDL's own constant for it is 3.
    EXPECT_TRUE(eng::Input::getMouseButtonDown(1));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host.frame();
    // A quit event is only recorded as a request; the host is still there to be asked.
    EXPECT_TRUE(host.engine().quitRequested());
}

// A software window shows the frame it drew in memory, whatever the window's pixel format; a
// GPU window draws through SDL's renderer.
TEST(SdlWindow, ASoftwareWindowShowsTheFrameItDrew) {
    if (!hasDisplay()) GTEST_SKIP() << "no display";
    for (const eng::WindowRenderer choice : {eng::WindowRenderer::Software, eng::WindowRenderer::Accelerated}) {
        const auto window = eng::SdlWindow::open("test", 64, 48, false, choice);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->software(), choice == eng::WindowRenderer::Software);
        eng::Renderer& r = window->renderer();
        r.clear(eng::Color{1, 0, 0, 1});
        r.fillRect({10, 10, 20, 20}, eng::Color{0, 0, 1, 1});
        window->present();
        // The accelerated window stops here, since SDL does not allow a window's surface to be
        // used together with a renderer on that window.
        if (!window->software()) continue;
        SDL_Surface* shown = SDL_GetWindowSurface(window->sdl());
        ASSERT_NE(shown, nullptr);
        // The lambda below reads each pixel as a Uint32, which holds only for four bytes a pixel.
        ASSERT_EQ(shown->format->BytesPerPixel, 4);
        EXPECT_EQ(window->size().x, static_cast<float>(shown->w));
        const auto rgb = [&](int x, int y) {
            Uint8 cr = 0, cg = 0, cb = 0;
            // The pitch is in bytes, so dividing by 4 gives pixels: with a pitch of 256, point (2,
            // 2) is at index 2 * 256 / 4 + 2 = 130. SDL_GetRGB then sorts the channels out by the
            // surface's format.
            SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[static_cast<std::ptrdiff_t>(y) * shown->pitch / 4 + x], shown->format, &cr, &cg, &cb);
            return (std::uint32_t{cr} << 16) | (std::uint32_t{cg} << 8) | cb;
        };
        // (2, 2) lies outside the rectangle and keeps the clear colour; (15, 15) lies inside it,
        // as it covers 10 to 29 both ways.
        EXPECT_EQ(rgb(2, 2), 0xff0000u);
        EXPECT_EQ(rgb(15, 15), 0x0000ffu);
    }
}

} // namespace
