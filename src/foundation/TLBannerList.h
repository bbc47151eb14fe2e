// The built-in list of the maker's own apps (the running one among them), filled on wake.
#pragma once

#include "platform/Component.h"

#include <string>
#include <vector>

class TLBannerList : public eng::Component {
public:
    struct Bean {
        // The app's package id in the store.
        std::string id;
        // Its store title, shown as it is.
        std::string name;
        // Sprite name under "icon/".
        std::string icon;
        // Promotional picture; not shown by the list.
        std::string urlimg;
    };

    std::vector<Bean> list;

    const std::vector<Bean>& getListApps() const { return list; }
    // The nine authored rows, in their order.
    static std::vector<Bean> builtInApps();

protected:
    void awake() override;
};
