// The first-run tutorial; here only the flags others read while it runs.
#pragma once

class Tutorial {
public:
    // Set while the first-run tutorial runs.
    inline static bool isTutorialRunning = false;
    // Whether the current tutorial step lets a building tap open the upgrade dialog.
    inline static bool isCanShowUprade = false;
};
