// The map dialog: holds the map list and the modal flag while it is open.
#pragma once

#include "platform/Component.h"

class DialogMap : public eng::Component {
public:
    static constexpr const char* kName = "DialogMap";
    static constexpr const char* kTemplatePath = "DialogMap";

    // One copy at a time, under the HUD root.
    static void ShowDialog();
    void onClose();

protected:
    void start() override;
    void onApplicationPause(bool paused) override;
};
