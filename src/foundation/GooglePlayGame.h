// The sign-in and leaderboard front end: there is no such service on this platform, so every
// operation does nothing and the player is never signed in.
#pragma once

#include "platform/Component.h"

#include <string>

class GooglePlayGame : public eng::Component {
public:
    bool AuthenticatAtStart = true;

    static void AuthenticatePlayGame() {}
    static void ShowRanking() {}
    static void ShowRanking(const std::string& /*id*/) {}
    static void ReportScore(const std::string& /*id*/, long long /*score*/) {}
    static void ShowAchievementsUI() {}
    static void AchievementsUnlock(const std::string& /*id*/) {}
    static void AchievementsIncrement(const std::string& /*id*/, int /*step*/) {}
    static bool isAuthenticated() { return false; }
};
