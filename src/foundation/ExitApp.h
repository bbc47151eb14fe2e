// The back key's exit question: Escape opens it unless a modal dialog is open.
#pragma once

#include "platform/Component.h"

class ExitApp : public eng::Component {
public:
    // Sprite indexes of the question's buttons in the HUD root's lists.
    static constexpr int kYesIcon = 8;
    static constexpr int kYesBackground = 5;
    static constexpr int kNoBackground = 2;

    // Asks whether to leave the game; Yes quits the app, No does nothing.
    static void showExitQuestion();

protected:
    void update() override;
};
