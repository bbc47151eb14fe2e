// The race mini-game: the player's car at the foot of a three-lane road, dodging blocks that
// fall every three seconds, with a reward shown that grows with the city hall.
#pragma once

#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Ref.h"
#include "platform/Template.h"
#include "platform/Tween.h"

#include <functional>

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

class DialogRaceCar : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Tolvane/DialogRaceCar";
    static constexpr float kLane = 234.0f;
    // Past this the car has left the road: it stops and comes back a little.
    static constexpr float kEdge = 320.0f;
    static constexpr float kStartY = 1200.0f;

    int currentItem = 0;
    float currentValue = 0.0f;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::GameObject> carMain;
    eng::Template carBlock;
    eng::Ref<eng::GameObject> road;
    bool isStart = false;
    float speed = 10.0f;
    float targetY = -1200.0f;
    eng::Ease ease = eng::Ease::InQuad;
    int time = 0;
    // Runs once the dialog has closed (the race's own scene goes back to the city).
    std::function<void()> onClosed;

    static DialogRaceCar* ShowDialog();
    void onStart() { isStart = true; }
    void onLeft();
    void onRight();
    void onClose();

    // The lanes a pattern drops blocks on.
    static std::vector<float> patternLanes(int pattern);
    // The reward kind for a hall level, drawn from the kinds that level offers.
    static int rewardItem(int hallLevel);

protected:
    void start() override;
    void update() override;

private:
    void dropBlock(float x);
    void steer(float by, int tilt);
};
