// Tells the player, once for each time saving starts to fail, that the game cannot be saved
// and why; the game plays on and the store keeps trying.
#pragma once

#include "platform/EngineModule.h"

#include <string>

namespace eng {
class Engine;
}

class SaveErrorNotice : public eng::EngineModule {
public:
    explicit SaveErrorNotice(eng::Engine& engine) : engine_(engine) {}

    // The player's words for a write error's system error number; `prefsOnly` when the game
    // itself was written and only the preferences were not.
    static std::string textFor(int errnoValue, bool prefsOnly = false);

    void endFrame() override;

private:
    eng::Engine& engine_;
    int shown_ = 0;
};
