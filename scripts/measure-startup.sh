#!/usr/bin/env bash
# Measures how long the window takes to start and how much memory it takes at its peak, against an
# empty Qt Widgets window of the same size on the same machine in the same run, and prints the ratio.
#   scripts/measure-startup.sh [--offscreen] [RUNS]
# Start-up time: from launch until the program has shown its window, painted it once and ended
# (TOBRIK_QUIT_AFTER_START=1 makes both programs end right after that first paint); the median of RUNS
# runs (default 10), the two programs taking turns. Peak memory: the maximum resident set size that
# /usr/bin/time -v reports, median as well. The programs run on a virtual X display (xvfb-run), or on
# Qt's offscreen platform with --offscreen.
# Needs the normal build: build/bin/tobrik and build/bin/tobrik_empty_window (TOBRIK_BUILD names
# another build folder).
#
# Beside it, the figure the window is held to: the CPU time (user + system) from the start to the
# first paint against the bare Qt form of the same size with about 60 widgets in ../shared/perf
# (anchor_form, built here into build-anchor/), the best of RUNS runs of each taken in turns after two
# warm-up runs each, with the robot's port remembered as "Bez robota" (a scratch settings folder), and
# the peak memory of both. TOBRIK_ANCHOR names another folder of the anchor's sources; without one
# this part is left out.
set -euo pipefail
cd "$(dirname "$0")/.."

platform=xcb
if [ "${1:-}" = --offscreen ]; then
  platform=offscreen
  shift
fi
runs=${1:-10}
bin=${TOBRIK_BUILD:-build}/bin
for program in tobrik tobrik_empty_window; do
  [ -x "$bin/$program" ] || { echo "error: $bin/$program is missing; build first (scripts/test.sh)" >&2; exit 2; }
done

# On the virtual display, the whole measurement runs inside one X server.
if [ "$platform" = xcb ] && [ -z "${TOBRIK_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "error: xvfb-run is missing (apt-get install xvfb xauth)" >&2; exit 2; }
  TOBRIK_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$runs"
fi
[ "$platform" = offscreen ] && export QT_QPA_PLATFORM=offscreen

export TOBRIK_QUIT_AFTER_START=1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Every program reads its settings from here: the robot's port remembered as "Bez robota", so that no
# notice about a port delays the first paint.
export XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_CONFIG_HOME/Tobrik"
printf '[Robot]\nPort=\n' >"$XDG_CONFIG_HOME/Tobrik/Tobrik.conf"

# One run of a program with its arguments: prints "milliseconds kilobytes"; fails when the program
# does not end by itself.
measure() {
  local program=$1 report=$scratch/time.txt start end
  shift
  start=$(date +%s%N)
  if ! timeout 30 /usr/bin/time -v -o "$report" "$bin/$program" "$@" >/dev/null 2>"$scratch/err.txt" </dev/null; then
    echo "error: $program did not end by itself after showing its window (TOBRIK_QUIT_AFTER_START=1)" >&2
    cat "$scratch/err.txt" >&2
    return 1
  fi
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) $(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

measure tobrik --seed 1 >/dev/null  # warms the file cache and the font cache
measure tobrik_empty_window >/dev/null
: >"$scratch/tobrik" && : >"$scratch/empty"
for _ in $(seq "$runs"); do
  measure tobrik --seed 1 >>"$scratch/tobrik"
  measure tobrik_empty_window >>"$scratch/empty"
done

t_ms=$(cut -d' ' -f1 "$scratch/tobrik" | median)
t_kb=$(cut -d' ' -f2 "$scratch/tobrik" | median)
e_ms=$(cut -d' ' -f1 "$scratch/empty" | median)
e_kb=$(cut -d' ' -f2 "$scratch/empty" | median)
echo "platform $platform, $runs runs each, medians"
printf '%-22s %10s %14s\n' "" "start-up" "peak memory"
printf '%-22s %7s ms %11s kB\n' "tobrik" "$t_ms" "$t_kb" "empty Qt window" "$e_ms" "$e_kb"
awk -v a="$t_ms" -v b="$e_ms" -v c="$t_kb" -v d="$e_kb" \
  'BEGIN { printf "%-22s %9.2fx %13.2fx\n", "ratio", a / b, c / d }'

# ---- CPU time against the bare Qt form ----------------------------------------------------------------
anchor_source=${TOBRIK_ANCHOR:-../shared/perf}
if [ ! -f "$anchor_source/anchor.cpp" ]; then
  echo "(no $anchor_source/anchor.cpp: the CPU time against the bare Qt form is left out)"
  exit 0
fi
cmake -S "$anchor_source" -B build-anchor -G Ninja >/dev/null
cmake --build build-anchor --target anchor_form >/dev/null
anchor=$PWD/build-anchor/anchor_form

# The CPU time (user + system, milliseconds) of one run of a program, from the shell's own account
# of its finished children.
cpu_ms() {
  ( "$@" >/dev/null 2>&1 </dev/null; times ) | tail -1 | awk '{
    split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%.1f\n", (u[1] * 60 + u[2] + s[1] * 60 + s[2]) * 1000 }'
}
peak_kb() { /usr/bin/time -f %M -o "$scratch/peak.txt" "$@" >/dev/null 2>&1 </dev/null; tail -1 "$scratch/peak.txt"; }

for _ in 1 2; do cpu_ms "$bin/tobrik" --seed 1 >/dev/null; cpu_ms "$anchor" >/dev/null; done
: >"$scratch/tobrik-cpu" && : >"$scratch/anchor-cpu"
for _ in $(seq "$runs"); do
  cpu_ms "$bin/tobrik" --seed 1 >>"$scratch/tobrik-cpu"
  cpu_ms "$anchor" >>"$scratch/anchor-cpu"
done
t_cpu=$(sort -n "$scratch/tobrik-cpu" | head -1)
a_cpu=$(sort -n "$scratch/anchor-cpu" | head -1)
t_peak=$(peak_kb "$bin/tobrik" --seed 1)
a_peak=$(peak_kb "$anchor")
echo
echo "CPU time to the first paint, best of $runs runs each in turns; \"Bez robota\""
printf '%-22s %10s %14s\n' "" "CPU time" "peak memory"
printf '%-22s %7s ms %11s kB\n' "tobrik" "$t_cpu" "$t_peak" "bare Qt form" "$a_cpu" "$a_peak"
awk -v a="$t_cpu" -v b="$a_cpu" -v c="$t_peak" -v d="$a_peak" \
  'BEGIN { printf "%-22s %9.2fx %13.2fx\n", "ratio", a / b, c / d }'
