#!/usr/bin/env bash
# Plays the story levels and survival arenas with many seeds, one play test run each, and prints a line per run:
#   scripts/play-seeds.sh [--build DIR] [--levels "1 2 ..."] [--arenas "1 UR ..."] [--heroes "1 2"]
#                         [--rough "0 1"] [--jobs N] SEED...
# Levels default to 1, arenas to none, heroes to "1 2", rough to "0 1". Runs on the small X screen, as CI does.
# A run's whole output is kept in $PLAY_SEEDS_LOGS (a temporary folder by default) under the run's name.
# At the end, per level or arena: the runs passed, the standstills and what the enemies did together, the
# enemies' jumps (moves farther in a frame than any of their states goes, as the screen shows them) by type; and per
# meeting the streets hold (a ZEV's backup, a Yuppie's resurrections, Junior with FratBoys beside him) the
# runs it happened in. Whether a meeting comes depends on the fight (a ZEV calls only when he ends a spell of
# thought below his calling strength, and a blow cuts both), so one that happened in none of the runs is
# named, and does not fail the sweep. The sweep fails when a run failed.
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
levels="1"
arenas=""
heroes="1 2"
rough="0 1"
jobs=1
seeds=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --levels) levels="$2"; shift 2 ;;
    --arenas) arenas="$2"; shift 2 ;;
    --heroes) heroes="$2"; shift 2 ;;
    --rough) rough="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    -h|--help) sed -n 2,6p "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) seeds+=("$1"); shift ;;
  esac
done
[ ${#seeds[@]} -gt 0 ] || { echo "no seed given" >&2; exit 2; }
exe="$build/bin/window_tests"
[ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 2; }
logs="${PLAY_SEEDS_LOGS:-$(mktemp -d /tmp/play-seeds.XXXXXX)}"
mkdir -p "$logs"
echo "logs in $logs"

# One run: name, then environment assignments, then the test filter.
run() {
  local name="$1" filter="$2"; shift 2
  local log="$logs/$name.log" start end status verdict
  start=$(date +%s)
  env LIBGL_ALWAYS_SOFTWARE=1 ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy NOX_XVFB_SCREEN=640x360x24 "$@" \
    "$root/tests/with-xvfb.sh" "$exe" --gtest_brief=1 "--gtest_filter=$filter" > "$log" 2>&1
  status=$?
  end=$(date +%s)
  if [ $status -eq 0 ]; then verdict=pass; else verdict=FAIL; fi
  grep -q "standstill:" "$log" && verdict="$verdict (standstill)"
  local played
  played=$(grep -m1 -E "^played|^arena " "$log" || true)
  printf '%-40s %-22s %4ss  %s\n' "$name" "$verdict" "$((end - start))" "$played"
}

jobsrun() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  run "$@" &
}

for seed in "${seeds[@]}"; do
  for r in $rough; do
    for level in $levels; do
      for h in $heroes; do
        if [ "$h" = 1 ]; then test=OneHeroWithoutZeridoPlaysTheFirstLevelThrough; else test=TwoHeroesPlayTheFirstLevelThrough; fi
        jobsrun "level$level-heroes$h-rough$r-seed$seed" "BrLevelPlayWindowTest.$test" \
          PLAY_LEVEL="$level" PLAY_SEED="$seed" PLAY_ROUGH="$r"
      done
    done
    for arena in $arenas; do
      for h in $heroes; do
        jobsrun "arena$arena-heroes$h-rough$r-seed$seed" "BrArenaPlayWindowTest.*" \
          PLAY_ARENA="$arena" PLAY_HEROES="$h" PLAY_SEED="$seed" PLAY_ROUGH="$r"
      done
    done
  done
done
wait

# Sums over the runs of each level and arena, from the lines each run reports.
for log in "$logs"/*.log; do
  [ -e "$log" ] || continue
  place=$(basename "$log" .log | cut -d- -f1)
  status=$(grep -q "^\[  PASSED  \] [1-9]" "$log" && ! grep -q "^\[  FAILED  \]" "$log" && echo 1 || echo 0)
  still=$(grep -c "standstill:" "$log")
  fights=$(grep -m1 "FratBoys entering protect" "$log" | tr -cs '0-9' ' ')
  echo "$place $status $still $fights"
done | awk '
  { runs[$1]++; passed[$1] += $2; still[$1] += $3; protect[$1] += $5; started[$1] += $6; called[$1] += $7;
    arrived[$1] += $8; back[$1] += $9 }
  END { for (p in runs)
          printf "%s: %d of %d runs passed, %d standstills, FratBoys entering protect %d, " \
                 "ZEV calls started %d, backups called %d, backup enemies arrived %d, resurrections %d\n",
                 p, passed[p], runs[p],
                 still[p], protect[p], started[p], called[p], arrived[p], back[p] }' | sort
# The jumps the enemies made as the screen shows them, per level or arena, by the enemy's type.
for log in "$logs"/*.log; do
  [ -e "$log" ] || continue
  place=$(basename "$log" .log | cut -d- -f1)
  jumps=$(grep -m1 -E "^played|^arena " "$log" | sed -n 's/.*, \([0-9]*\) jumps\( (\([^)]*\))\)\{0,1\},.*/\1|\3/p')
  [ -n "$jumps" ] && echo "$place|$jumps"
done | awk -F'|' '
  { runs[$1]++; total[$1] += $2; n = split($3, parts, ", ")
    for (i = 1; i <= n; i++) {
      split(parts[i], kv, " ")
      if (kv[1] == "farthest") { if (kv[2] + 0 > far[$1]) far[$1] = kv[2] + 0 }
      else { kinds[$1 "|" kv[1]] += kv[2]; if (!index(names[$1], " " kv[1] " ")) names[$1] = names[$1] " " kv[1] " " }
    } }
  END { for (p in runs) {
          text = ""; n = split(names[p], list, " ")
          for (i = 1; i <= n; i++) if (list[i] != "") text = text (text == "" ? "" : ", ") list[i] " " kinds[p "|" list[i]]
          printf "%s: %d jumps in %d runs%s\n", p, total[p], runs[p],
                 text == "" ? "" : " (" text ", farthest " far[p] ")" } }' | sort
cat "$logs"/*.log 2>/dev/null | sed -n 's/^ met \([^(]*\) (.*): \(happened\|never\),.*/\1|\2/p' | awk -F'|' '
  { met[$1]++; if ($2 == "happened") happened[$1]++ }
  END { for (m in met)
          printf "%s: happened in %d of %d runs that met it%s\n", m, happened[m], met[m],
                 happened[m] == 0 ? " (never in this sweep)" : "" }' | sort
failed=0
for log in "$logs"/*.log; do
  [ -e "$log" ] || continue
  grep -q "^\[  PASSED  \] [1-9]" "$log" && ! grep -q "^\[  FAILED  \]" "$log" || failed=$((failed + 1))
done
[ "$failed" -eq 0 ] || { echo "FAIL: $failed runs failed"; exit 1; }
