#!/usr/bin/env bash
# Runs the libFuzzer targets (every tests/fuzz/<Name>Fuzz.cpp, or the names given) for the given number of
# minutes, all at once, one niced process each, then merges what each found into its corpus
# tests/fuzz/corpus/<Name> (libFuzzer -merge=1: only inputs that add coverage are kept). A dictionary
# tests/fuzz/dict/<Name>.dict is used when there is one.
#
#   scripts/fuzz.sh [minutes] [Name...]        (10 minutes by default)
#
# Builds the fuzz configuration in build/fuzz with clang first (see scripts/install-deps.sh --fuzz). The runs
# and what they left (logs, crashes, new inputs) are kept in build/fuzz/runs/<time>/; a summary per target is
# printed at the end and written to summary.txt there. Exits non-zero when a target crashed.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

minutes=${1:-10}
shift || true
if ! [[ "$minutes" =~ ^[0-9]+$ ]] || [ "$minutes" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [minutes] [Name...]" >&2
  exit 2
fi

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for src in tests/fuzz/*Fuzz.cpp; do
    base=$(basename "$src" .cpp)
    names+=("${base%Fuzz}")
  done
fi

bash scripts/install-deps.sh --fuzz
build=build/fuzz
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=true
cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNOX_LIBFUZZER=ON -DNOX_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build" -j "${NOX_FUZZ_BUILD_JOBS:-4}" --target fuzz_targets | grep -v -E '^\[ *[0-9]+%\] (Building|Linking|Built target)' || true
for name in "${names[@]}"; do
  if [ ! -x "$build/bin/fuzz_$name" ]; then
    echo "No fuzz target fuzz_$name (is there a tests/fuzz/${name}Fuzz.cpp, and did it build?)" >&2
    exit 1
  fi
done

# The targets write their inputs as files: a memory-backed folder keeps that cheap.
if [ -z "${NOX_FUZZ_KEEP_TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

# Smaller quarantine, no malloc fill and short allocation stacks: several times fewer page faults per input,
# with every error still caught.
export ASAN_OPTIONS="quarantine_size_mb=16:max_malloc_fill_size=0:malloc_context_size=5${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

runs="$root/$build/runs/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$runs"
seconds=$((minutes * 60))
echo "Fuzzing ${#names[@]} targets for $minutes minutes each, in parallel; logs in $runs"

pids=()
for name in "${names[@]}"; do
  dir="$runs/$name"
  corpus="$root/tests/fuzz/corpus/$name"
  mkdir -p "$dir/found" "$corpus"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1
           -artifact_prefix="$dir/")
  if [ -f "tests/fuzz/dict/$name.dict" ]; then
    options+=(-dict="$root/tests/fuzz/dict/$name.dict")
  fi
  # New inputs go to the first folder; the checked-in corpus is only read. Paths are absolute: a target may
  # change its working folder.
  nice -n 10 "$root/$build/bin/fuzz_$name" "${options[@]}" "$dir/found" "$corpus" > "$dir/log" 2>&1 &
  pids+=($!)
done

status=()
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then status+=(ok); else status+=(stopped); fi
done

summary="$runs/summary.txt"
printf '%-14s %10s %8s %8s %9s %12s %s\n' target runs cov ft corpus+ engine-funcs findings | tee "$summary"
crashed=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  dir="$runs/$name"
  corpus="$root/tests/fuzz/corpus/$name"
  before=$(find "$corpus" -type f | wc -l)
  nice -n 10 "$root/$build/bin/fuzz_$name" -merge=1 -rss_limit_mb=2048 "$corpus" "$dir/found" > "$dir/merge.log" 2>&1 ||
    true
  after=$(find "$corpus" -type f | wc -l)
  executed=$(grep -a -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$' | tail -1 || true)
  last=$(grep -a -E '^#[0-9]+' "$dir/log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<< "$last")
  # Functions the merged corpus reaches in the engine and game sources (not the harness).
  nice -n 10 "$root/$build/bin/fuzz_$name" -runs=0 -print_coverage=1 "$corpus" > "$dir/coverage.txt" 2>&1 || true
  funcs=$(grep -a '^COVERED_FUNC' "$dir/coverage.txt" | grep -a -c -E "$root/(NoxEngine|game)/" || true)
  findings=$(find "$dir" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \
    -o -name 'slow-unit-*' \) -printf '%f ' | sed 's/ $//')
  if [ -n "$findings" ] || [ "${status[$i]}" != ok ]; then
    crashed=1
    findings=${findings:-"stopped, see $dir/log"}
  fi
  printf '%-14s %10s %8s %8s %9s %12s %s\n' "$name" "${executed:-?}" "${cov:-?}" "${ft:-?}" "+$((after - before))" \
    "$funcs" "${findings:-none}" | tee -a "$summary"
done
exit $crashed
