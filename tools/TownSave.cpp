// Writes a data folder holding the whole town at its highest levels, for timing the program
// on it: hallstead_town_save DIR, then hallstead --data-dir DIR [--headless --seconds S].
#include "CityScene.h"
#include "TownAtTop.h"

#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/headless/TestHost.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: hallstead_town_save DATA_DIR\n";
        return 2;
    }
    std::filesystem::create_directories(argv[1]);
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host(argv[1], 5);
    const int sites = benchtown::saveTownAtTop(host);
    if (sites == 0) {
        std::cerr << "hallstead_town_save: the City scene did not load\n";
        return 1;
    }
    std::cout << sites << " sites saved at their highest level in " << argv[1] << "\n";
    return 0;
}
