// The app a menu tile shows, kept on the tile so the menu can refresh it later.
#pragma once

#include "foundation/App.h"

#include "platform/Component.h"

#include <optional>

namespace eng {
class Texture;
}

class appaditem : public eng::Component {
public:
    std::optional<App> app;
    const eng::Texture* img = nullptr;
    // A tile with this set is not refreshed when the menu is enabled again.
    bool animDone = false;

    void setImg(const eng::Texture* t) { img = t; }
    const eng::Texture* getImg() const { return img; }
    void setApp(App a) { app = std::move(a); }
    const std::optional<App>& getApp() const { return app; }
};
