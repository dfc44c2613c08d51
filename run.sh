#!/usr/bin/env bash
# Builds the game with its bundled data and starts it. Arguments go to the game
# (the interface language: fr, en, sp, it or ge).
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOX_BUILD_TESTS=OFF -DNOX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build build/release -j "$(nproc)"
if [ -z "${DISPLAY:-}" ]; then
  echo "No display: run the game under a virtual X server instead:" >&2
  echo "  xvfb-run -s \"-screen 0 1920x1080x24\" ./run.sh" >&2
  exit 1
fi
cd build/release/gamedata
exec ../bin/game "$@"
