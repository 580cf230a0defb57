#!/usr/bin/env bash
# The core tests, the console scenarios, the batch comparison (tobrik-cli --batch) and the window of
# the comparison ("Porovnanie metód") built with ThreadSanitizer in build-tsan/ and run; any data race
# fails the run. Not part of CI (the build takes a few minutes on two cores); run it after a change to
# the comparison's threads:
#   scripts/tsan.sh
# tests/tsan-suppressions.txt leaves out the allocations made inside Qt's own, uninstrumented
# libraries, which ThreadSanitizer cannot see synchronised.
set -euo pipefail
cd "$(dirname "$0")/.."

targets=(tobrik_core_tests tobrik-cli)
window=OFF
if [ "${TOBRIK_TSAN_WINDOW:-1}" = 1 ]; then
  window=ON
  targets+=(window_compare_tests)
fi
cmake -S . -B build-tsan -G Ninja -DTOBRIK_TSAN=ON -DTOBRIK_WINDOW=$window -DTOBRIK_BENCHMARKS=OFF
cmake --build build-tsan -j "$(nproc)" --target "${targets[@]}"

export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 suppressions=$PWD/tests/tsan-suppressions.txt"
# Every test that these targets serve; the other window tests are not built here.
ctest --test-dir build-tsan --output-on-failure -j "$(nproc)" -E '^window_(main|adapter|robot)'
