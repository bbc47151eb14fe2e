// The shop: resource packs for diamonds and the free-spin entry, over the HUD while open. The
// HUD's diamond counter hides meanwhile; the shop shows the stock of diamonds itself.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

#include <string>

class DialogShop : public eng::Component {
public:
    // The diamonds the player holds, shown in place of the hidden HUD counter.
    eng::Ref<eng::Text> diamondTxt;

    static constexpr const char* kName = "DialogShop";
    static constexpr const char* kTemplatePath = "DialogShop";

    // Opens the shop under the HUD root, once.
    static void ShowDialog();
    void onClose();
    // Closes an open shop, if any.
    static void onCloseStatic();

    // A pack or wheel amount grown with the hall level h: v h + (v h h 10) / 100, truncated.
    static int scaledAmount(int value, int hallLevel);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void onItemChanged(eng::GameObject* obj, std::string param, int param2);
    void refreshDiamonds();
    bool closed_ = false;
};
