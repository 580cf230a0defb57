#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each for SECONDS seconds (default 30).
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: maze_file genotype_file replies console run_file
# The corpus each target grows is kept in build-fuzz/corpus/TARGET (seeded from fuzz/corpus/TARGET);
# a crashing input is written to build-fuzz/artifacts/TARGET/ and the script ends with status 1.
# TOBRIK_FUZZ_BUILD names another build folder; TOBRIK_FUZZ_JOBS the build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(maze_file genotype_file replies console run_file)
build=${TOBRIK_FUZZ_BUILD:-build-fuzz}

bash scripts/setup.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBRIK_FUZZ=ON \
  -DTOBRIK_WINDOW=OFF -DTOBRIK_TESTS=OFF -DTOBRIK_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "${TOBRIK_FUZZ_JOBS:-$(nproc)}" --target "${targets[@]/#/fuzz_}"

build=$(cd "$build" && pwd)
# Files the targets write while they run (a scratch maze or genotype file, the console's exports).
export TMPDIR="$build/tmp"
mkdir -p "$TMPDIR"

status=0
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  artifacts="$build/artifacts/$target"
  mkdir -p "$corpus" "$artifacts"
  dictionary=()
  [ -f "fuzz/$target.dict" ] && dictionary=(-dict="fuzz/$target.dict")
  # The maze and genotype readers stop at 8192 bytes of a file; their inputs reach past that bound.
  length=()
  case $target in maze_file | genotype_file) length=(-max_len=20000) ;; esac
  echo "== fuzz_$target for ${seconds} s"
  # -timeout: one input that takes longer than this is a finding (a hang); -rss_limit_mb: so is
  # memory beyond this. The seed corpus is read, the grown corpus is written to $corpus.
  if ! "$build/bin/fuzz_$target" "$corpus" "fuzz/corpus/$target" "${dictionary[@]}" "${length[@]}" -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artifacts/" \
      2>"$build/fuzz_$target.log"; then
    status=1
    echo "fuzz_$target found a problem; the input is in $artifacts/:" >&2
    tail -n 40 "$build/fuzz_$target.log" >&2
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|^#[0-9]+.*DONE' "$build/fuzz_$target.log" || true
done
exit $status
