// Runs the game: services and presentation set up, the City scene loaded, frames stepped.
#pragma once

#include "Options.h"

#include <functional>

namespace eng {
class Engine;
class Presentation;
} // namespace eng

// Exit code of the program: 0, 1 when the scene, a screenshot or the report failed, 2 for a
// bad option or script (main and runGame), kExitNotSaved when the last write of the save file
// failed, kExitPrefsNotSaved when the save file was written but the preferences (settings,
// tutorial progress) were not.
int runGame(const Options& options);
constexpr int kExitNotSaved = 3;
constexpr int kExitPrefsNotSaved = 4;
// The same, with a look at the engine after every frame of a headless run on the simulated
// clock (tests that follow a run frame by frame).
using FrameWatch = std::function<void(eng::Engine&)>;
int runGame(const Options& options, const FrameWatch& watch);

// What a run adds to its engine, in the program's order: the services (the desktop's own
// backends when real, else the recording ones; the sound list loaded), the texts, the services'
// frame hook and the presentation (headless unless real and asked for a window).
eng::Presentation& installGameModules(eng::Engine& engine, const Options& options, bool realServices);

// One turn of the windowed loop: a frame, or, while the window is minimised, no frame but a
// wait for the window's events (a suspended app advances no game time and runs no steps;
// the time spent waiting does not count as the next frame's time either). False while the
// app stays minimised.
bool runWindowTurn(eng::Engine& engine, eng::Presentation& presentation, int waitMs = 250);
