// The preferences of a player who has already been through the first-run tutorial, for tests
// that play the town without it; and the level-up moment after a hall upgrade, passed by taps.
#pragma once

#include "economy/DialogLevelUp.h"
#include "economy/DialogTuorNew.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"

#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Scene.h"
#include "platform/headless/TapHelper.h"
#include "platform/headless/TestHost.h"

#include <string>

namespace apptest {

inline void markTutorialSeen() { eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount); }

// Closes the level-up dialog a finished hall opened, waits out the tour of the new level's
// buildings and puts off the rating it may offer.
inline void passLevelUp(eng::TestHost& host)
{
    host.advance(0.5);
    if (eng::GameObject* close = host.scene().find(std::string("HUD/") + DialogLevelUp::kName + "/Panel/ButtonClose"))
        eng::TapHelper::tap(host, *close);
    host.advance(0.5);
    for (int i = 0; i < 120 && host.scene().find(std::string("HUD/") + DialogTuorNew::kName); ++i) host.advance(0.5, 0.25);
    if (eng::GameObject* rate = host.scene().find("HUD/DialogRate/Frame/Panel/ButtonClose")) eng::TapHelper::tap(host, *rate);
    host.advance(1.0);
}

} // namespace apptest
