/*
 * Holds the parts of the services that do not depend on the device. openUrl() checks an address
 * before handing it to the backend's launch(), while quit() and loadScene() go to the current
 * engine and have no effect without one. The screen size is stored here, and a change to it is
 * announced through rectsChanged().
 */
#include "platform/AppServices.h"
#include "platform/UiRevision.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ServiceSlot.h"
#include "platform/headless/AppServicesHeadless.h"

#include <algorithm>
#include <cctype>

namespace eng {

const char* platformKindName(PlatformKind kind) {
    switch (kind) {
    case PlatformKind::Desktop: return "Desktop";
    case PlatformKind::Android: return "Android";
    case PlatformKind::IPhone: return "IPhone";
    }
    return "?";
}

AppServices& AppServices::current() { return ServiceSlot<AppServices, AppServicesHeadless>::get(); }

void AppServices::install(std::unique_ptr<AppServices> services) {
    ServiceSlot<AppServices, AppServicesHeadless>::set(std::move(services));
}

bool AppServices::isOpenableUrl(const std::string& url) {
    auto colon = url.find("://");
    // An address that begins with "://" has an empty scheme and is refused.
    if (colon == std::string::npos || colon == 0) return false;
    std::string scheme = url.substr(0, colon);
    // Lower-casing lets "HTTPS" match as well. The unsigned char parameter keeps bytes above 127
    // from reaching tolower as negative values, which would be undefined.
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    static const char* const allowed[] = {"http", "https", "market", "itms-apps"};
    if (std::none_of(std::begin(allowed), std::end(allowed), [&](const char* s) { return scheme == s; }))
        return false;
    if (url.size() == colon + 3) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool AppServices::openUrl(const std::string& url) {
    if (!isOpenableUrl(url)) {
        Log::warning("not opening address: " + url);
        return false;
    }
    return launch(url);
}

void AppServices::quit() {
    if (Engine* e = Engine::currentPtr()) e->requestQuit();
}

bool AppServices::loadScene(const std::string& name) {
    Engine* e = Engine::currentPtr();
    if (!e) return false;
    return e->loadScene(name);
}

void AppServices::setScreenSize(int width, int height) {
    // The comparison needs the old size, so it comes before the assignments.
    if (width != screenWidth_ || height != screenHeight_) detail::rectsChanged();
    // A size below one pixel, such as 0 for a window with no area, is stored as 1.
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
}

} // namespace eng
