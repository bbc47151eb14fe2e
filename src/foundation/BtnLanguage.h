// The HUD button that opens the language picker.
#pragma once

#include "platform/Component.h"
#include "platform/Template.h"

class BtnLanguage : public eng::Component {
public:
    static constexpr const char* kDialogName = "DialogLanguage";

    eng::Template dialogLanguage;

    // One picker at a time, under the HUD root; the modal flag stays as it is.
    void ShowDialog();
};
