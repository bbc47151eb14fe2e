// One entry of the map list: its picture, its name and its lock mark.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

#include <string>

class ZelItem : public eng::Component {
public:
    eng::Ref<eng::Text> nameTxt;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::GameObject> lockIcon;

    void setNameTxt(const std::string& txt);
    void setIcon(const eng::Sprite* vale);
    void setLock(bool isLock);
};
