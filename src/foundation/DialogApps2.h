// The more-apps dialog: the built-in list of the maker's other apps, each row opening its
// store page.
#pragma once

#include "foundation/TLBannerList.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <string>

class DialogApps2 : public eng::Component {
public:
    static constexpr const char* kName = "DialogApps2";
    static constexpr const char* kTemplatePath = "DialogApps2";

    eng::Ref<TLBannerList> tBannerList;
    // A row with direct children "Image", "Text" and "Button".
    eng::Template ItemPrelad;
    eng::Ref<eng::GameObject> grid;
    eng::Template rowPrelab;

    // One copy at a time, under the HUD root; the modal flag stays as it is.
    static void show();
    void hide();
    void onItemClick(const std::string& package);

protected:
    void start() override;
    void onApplicationPause(bool paused) override;
};
