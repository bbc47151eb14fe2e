// A side panel that slides in and out on a button.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

class MoreItemShow : public eng::Component {
public:
    bool isShow = false;
    eng::Ref<eng::GameObject> panel;
    // Local x of the panel when shown and when hidden.
    int xIn = 0;
    int xOut = 0;

    void onClick();
};
