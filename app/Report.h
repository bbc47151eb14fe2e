// The end-of-run report: the player's state and the scene's live counts as a JSON document.
#pragma once

#include <string>

namespace eng {
class Scene;
}

std::string buildReport(const eng::Scene* scene);
bool writeReport(const std::string& path, const eng::Scene* scene);
