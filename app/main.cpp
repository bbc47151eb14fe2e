// The program: the City scene in a desktop window, or headless on a simulated clock.
#include "Game.h"
#include "Options.h"

#include <iostream>
#include <random>

int main(int argc, char** argv) {
    std::string error;
    const auto opts = parseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!opts) {
        // One line that says what is wrong; --help lists the options.
        std::cerr << "hallstead: " << error << " (hallstead --help lists the options)\n";
        return 2;
    }
    if (opts->help) {
        std::cout << usageText();
        return 0;
    }
    Options o = *opts;
    if (!o.seedGiven) o.seed = std::random_device{}();
    return runGame(o);
}
