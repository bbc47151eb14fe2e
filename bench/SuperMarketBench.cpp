// Frames of the City scene headless with the supermarket's orders dialog created and hidden,
// and open with its two orders, one of them running: the per-frame steps the orders add.
#include "CityScene.h"

#include "economy/DialogSuperMarket.h"
#include "economy/DialogSuperMarket_Item.h"
#include "economy/PlayerManager.h"

#include "platform/DateTime.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Presentation.h"
#include "platform/SaveFile.h"
#include "platform/Scene.h"
#include "platform/headless/TestHost.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The saves go in before the City loads, so the scene starts from them: CityHall at 4, SuperMarket
// at 1, and both slots with id 0 and a product number of 40. Both arguments go through Show, so
// they differ just by the later Hide.
void BM_CityFrameWithOrders(benchmark::State& state)
{
    eng::Log::setStderr(false);
    eng::Localization::current().load(HALLSTEAD_DATA_DIR "/lang");
    registerGameContent();
    eng::TestHost host;
    eng::PresentationOptions options;
    options.headless = true;
    eng::Presentation::install(host.engine(), options);
    eng::SaveFile::save("CityHall", 4);
    eng::SaveFile::save("SuperMarket", 1);
    const std::string slot1 = DialogSuperMarket::kSlots[0];
    const std::string slot2 = DialogSuperMarket::kSlots[1];
    for (const std::string& slot : {slot1, slot2}) {
        eng::SaveFile::save(DialogSuperMarket_Item::idKey(slot), 0);
        eng::SaveFile::save(DialogSuperMarket_Item::productNumberKey(slot), 40);
    }
    // A time is saved for slot1 alone, which makes it the running order. It lies an hour ahead,
    // far past the roughly 3 simulated seconds that pass before the measuring starts.
    eng::SaveFile::save(DialogSuperMarket_Item::timeKey(slot1), eng::DateTime::now().addHours(1.0));
    eng::SaveFile::save(DialogSuperMarket::kTimeNewComingKey, eng::DateTime::now().addHours(1.0));
    host.load("City");
    host.frames(2, kFrame);
    BuildingBean* market = host.scene().find("City/Buildings/4/SuperMarket")->getComponent<BuildingBean>();
    DialogSuperMarket::Show(*market);
    host.advance(2.0, kFrame);
    // 0: created once, then hidden; 1: open.
    if (state.range(0) == 0) DialogSuperMarket::Hide();
    // Run for both arguments, so that hiding the dialog has a second to settle before frames are
    // timed.
    host.advance(1.0, kFrame);
    for (auto _ : state) host.frame(kFrame);
    // One iteration is one frame and kIsRate divides by the measured time: 100000 iterations in 2
    // s show as 50000 fps.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CityFrameWithOrders)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace
