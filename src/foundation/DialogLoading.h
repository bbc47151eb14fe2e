// The loading panel: asks the player to wait a moment, drawn above everything beside it.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class DialogLoading : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Tolvane/DialogLoading";

    eng::Ref<eng::Text> txt;

protected:
    void start() override;
};
