// The new-building tour after a city-hall level: the camera visits each building the level
// opens for two seconds while a presenter names it; at the end it may ask for a rating.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

#include <vector>

class DialogTuorNew : public eng::Component {
public:
    static constexpr const char* kName = "DialogTuorNew";
    // Seconds each building is shown.
    static constexpr float kSecondsPerBuilding = 2.0f;
    // From this hall level on the tour's end offers the rating.
    static constexpr int kRateAboveHallLevel = 3;

    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Image> icon;
    std::vector<eng::Ref<eng::GameObject>> listBuilding;
    std::vector<const eng::Sprite*> listSprite;

    // Ends the tour: the rating when due, the modal flag cleared, the tour gone.
    void onClose();

protected:
    void awake() override;
    void start() override;

private:
    eng::Routine tour();
    void showBuilding(eng::GameObject& building);

    float iconHomeX = 0.0f;
};
