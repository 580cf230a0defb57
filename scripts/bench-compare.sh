#!/usr/bin/env bash
# Compares the benchmarks of the working tree with those of an earlier commit, on this machine, in
# one run: prints for each benchmark the median time of both and the ratio current / base.
#   scripts/bench-compare.sh BASE [FILTER]
# BASE is any commit (hash, branch, tag); FILTER is a --benchmark_filter regular expression (default:
# every benchmark).
# - The current benchmarks are built in build/ (TOBRIK_BUILD names another folder), only the target
#   tobrik_benchmarks and what it needs, the pictures included; build/ is configured first if it
#   has never been.
# - BASE is checked out as a detached git worktree in build-bench-base/worktree (TOBRIK_BENCH_BASE
#   names another folder) and built in build-bench-base/build with the same build type, without the
#   tests and the window, again only tobrik_benchmarks. The folder is ignored by git and kept, so a
#   second comparison with the same BASE builds nothing. The working tree, its index and its branch
#   are never touched.
# - The two programs take turns: ROUNDS rounds (default 5), each running every selected benchmark
#   once in the base and once in the current build, in turn first, each for at least MIN_TIME seconds
#   (default 0.5). The medians are taken over the rounds, so that a busy moment of the machine weighs on both
#   sides alike.
# - TIME=cpu (the default) compares the CPU time of the benchmark's thread, which other programs on a
#   shared machine disturb much less than the wall clock; TIME=real compares the wall clock.
# - STAT=median (the default) compares the medians over the rounds; STAT=best the best (least) time
#   of each side, which a loaded machine disturbs least of all.
#   ROUNDS=9 MIN_TIME=1 scripts/bench-compare.sh d2ff5be 'WithPictures|DrawRobotMap'
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: scripts/bench-compare.sh BASE [FILTER]" >&2
  exit 2
fi
base_rev=$(git rev-parse --verify --quiet "$1^{commit}") || { echo "error: $1 is not a commit" >&2; exit 2; }
filter=${2:-.}
rounds=${ROUNDS:-5}
min_time=${MIN_TIME:-0.5}
jobs=${JOBS:-2}
stat=${STAT:-median}
case $stat in
  median | best) ;;
  *) echo "error: STAT is median or best" >&2; exit 2 ;;
esac
case ${TIME:-cpu} in
  cpu) time_field=cpu_time ;;
  real) time_field=real_time ;;
  *) echo "error: TIME is cpu or real" >&2; exit 2 ;;
esac
current=${TOBRIK_BUILD:-build}
base_dir=${TOBRIK_BENCH_BASE:-build-bench-base}
worktree=$base_dir/worktree
base_build=$base_dir/build

# The current build: configured like scripts/test.sh does when it does not exist yet.
if [ ! -f "$current/CMakeCache.txt" ]; then
  cmake -S . -B "$current" -G Ninja
fi
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$current/CMakeCache.txt")
build_type=${build_type:-RelWithDebInfo}
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$current/CMakeCache.txt")
echo "== current: $(git rev-parse --short HEAD)$(git diff --quiet HEAD -- . 2>/dev/null || echo ' with changes'), $current ($build_type)"
cmake --build "$current" -j "$jobs" --target tobrik_benchmarks

# The base: a detached worktree moved to BASE only when it is elsewhere.
echo "== base: $(git rev-parse --short "$base_rev"), $base_build ($build_type)"
mkdir -p "$base_dir"
if [ ! -e "$worktree/.git" ]; then
  git worktree prune
  git worktree add --detach "$worktree" "$base_rev" >/dev/null
elif [ "$(git -C "$worktree" rev-parse HEAD)" != "$base_rev" ]; then
  git -C "$worktree" checkout --quiet --detach "$base_rev"
fi
cmake -S "$worktree" -B "$base_build" -G "${generator:-Ninja}" -DCMAKE_BUILD_TYPE="$build_type" \
  -DTOBRIK_TESTS=OFF -DTOBRIK_WINDOW=OFF -DTOBRIK_BENCHMARKS=ON >/dev/null
cmake --build "$base_build" -j "$jobs" --target tobrik_benchmarks

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
for ((round = 1; round <= rounds; ++round)); do
  echo "== round $round of $rounds"
  # Odd rounds start with the base, even ones with the current build: neither always runs second.
  sides="base current"
  ((round % 2)) || sides="current base"
  for side in $sides; do
    if [ "$side" = base ]; then bin=$base_build/bin; else bin=$current/bin; fi
    "$bin/tobrik_benchmarks" --benchmark_filter="$filter" --benchmark_min_time="$min_time" \
      --benchmark_format=json --benchmark_out_format=json --benchmark_out="$results/$side-$round.json" \
      >/dev/null
  done
done

python3 - "$results" "$rounds" "$time_field" "$stat" <<'EOF'
import json, statistics, sys

folder, rounds, field, stat = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
pick = statistics.median if stat == "median" else min
scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}
times = {"base": {}, "current": {}}
order = []
for side in times:
    for r in range(1, rounds + 1):
        with open(f"{folder}/{side}-{r}.json") as f:
            for b in json.load(f)["benchmarks"]:
                if b.get("run_type", "iteration") != "iteration":
                    continue
                name = b["name"]
                if name not in order:
                    order.append(name)
                times[side].setdefault(name, []).append(b[field] * scale[b["time_unit"]])

def show(ns):
    if ns is None:
        return "-"
    for unit, factor in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= factor:
            return f"{ns / factor:.3g} {unit}"
    return f"{ns:.3g} ns"

rows = []
for name in order:
    base = pick(times["base"][name]) if name in times["base"] else None
    current = pick(times["current"][name]) if name in times["current"] else None
    ratio = f"{current / base:.2f}" if base and current else "-"
    rows.append((name, show(base), show(current), ratio))
header = ("benchmark", f"base ({stat})", f"current ({stat})", "current / base")
widths = [max(len(row[i]) for row in rows + [header]) for i in range(4)]
print(f"{field.replace('_', ' ')}, {'medians' if stat == 'median' else 'best'} of {rounds} interleaved rounds")
for row in [header] + rows:
    print(row[0].ljust(widths[0]), *(cell.rjust(w) for cell, w in zip(row[1:], widths[1:])), sep="  ")
EOF
