// Frame cost of the City scene while a guided moment shows: 0 none (a returning player),
// 1 the first-run tutorial with its hand on the hall, 2 the level-up dialog, 3 the tour of a
// hall level's buildings.
#include "CityScene.h"

#include "economy/DialogLevelUp.h"
#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"
#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

void BM_CityFrameGuided(benchmark::State& state)
{
    const int which = static_cast<int>(state.range(0));
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    // Step 1 points the hand at the hall and waits for the player.
    eng::Prefs::setInt(Tutorial::kPrefKey, which == 1 ? 1 : TutorialHud::kStepCount);
    host.load("City");
    host.frames(2, kFrame);
    UIControl* hud = UIControl::instane.get();
    const BuildingBean::BUnlock row(0.0f, 0, 0, {}, {{GameItem::electric, 10}, {GameItem::worker, 1}, {GameItem::iconhouse, 2}});
    if (which >= 2) {
        hud->showDialogLevelup(row, 1);
        host.frame(kFrame);
    }
    if (which == 3)
        if (eng::GameObject* levelUp = hud->gameObject()->find(DialogLevelUp::kName))
            levelUp->getComponent<DialogLevelUp>()->onClose();
    host.advance(3.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_CityFrameGuided)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
