// The sheep farm dialog: sixteen slots, the sheep in stock, and the flying sheep when one is placed.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Template.h"

#include <functional>
#include <string>

namespace eng {
class GameObject;
class Text;
} // namespace eng

class DialogFarm : public eng::Component {
public:
    static constexpr const char* kName = "DialogFarm";
    static constexpr const char* kTemplatePath = "DialogFarm";

    eng::Ref<eng::Text> SheepTotal;
    eng::Template SheepEffectPrelab;
    eng::Ref<eng::GameObject> SheepOnPanelUI;
    // Runs once the dialog has closed (the farm's own scene goes back to the city).
    std::function<void()> onClosed;

    // Opens the dialog under the HUD root; with index 0 or more it goes just above that sibling.
    static DialogFarm* Show(int index);
    void onClose();
    void onFaster() {}
    void loadValue();

    void ZoneSheepUIReload(eng::GameObject* obj, std::string param, int param2);
    void AddSheep(eng::GameObject* obj, std::string param, int param2);

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
};
