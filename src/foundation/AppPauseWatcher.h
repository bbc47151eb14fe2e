// Pauses the town the way a desktop game does: the pause dialog opens when the window loses
// the focus or comes back from being minimised while the town is played, and the P or Pause
// key opens it (and closes it again while no dialog opened from it lies over it); the back key
// closes it too while it is on top.
#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

class AppPauseWatcher : public eng::Component {
public:
    // The player is in the town itself: no modal dialog, no offline earnings on show, no
    // first-run tutorial, no pause dialog already.
    static bool isPlaying();

protected:
    void update() override;
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override;

private:
    // A frame after the return, when the resume's own dialogs (offline earnings) have shown.
    eng::Routine openAfterReturn();
    // A frame after the back key went down, when no other handler can take it any more.
    eng::Routine resumeAfterBackKey();

    bool wasAway_ = false;
};
