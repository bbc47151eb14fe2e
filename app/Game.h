// Runs the game: services and presentation set up, the City scene loaded, frames stepped.
#pragma once

#include "Options.h"

// Exit code of the program.
int runGame(const Options& options);
