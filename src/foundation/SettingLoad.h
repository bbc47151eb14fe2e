// The player's settings; here only the flag marking that a modal dialog is open.
#pragma once

class SettingLoad {
public:
    // Set while a modal dialog is open: the back key and taps on buildings and balloons wait.
    inline static bool isShowingDialogConfirm = false;
};
