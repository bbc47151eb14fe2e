/*
 * Plays the City just long enough to rewrite its save: site levels go straight into SaveFile,
 * while the stocks go through PlayerManager's statics and reach the save on quit. Both steps need
 * the loaded scene.
 */
#include "TownAtTop.h"

#include "economy/BuildingBean.h"
#include "economy/PlayerManager.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"

#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

namespace benchtown {

int saveTownAtTop(eng::TestHost& host)
{
    eng::Presentation::install(host.engine(), {});
    eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount);
    // On a failed load this returns 0 with no site saved and the host neither quit nor shut down.
    if (!host.load("City")) return 0;
    host.frames(2);
    int sites = 0;
    for (BuildingBean* bean : host.scene().findObjectsOfType<BuildingBean>(true)) {
        // The price count is the top level: 52 prices save level 52.
        eng::SaveFile::save<int>(bean->idBuilding, static_cast<int>(bean->listUpgrade.size()));
        ++sites;
    }
    // Stocks are written from the player's values when the game quits.
    for (int* stock : {&PlayerManager::coin, &PlayerManager::food, &PlayerManager::wood, &PlayerManager::woodboard,
                       &PlayerManager::stone, &PlayerManager::gold, &PlayerManager::bolt, &PlayerManager::oil})
        *stock = kPlenty;
    host.quit();
    host.shutdown();
    return sites;
}

} // namespace benchtown
