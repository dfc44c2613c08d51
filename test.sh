#!/usr/bin/env bash
# Builds and runs every test twice: in the normal configuration, and with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run).
# NOX_CTEST_ARGS="-L unit" (or window, sound) runs one kind only.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/install-deps.sh
jobs=$(nproc)
# Cache hits across clones of the repository in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

run_config() {
  local dir=$1; shift
  cmake -S . -B "$dir" "$@" > /dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" ${NOX_CTEST_ARGS:-})
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
run_config build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_config build/asan -DCMAKE_BUILD_TYPE=Debug -DNOX_SANITIZE=ON -DNOX_BUILD_BENCHMARKS=OFF
