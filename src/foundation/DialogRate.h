// The rate dialog: five stars; four or five send the player to the game's store page, fewer
// open a feedback panel. Either way ends the asking for good ("Rated").
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"

#include <string>

class DialogRate : public eng::Component {
public:
    static constexpr const char* kName = "DialogRate";
    static constexpr const char* kTemplatePath = "Tolvane/DialogRate";
    // Preference: 1 once the player has rated or sent feedback.
    static constexpr const char* kRatedKey = "Rated";
    // Seconds of real time the feedback panel takes to grow in.
    static constexpr float kFeedbackGrowSeconds = 0.3f;

    eng::Ref<eng::Image> star1;
    eng::Ref<eng::Image> star2;
    eng::Ref<eng::Image> star3;
    eng::Ref<eng::Image> star4;
    eng::Ref<eng::Image> star5;
    const eng::Sprite* star_Unselect = nullptr;
    const eng::Sprite* star_Selected = nullptr;
    eng::Ref<eng::GameObject> panelRate;
    eng::Ref<eng::GameObject> panelFeedback;
    eng::Ref<eng::InputField> editText;
    int starNumber = 5;

    // Sets the modal flag even when a copy is already open.
    static void Show();
    void onRatePress(int number);
    void RateIt();
    // Quick feedback: appends " - " and the text.
    void addTextToFeedback(const std::string& str);
    void SendDeveloper();
    void Close();

protected:
    void start() override;
};
