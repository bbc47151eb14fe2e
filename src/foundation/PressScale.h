// The press-and-release scaling shared by the shrinking button and toggle: the widget
// shrinks a tenth while pressed and comes back on release or when the app loses focus.
#pragma once

#include "platform/Selectable.h"
#include "platform/Transform.h"
#include "platform/Tweens.h"

template <class Base>
class PressScale : public Base {
public:
    // Seconds of real time to shrink or grow back, and to recover after losing focus.
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kFocusSeconds = 0.2f;

    float defaultScale = 1.0f;
    float pressScale = 0.9f;

    void onPointerDown(const eng::PointerEventData& event) override
    {
        Base::onPointerDown(event);
        scaleTo(pressScale, kPressSeconds);
    }
    void onPointerUp(const eng::PointerEventData& event) override
    {
        Base::onPointerUp(event);
        scaleTo(defaultScale, kPressSeconds);
    }

protected:
    // The scale the scene gives the widget is the one it returns to.
    void start() override
    {
        defaultScale = this->transform().localScale().x;
        pressScale = defaultScale - defaultScale / 10.0f;
    }
    // A press cut off by leaving the app does not leave the widget shrunk.
    void onApplicationFocus(bool focused) override
    {
        if (!focused) scaleTo(defaultScale, kFocusSeconds);
    }

private:
    void scaleTo(float scale, float seconds)
    {
        eng::Tweens::kill(&this->transform());
        eng::Tweens::scale(this->transform(), scale, seconds)->setRealTime();
    }
};
