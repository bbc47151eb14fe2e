// Command-line options of the program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    std::string dataDir;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string screenshot;
    // Size of the simulated screen of a headless run, which screenshots are taken at.
    int screenWidth = 540;
    int screenHeight = 960;
    std::string script;
    std::string report;
    // Where the list of the maker's other apps is fetched from (an http or https address).
    std::string promotedApps;
    // How the window draws: "auto", "software" or "gpu".
    std::string renderer = "auto";
    bool help = false;
    // The scene to start (tests start scenes of their own).
    std::string scene = "City";
};

// Parses argv; on a bad flag returns nullopt and fills error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
std::string usageText();
// $XDG_DATA_HOME/hallstead, else ~/.local/share/hallstead.
std::string defaultDataDir();
