/*
 * Notes each link, quit and scene load in order; quits and scene loads then go on to the base
 * class, while a link just reports success.
 */
#include "platform/headless/AppServicesHeadless.h"

namespace eng {

bool AppServicesHeadless::launch(const std::string& url) {
    openedUrls_.push_back(url);
    return true;
}

void AppServicesHeadless::quit() {
    ++quitCount_;
    AppServices::quit();
}

bool AppServicesHeadless::loadScene(const std::string& name) {
    loadedScenes_.push_back(name);
    return AppServices::loadScene(name);
}

void AppServicesHeadless::clearRecords() {
    openedUrls_.clear();
    loadedScenes_.clear();
    quitCount_ = 0;
}

} // namespace eng
