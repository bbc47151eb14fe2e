// A back button: loads a scene, asks to exit, or both; the back key presses it.
#pragma once

#include "platform/Component.h"

#include <string>

class ButtonBack : public eng::Component {
public:
    // A scene to load in place of this one; empty for none.
    std::string sceneName;
    // Ask whether to leave the game.
    bool isExit = false;

    void onClick();

protected:
    void update() override;
};
