/*
 * Decides from the saved step index whether the first-run tutorial runs, and limits building taps
 * meanwhile. awake sets the running flag that start reads; start then either destroys this object
 * or opens the dialog with the steps.
 */
#include "economy/Tutorial.h"

#include "economy/DialogTutorial.h"
#include "economy/PlayerManager.h"
#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"

#include <algorithm>

// A step saved past the last (or below the first) is damaged; it reads as the nearer end.
bool Tutorial::isFinished(int stepCount) { return eng::Prefs::getInt(kPrefKey, 0, 0, std::max(stepCount, 0)) >= stepCount; }

bool Tutorial::allowsBuilding(const eng::GameObject& building)
{
    if (!isCanShowUprade) return false;
    if (!isTutorialRunning) return true;
    const eng::GameObject* only = stepTarget.get();
    // With no target set, every building passes.
    return !only || only == &building;
}

void Tutorial::awake()
{
    // An empty list counts as finished, since index 0 already reaches 0 steps, so the steps must
    // be filled in before this runs.
    if (!isFinished(static_cast<int>(listProduct.size()))) {
        PlayerManager::activeItemMisson = true;
        isTutorialRunning = true;
    } else {
        isTutorialRunning = false;
    }
}

void Tutorial::start()
{
    if (!isTutorialRunning) {
        isCanShowUprade = true;
        scene().destroy(gameObject());
        return;
    }
    isCanShowUprade = false;
    UIControl* hud = UIControl::instane.get();
    if (!hud || !DialogTutorial) return;
    eng::GameObject* go = scene().instantiate(DialogTutorial, hud->gameObject());
    if (auto* dialog = go ? go->getComponent<::DialogTutorial>() : nullptr) dialog->setup(listProduct);
}
