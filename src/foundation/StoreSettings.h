// The addresses the game links to: store page prefixes, the App Store links, the maker's pages
// and the privacy page. One place holds them, so a release changes them here and nowhere else.
#pragma once

#include <string>

struct StoreSettings {
    // Android: the store app's page of a package, then its web page (the package id follows).
    std::string storeAppPagePrefix = "market://details?id=";
    std::string storeWebPagePrefix = "https://play.google.com/store/apps/details?id=";
    // iPhone: the game's App Store app link and web page, used as they are.
    std::string appStoreAppLink = "itms-apps://apps.apple.com/app/id1000000000";
    std::string appStoreWebPage = "https://apps.apple.com/app/id1000000000";
    // Every link on any other platform.
    std::string makerWebSite = "https://hallstead-games.example/";
    std::string storeDeveloperPage = "https://play.google.com/store/apps/dev?id=1000000000000000000";
    std::string appStoreDeveloperPage = "https://apps.apple.com/developer/id1000000000";
    std::string privacyPage = "https://hallstead-games.example/privacy";

    // The settings in use; tests and builds for another store replace them.
    static StoreSettings& current()
    {
        static StoreSettings settings;
        return settings;
    }
};
