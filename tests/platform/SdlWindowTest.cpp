#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

class AppEvents : public eng::Component {
public:
    std::vector<std::string> seen;

protected:
    void onApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void onApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// Needs a real display (a desktop session or xvfb-run); the test suite's dummy driver skips it.
TEST(SdlWindow, WindowEventsBecomeAppEventsAndInput) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!std::getenv("DISPLAY") || (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)))
        GTEST_SKIP() << "no display";
    eng::TestHost host;
    eng::Presentation& p = eng::Presentation::install(host.engine(), {false, 320, 240, "test"});
    if (p.headless()) GTEST_SKIP() << "display could not be opened";
    AppEvents* events = nullptr;
    host.load([&](eng::Scene& s) { events = s.createObject("listener")->addComponent<AppEvents>(); });
    host.frame();
    events->seen.clear();

    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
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
    EXPECT_TRUE(eng::Input::getMouseButtonDown(1));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host.frame();
    EXPECT_TRUE(host.engine().quitRequested());
}

} // namespace
