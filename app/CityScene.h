// Builds the City scene: the town, its buildings and the HUD.
#pragma once

namespace eng {
class Scene;
}

void buildCityScene(eng::Scene& scene);
// Registers the City scene and the templates the game loads by path.
void registerGameContent();
