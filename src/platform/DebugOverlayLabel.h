// One label of the debug text overlay: a text in a screen rectangle with its font style.
#pragma once

#include "platform/Math.h"
#include "platform/TextLayout.h"

#include <string>

namespace eng {

struct DebugOverlayLabel {
    // Screen pixels, origin top-left, y down.
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string text;
    int fontSize = 14;
    bool bold = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white();
};

} // namespace eng
