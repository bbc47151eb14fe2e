// The preferences of a player who has already been through the first-run tutorial, for tests
// that play the town without it.
#pragma once

#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"

#include "platform/Prefs.h"

namespace apptest {

inline void markTutorialSeen() { eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount); }

} // namespace apptest
