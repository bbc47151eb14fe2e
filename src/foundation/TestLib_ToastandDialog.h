// The developer test panel: each button opens one toast, dialog or effect of the UI kit with
// sample texts, and the panel is the way into the apps dialog, the sheep farm and the race.
#pragma once

#include "platform/Component.h"

#include <functional>

namespace eng {
class GameObject;
}

class TestLib_ToastandDialog : public eng::Component {
public:
    // Toasts shown so far by the panel's three toast buttons.
    int count = 0;
    // Replaces the rate dialog the panel opens (tests count the calls).
    inline static std::function<void()> showDialogRate;

    void onShowToast();
    void onShowToast2();
    void onShowToastTwoRow();
    void onShowAleart();
    void onShowDialogConfirm();
    void onShowDialogConfirmIcon();
    void onShowDialogConfirmBig() {}
    void onShowDialogRate();
    void onShowDialogExit() {}
    void onShowTextCrit(eng::GameObject* go);
    void onRanking();
    void onMessageFace(eng::GameObject* go);
    void onCoinDrop();
    void onConfettiDrop();
    void onShowDialogApps();
    void onShowDialogFarm();
    void onRace();
};
