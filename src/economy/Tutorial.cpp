#include "economy/Tutorial.h"

// With no tutorial to run the flags end false and true.
void Tutorial::awake() {
    isTutorialRunning = false;
    isCanShowUprade = true;
}

void Tutorial::start() {
    isTutorialRunning = false;
    isCanShowUprade = true;
}
