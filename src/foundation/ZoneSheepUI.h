// The label that shows how many sheep are in the farm's stock.
#pragma once

#include "platform/Component.h"
#include "platform/Ref.h"

#include <string>

namespace eng {
class GameObject;
class Text;
} // namespace eng

class ZoneSheepUI : public eng::Component {
public:
    eng::Ref<eng::Text> SheepTotal;

    void loadValue();
    void onFarmClick() {}
    void ZoneSheepUIReload(eng::GameObject* obj, std::string param, int param2);

protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;
};
