#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the game. Extra arguments go to the program,
# e.g. bash tools/play.sh --headless --seconds 60
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build-play -G Ninja -DCMAKE_BUILD_TYPE=Release -DHALLSTEAD_TESTS=OFF -DHALLSTEAD_BENCH=OFF
cmake --build build-play -j "$(nproc)" --target hallstead
exec ./build-play/hallstead "$@"
