// The tutorial dialog: a presenter picture and a typed text over the HUD, the camera on the
// step's building, a pointing hand on it and a continue button, one step after another.
#pragma once

#include "economy/Tutorial.h"

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Template.h"
#include "platform/Text.h"

#include <string>
#include <vector>

class DialogTutorial : public eng::Component {
public:
    // Seconds the text takes to type in, and how far the picture slides in from the left.
    static constexpr float kTypeSeconds = 2.5f;
    static constexpr float kSlideDistance = 100.0f;
    static constexpr float kSlideSeconds = 0.3f;
    // The zoom the camera goes back to when the tutorial ends.
    static constexpr float kCameraSizeAfter = 7.0f;
    // How far right of a build place the hand points.
    static constexpr float kHandBuildPlaceOffset = 0.3f;

    std::vector<Tutorial::TutorialBean> listTutorial;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::GameObject> btn;
    eng::Template handPrelab;
    eng::Ref<eng::GameObject> hand;
    int index = 0;

    // Advances by one step, as the continue button does; the listener of "DialogTutorialNext".
    virtual void Next(eng::GameObject* obj, std::string param, int param2);

    void setup(std::vector<Tutorial::TutorialBean> list);
    void fill();
    void onClick();

    // Where the hand of a step goes: on the target, or just right of its build place.
    static eng::Vec3 handPosition(const eng::GameObject& target);

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    eng::Routine showStep(Tutorial::TutorialBean step);
    void finish();

    eng::RoutineId stepRoutine{};
    float iconHomeX = 0.0f;
};
