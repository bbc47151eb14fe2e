// Application services for tests and headless runs: links are recorded instead of opened.
#pragma once

#include "platform/AppServices.h"

#include <string>
#include <vector>

namespace eng {

class AppServicesHeadless : public AppServices {
public:
    void quit() override;
    bool loadScene(const std::string& name) override;

    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<std::string>& loadedScenes() const { return loadedScenes_; }
    int quitCount() const { return quitCount_; }
    void clearRecords();

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<std::string> openedUrls_;
    std::vector<std::string> loadedScenes_;
    int quitCount_ = 0;
};

} // namespace eng
