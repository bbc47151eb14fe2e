// The sign-in label of the test panel: it says that signing in failed, as it always does here.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

namespace eng {
class Button;
class Text;
} // namespace eng

class LoginButton : public eng::Component {
public:
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Button> btnLogin;

    void onClick() {}

protected:
    void start() override;
};
