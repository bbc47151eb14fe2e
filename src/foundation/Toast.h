// Short messages on the HUD: a new toast pushes the older ones down, shows for 3 s and fades.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

#include <string>

class Toast : public eng::Component {
public:
    // The colours callers pick from.
    static constexpr eng::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr eng::Color green{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr eng::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr eng::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // World units each newer toast pushes the ones on screen down.
    static constexpr float kStep = 0.35f;
    static constexpr float kStepTwoRow = 0.8f;
    static constexpr float kShowSeconds = 3.0f;
    static constexpr float kFadeSeconds = 0.5f;

    // The standard toast, from the pool when there is one. Nothing without a HUD root.
    static void show(const std::string& str, eng::Color color);
    // A one-line toast on its own background colour, for duration seconds.
    static void showToast2(const std::string& content, eng::Color color_text, eng::Color color_bg, float duration);
    // A title row and a content row, with a close button when isShowClose.
    static void showToastTwoRow(const std::string& title, const std::string& content, eng::Color color_title,
                                eng::Color color_content, float duration, bool isShowClose);

private:
    // Moves every toast on the HUD root down by step.
    static void pushDown(eng::GameObject& hud, float step);
    // Full alpha now, then a fade after delay; a faded toast goes back to its pool or away.
    static void fadeOut(eng::GameObject& toast, float delay, bool returnToPool);
};
