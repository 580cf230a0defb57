#!/usr/bin/env bash
# Installs what is missing, builds, and starts the window: scripts/run.sh [tobrik's options]
# For example: scripts/run.sh --port /tmp/tobrik-robot --seed 7   (scripts/run.sh --help lists them)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja
cmake --build "$root/build"

wants_help=0
for argument in "$@"; do
  if [ "$argument" = "--help" ] || [ "$argument" = "-h" ]; then wants_help=1; fi
done

# Qt needs a display for the window (QT_QPA_PLATFORM=offscreen or the like counts as one).
if [ "$wants_help" -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
   [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<EOF
There is no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY is set.
Tobrik is built; from $root you can
  - run the window on a virtual display (xvfb-run is installed by scripts/setup.sh):
        xvfb-run -a build/bin/tobrik $*
    or, building first as this script does:
        xvfb-run -a scripts/run.sh $*
  - or use Tobrik without its window, the console:
        build/bin/tobrik-cli        (build/bin/tobrik-cli --help lists its commands)
EOF
  exit 1
fi

exec "$root/build/bin/tobrik" "$@"
