// Application services: open a link, quit, load a scene, the app's identity, device kind and screen size.
#pragma once

#include "platform/PlatformKind.h"

#include <memory>
#include <string>

namespace eng {

class AppServices {
public:
    virtual ~AppServices() = default;

    // The services in use; headless ones (that only record) until the app installs others.
    static AppServices& current();
    static void install(std::unique_ptr<AppServices> services);

    // Opens a web page or store link with the device's opener; other addresses are refused.
    bool openUrl(const std::string& url);
    // http, https and the store schemes (market, itms-apps), with no blanks or control characters.
    static bool isOpenableUrl(const std::string& url);

    // Asks the engine to end the run after the current frame.
    virtual void quit();
    // Loads a registered scene by name; false when no such scene exists.
    virtual bool loadScene(const std::string& name);

    const std::string& packageIdentifier() const { return packageIdentifier_; }
    void setPackageIdentifier(std::string id) { packageIdentifier_ = std::move(id); }

    PlatformKind platformKind() const { return platformKind_; }
    void setPlatformKind(PlatformKind kind) { platformKind_ = kind; }

    // The drawing surface in pixels; the window keeps it up to date.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void setScreenSize(int width, int height);

    static constexpr const char* kDefaultPackageIdentifier = "com.hallstead.city";

protected:
    // Hands a checked address to the device's opener.
    virtual bool launch(const std::string& url) = 0;

private:
    std::string packageIdentifier_ = kDefaultPackageIdentifier;
    PlatformKind platformKind_ = PlatformKind::Desktop;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
};

} // namespace eng
