// One production line of the car factory: a car takes shape over the cycle and drives off
// when it is collected.
#pragma once

#include "economy/BuildingBean.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"

class CarMachine : public eng::Component {
public:
    float maxTime = 10.0f;
    eng::Ref<BuildingBean> buildingBean;
    eng::Ref<eng::Image> progress;
    eng::Ref<eng::Image> IconDone;
    bool isDone = false;
    bool canCoin = true;
    // The car being built and its three stages.
    eng::Ref<eng::SpriteRenderer> car;
    const eng::Sprite* car1 = nullptr;
    const eng::Sprite* car2 = nullptr;
    const eng::Sprite* car3 = nullptr;
    bool isAuto = false;
    eng::Ref<eng::GameObject> outPoint;
    // Next stage check, in whole seconds since the scene loaded.
    int time = 0;

    // When done: a car leaves and the next one starts.
    void onClick();
    // Starts a cycle, whatever the state.
    void play();
    // How full the bar is, 0 to 1.
    float fill() const { return fill_; }
    // The stage sprite for a fill: the last above 0.7, the middle above 0.3.
    const eng::Sprite* stageFor(float fill) const;

protected:
    void start() override;
    void update() override;

private:
    void setMoving(bool moving);
    void onBarFull();

    eng::TweenPtr bar_;
    float fill_ = 0.0f;
};
