// A pointing hand that bobs during the first 40 showings of its owner, then is gone.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

class NofiCash : public eng::Component {
public:
    static constexpr int kShowings = 40;

    // Preference counting the showings.
    std::string keyTut;
    eng::Ref<eng::GameObject> hand;

protected:
    void onEnable() override;
    void onDisable() override;
};
