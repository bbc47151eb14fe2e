// A notice that shows its text and closes itself after a set time.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string>

class ToastControl : public eng::Component {
public:
    bool isClosed = false;
    std::string textStr;
    // Seconds of game time before it closes itself.
    float time = 0.0f;

    void setText(std::string str) { textStr = std::move(str); }
    void setTime(float t) { time = t; }
    // Closes now: the notice goes 1 s later.
    void onClose();

protected:
    void start() override;

private:
    eng::Routine closeLater(float seconds);
};
