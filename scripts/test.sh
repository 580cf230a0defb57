#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   scripts/test.sh                     the normal build in build/; after its tests it is installed and
#                                       packaged, and checked as installed (scripts/test-install.sh)
#   TOBRIK_SANITIZE=1 scripts/test.sh   the same tests with AddressSanitizer and UBSan, in build-asan/
#                                       (nothing installed or packaged)
# In CI (CI set) a warning in the project's own code is an error (TOBRIK_WERROR) in both builds.
# In CI or with TOBRIK_FULL=1, the normal build and its tests are followed by:
#   - the core tests and the console scenarios built with AddressSanitizer and UBSan, in build-asan/
#     (without the window, which they do not need);
#   - each fuzz target run for TOBRIK_FUZZ_SECONDS seconds (default 20), in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=build
options=()
# In CI a warning in the project's own code fails the build.
werror=()
if [ -n "${CI:-}" ]; then
  werror=(-DTOBRIK_WERROR=ON)
  options+=("${werror[@]}")
fi
if [ "${TOBRIK_SANITIZE:-0}" = 1 ]; then
  build=build-asan
  options+=(-DTOBRIK_SANITIZE=ON)
fi

# Runs ctest in a build folder and adds its count of tests to the total printed at the end.
passed=0
run_tests() {
  local log
  log=$(mktemp)
  ctest --test-dir "$1" --output-on-failure -j "$(nproc)" | tee "$log"
  passed=$((passed + $(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)))
  rm -f "$log"
}

cmake -S . -B "$build" -G Ninja "${options[@]}"
cmake --build "$build" -j "$(nproc)"
run_tests "$build"

if [ "$build" = build ]; then
  echo "== the installed program and its Debian package (scripts/test-install.sh)"
  log=$(mktemp)
  bash scripts/test-install.sh "$build" | tee "$log"
  passed=$((passed + $(sed -n 's/^install checks: \([0-9]*\) passed, 0 failed$/\1/p' "$log")))
  rm -f "$log"
fi

if [ -n "${CI:-}" ] || [ "${TOBRIK_FULL:-0}" = 1 ]; then
  started=$SECONDS
  echo "== the core tests and console scenarios under AddressSanitizer and UBSan (build-asan/)"
  cmake -S . -B build-asan -G Ninja -DTOBRIK_SANITIZE=ON -DTOBRIK_WINDOW=OFF -DTOBRIK_BENCHMARKS=OFF "${werror[@]}"
  cmake --build build-asan -j "$(nproc)"
  run_tests build-asan
  echo "== sanitizer build and tests: $((SECONDS - started)) s"

  started=$SECONDS
  echo "== fuzzing, ${TOBRIK_FUZZ_SECONDS:-20} s per target (build-fuzz/)"
  bash scripts/fuzz.sh "${TOBRIK_FUZZ_SECONDS:-20}"
  echo "== fuzz build and runs: $((SECONDS - started)) s"
fi

echo "tests: $passed passed, 0 failed"
