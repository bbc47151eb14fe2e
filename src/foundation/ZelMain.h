// The map list: a grid of entries, each a picture and a name, built from the authored list
// when it starts. Every entry is open.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Template.h"

#include <string>
#include <vector>

class ZelMain : public eng::Component {
public:
    struct ZelBean {
        const eng::Sprite* img = nullptr;
        std::string name;
        bool islook = false;
    };

    eng::Ref<eng::GameObject> grid;
    // An entry carrying a ZelItem and a press-scale button.
    eng::Template itemPrelab;
    std::vector<ZelBean> listZelBean;

protected:
    void start() override;
};
