// The first-run tutorial: holds the steps and, while the player has not seen them all, opens
// the tutorial dialog over the HUD and sets the flags that hold back other parts of the game.
#pragma once

#include "foundation/WordIDs.h"

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Template.h"
#include "platform/GameObject.h"

#include <string>
#include <vector>

class Tutorial : public eng::Component {
public:
    // Preference: the index of the next step to show.
    static constexpr const char* kPrefKey = "DialogTutorial";

    // One step: a presenter picture and a typed text, and optionally the camera on a target,
    // a pointing hand on it and a continue button.
    struct TutorialBean {
        WordIDs txtID{};
        const eng::Sprite* img = nullptr;
        // The object the step is about; none for a step that only talks.
        eng::Ref<eng::GameObject> target;
        bool hand = false;
        bool cameraTarget = false;
        bool showButtonContinue = false;
        // Whether a building tap may open the upgrade dialog during the step.
        bool isCanShowUprade = false;
        float cameraSize = 7.0f;
        std::string sound = "pop-up-sound";
        // Seconds of game time before the step is shown.
        float delayshowHand = 1.0f;
    };

    std::vector<TutorialBean> listProduct;
    eng::Template DialogTutorial;

    // Set while the first-run tutorial runs.
    inline static bool isTutorialRunning = false;
    // Whether the current tutorial step lets a building tap open the upgrade dialog.
    inline static bool isCanShowUprade = false;
    // The building the shown step is about while it lets taps through: then only that one
    // opens, so a player who builds something else never runs ahead of the step's texts.
    inline static eng::Ref<eng::GameObject> stepTarget;

    // Whether the tutorial lets this building's tap (or a mission's way to it) open its dialog.
    static bool allowsBuilding(const eng::GameObject& building);

    // Whether the saved step index has reached the end of the steps.
    static bool isFinished(int stepCount);

protected:
    void awake() override;
    void start() override;
};
