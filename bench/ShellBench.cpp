// Frame cost of the City scene with the app shell's dialogs open (the language picker, the
// map list, the more-apps list and the rate dialog, each with its layout switcher) against
// the same scene without them.
#include "CityScene.h"

#include "economy/Tutorial.h"
#include "economy/TutorialHud.h"
#include "foundation/DialogApps2.h"
#include "foundation/DialogMap.h"
#include "foundation/DialogRate.h"
#include "foundation/ShellDialogs.h"
#include "foundation/UIControl.h"

#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Presentation.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// which: a bit per dialog open, 1 the language picker, 2 the map, 4 the more-apps list, 8 the rate dialog.
void runCity(benchmark::State& state, int which)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    eng::Prefs::setInt(Tutorial::kPrefKey, TutorialHud::kStepCount);
    host.load("City");
    host.frames(2, kFrame);
    UIControl* hud = UIControl::instane.get();
    if (which & 1)
        host.scene().instantiate(eng::Resources::loadTemplate(std::string(ShellDialogs::kLanguageTemplate)),
                                 hud->gameObject());
    if (which & 2) DialogMap::ShowDialog();
    if (which & 4) DialogApps2::show();
    if (which & 8) DialogRate::Show();
    host.advance(1.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_CityFrameShellDialogsClosed(benchmark::State& state) { runCity(state, 0); }
void BM_CityFrameShellDialogsOpen(benchmark::State& state) { runCity(state, static_cast<int>(state.range(0))); }

BENCHMARK(BM_CityFrameShellDialogsClosed)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CityFrameShellDialogsOpen)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
