// The pause dialog: while it is open the music is muted and taps on the town wait; it leads to
// the settings and the rank list, and its exit quits at once.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

#include <string>

class DialogPause : public eng::Component {
public:
    static constexpr const char* kName = "DialogPause";
    static constexpr const char* kTemplatePath = "Tolvane/DialogPause";

    // Opens the dialog under the HUD root, over everything on it; one copy at a time.
    static void Show();
    // A pause dialog is open (and not closing).
    static bool isOpen();
    // The open pause dialog is the one the player meets: no dialog opened after it (the
    // settings, the rank list, a question) lies over it and takes the taps.
    static bool isOnTop();

    void onSettingClick();
    void onResumeClick();
    // Quits without the exit question.
    void onExitClick();
    void onRankClick();
    // Closes the dialog: also the answer to the event "DialogPause_Destroy".
    void DialogPause_Destroy(eng::GameObject* obj, std::string param, int param2);

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    static DialogPause* openDialog();

    bool closing_ = false;
    // The modal flag was clear when this dialog opened: the flag is its own to clear.
    bool setTheFlag_ = false;
};
