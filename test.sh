#!/usr/bin/env bash
# Builds and runs every test twice: in the normal configuration (GCC), and with AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run), built with clang. Prints each stage's wall time as it
# ends and all of them at the end, so a slow run says where its time went.
# NOX_CTEST_ARGS="-R Name" narrows every test stage; NOX_TEST_GROUPS="unit window" runs some groups only
# (bench: each benchmark once at its smallest size, in the normal configuration, which alone builds them);
# NOX_TEST_CONFIGS="release" builds and tests one configuration only.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
groups=${NOX_TEST_GROUPS:-unit sound window bench}
configs=${NOX_TEST_CONFIGS:-release asan}
# Cache hits across clones of the repository in other folders.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true

times=()
started=$SECONDS
passed=0
failed=0
summary() {
  local rc=$?
  echo
  echo "== stage times ($jobs cores)"
  local line
  for line in "${times[@]}"; do echo "   $line"; done
  echo "   total: $((SECONDS - started)) s"
  echo "tests: $passed passed, $failed failed"
  return $rc
}
trap summary EXIT

# stage NAME COMMAND...: runs the command and notes its wall time.
stage() {
  local name=$1; shift
  local t0=$SECONDS
  echo "== $name"
  "$@"
  times+=("$(printf '%-28s %5d s   (load %s)' "$name" $((SECONDS - t0)) "$(cut -d' ' -f1-3 /proc/loadavg)")")
}

echo "== $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(ccache --version 2>/dev/null | head -1 || echo 'no ccache')"
stage "install dependencies" bash scripts/install-deps.sh --clang

run_config() {
  local config=$1 dir=build/$1; shift
  stage "$config: configure" cmake -S . -B "$dir" "$@" > /dev/null
  stage "$config: build" cmake --build "$dir" -j "$jobs"
  local group
  for group in $groups; do
    # shellcheck disable=SC2086
    stage "$config: $group tests" run_tests "$dir" -L "^$group\$" ${NOX_CTEST_ARGS:-}
  done
}

# run_tests DIR CTEST-ARGS...: runs CTest there and adds its counts to the totals.
run_tests() {
  local dir=$1; shift
  local log rc=0
  log=$(mktemp)
  (cd "$dir" && ctest --output-on-failure --no-tests=ignore -j "$jobs" "$@") 2>&1 | tee "$log" || rc=$?
  local line
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1 || true)
  rm -f "$log"
  if [[ $line =~ ([0-9]+)\ tests?\ failed\ out\ of\ ([0-9]+) ]]; then
    failed=$((failed + BASH_REMATCH[1]))
    passed=$((passed + BASH_REMATCH[2] - BASH_REMATCH[1]))
  fi
  return $rc
}

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for config in $configs; do
  case $config in
    # The tests are asked for: a folder that ./run.sh configured first has them off.
    release) run_config release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOX_BUILD_TESTS=ON -DNOX_BUILD_BENCHMARKS=ON ;;
    # Built with clang: GCC takes code that clang refuses, and the fuzz configuration is built with clang.
    asan) run_config asan -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DNOX_SANITIZE=ON \
            -DNOX_BUILD_TESTS=ON -DNOX_BUILD_BENCHMARKS=OFF ;;
    *) echo "unknown configuration: $config" >&2; exit 2 ;;
  esac
done
