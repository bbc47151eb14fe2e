// Store links: the store page of a package on the running platform, the maker's developer
// page, and the two actions the scene data binds to buttons (rate the game, more games).
#pragma once

#include "platform/Component.h"
#include "platform/PlatformKind.h"

#include <optional>
#include <string>

class Sevice : public eng::Component {
public:
    // On Android no package (or an empty one) means the running app's own package.
    static std::string GetAppLink(const std::optional<std::string>& packageName, bool native);
    static std::string GetAppLink(eng::PlatformKind platform, const std::optional<std::string>& packageName,
                                  bool native);
    static std::string GetDevLink(eng::PlatformKind platform);

    // Opens the game's own store page.
    static void RateIt();
    // Opens the maker's developer page.
    static void MoreGameClick();
    // Opens a link through the platform's opener; an empty one is not opened.
    static bool open(const std::string& link);
};
