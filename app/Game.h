// Runs the game: services and presentation set up, the City scene loaded, frames stepped.
#pragma once

#include "Options.h"

// Exit code of the program: 0, 1 when the scene, a screenshot or the report failed, 2 for a
// bad option or script (main and runGame), kExitNotSaved when the last write of the save
// files failed.
int runGame(const Options& options);
constexpr int kExitNotSaved = 3;

namespace eng {
class Engine;
class Presentation;
} // namespace eng

// One turn of the windowed loop: a frame, or, while the window is minimised, no frame but a
// wait for the window's events (a suspended app advances no game time and runs no steps;
// the time spent waiting does not count as the next frame's time either). False while the
// app stays minimised.
bool runWindowTurn(eng::Engine& engine, eng::Presentation& presentation, int waitMs = 250);
