// A one-text notice under the HUD root, closed by its button.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <string>

class DialogNotEnough : public eng::Component {
public:
    static constexpr const char* kName = "DialogNotEnough";
    static constexpr const char* kTemplatePath = "DialogNotEnough";

    eng::Ref<eng::Text> txt;

    // Nothing without a HUD root or while a notice is open.
    static DialogNotEnough* Show(const std::string& str);
    void setText(const std::string& str);
    void onClose();
};
