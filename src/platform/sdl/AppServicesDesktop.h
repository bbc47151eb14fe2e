// Application services of the desktop build: links open in the desktop's own opener program.
#pragma once

#include "platform/AppServices.h"

#include <string>
#include <vector>

namespace eng {

class AppServicesDesktop : public AppServices {
public:
    // The opener and its leading arguments; the address is passed as one more argument,
    // never through a shell, so nothing in it is interpreted.
    std::vector<std::string> openerCommand{"xdg-open"};
    // Tests wait for the opener to finish; the game never blocks on it.
    bool waitForOpener = false;

protected:
    bool launch(const std::string& url) override;
};

} // namespace eng
