// The whole town at its highest levels: every site saved at the last level of its price table,
// with stocks enough for every production cycle, as the City benchmarks and the town save tool
// start it.
#pragma once

namespace eng {
class TestHost;
}

namespace benchtown {

// Stocks given to every resource a cycle can take.
constexpr int kPlenty = 1000000000;

// Loads the City on the host (tutorial seen), saves every site at its top level and the stocks,
// and quits and ends that engine, so the next start (a restart of the host, or the program on
// the same data folder) plays the full town. Returns the number of sites.
int saveTownAtTop(eng::TestHost& host);

} // namespace benchtown
