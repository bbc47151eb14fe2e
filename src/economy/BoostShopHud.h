// Builds the income booster's and the shop's part of the City scene: their two HUD buttons
// on the right edge of the screen, and the templates of the booster dialog, the shop with its
// packs and free-spin entry, and the reward wheel.
#pragma once

#include "economy/PlayerManager.h"

#include <array>
#include <string_view>

namespace eng {
class GameObject;
class Scene;
} // namespace eng
class BtnBoost;
class BtnShop;

class BoostShopHud {
public:
    static constexpr std::string_view kDialogBoost = "DialogBoost";

    // One pack of the shop: the item, its base amount (grown with the hall level) and its
    // price in diamonds.
    struct Pack {
        PlayerManager::GameItem item;
        int value;
        int diamond;
    };
    static constexpr std::array<Pack, 6> kPacks = {{
        {PlayerManager::GameItem::coin, 1000, 10},
        {PlayerManager::GameItem::food, 200, 5},
        {PlayerManager::GameItem::wood, 200, 5},
        {PlayerManager::GameItem::woodboard, 100, 8},
        {PlayerManager::GameItem::stone, 100, 8},
        {PlayerManager::GameItem::happy, 80, 6},
    }};

    // Registers the three dialog templates; call once before the City scene loads.
    static void registerTemplates();

    struct Built {
        BtnBoost* boost = nullptr;
        BtnShop* shop = nullptr;
    };
    // The two buttons under hud (the HUD canvas), placed below the dialogs in drawing order
    // so that an open dialog covers them.
    static Built build(eng::Scene& scene, eng::GameObject* hud);
};
