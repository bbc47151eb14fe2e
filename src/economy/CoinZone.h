// A small coin text: the coin stock grouped by thousands with dots, changed by "updateCoinUI".
#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <string>

class CoinZone : public eng::Component {
public:
    eng::Ref<eng::Image> coinImage;
    eng::Ref<eng::Text> coinText;

    void updateCoinUI(eng::GameObject* obj, std::string param, int param2);
    void fill();
    // Plain below 1000, else "12.345" and "1.000.000".
    static std::string groupedText(int coin);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;
};
