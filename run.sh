#!/usr/bin/env bash
# Builds the game with its bundled data and starts it. Arguments go to the game
# (the interface language: fr, en, sp, it or ge).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
# A new folder is configured without the tests and benchmarks; one configured before (a developer's, with
# them) keeps its options, and the build configures it again by itself when a CMakeLists.txt changed.
if [ ! -f build/release/CMakeCache.txt ]; then
  cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOX_BUILD_TESTS=OFF -DNOX_BUILD_BENCHMARKS=OFF > /dev/null
fi
echo "Building the game and its data in build/release (the first build takes a few minutes)..."
# Only the game and its data; make's progress lines are left out; compiler errors and warnings, and what
# the tools report, still show.
cmake --build build/release -j "$(nproc)" --target game gamedata 2>&1 | { grep -v -E '^\[ *[0-9]+%\] ' || true; }
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: run the game under a virtual X server instead:" >&2
  echo "  xvfb-run -s \"-screen 0 1920x1080x24 -noreset\" ./run.sh" >&2
  exit 1
fi
cd build/release/gamedata
exec ../bin/game "$@"
