#!/usr/bin/env bash
# Checks Tobrik as it is installed, from a build folder that is already built (scripts/test.sh calls
# this after the tests of build/):   scripts/test-install.sh [BUILD]     (BUILD: build by default)
#   - cmake --install into a scratch prefix: the desktop entry and the AppStream metadata validate,
#     and each manual page, English and Slovak, names every option that its program's --help lists;
#   - cpack -G DEB in the build folder, the package unpacked with dpkg-deb -x: its Depends line holds
#     the linked Qt libraries and what Qt loads at run time; then, with the build folder moved away
#     so that nothing can come from it, the unpacked tobrik-cli reads the pictures and finds the help
#     file, no longer finds the help once it is taken away, and the unpacked window starts and paints.
# The build folder always comes back (trap). Ends with "install checks: N passed, F failed", status 1
# when any check failed.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build}
away="$build-away"  # build-*/ is ignored by git
# A run that was killed outright may have left the build folder moved away.
if [ ! -d "$build" ] && [ -d "$away" ]; then mv "$away" "$build"; fi
if [ ! -f "$build/CPackConfig.cmake" ]; then
  echo "test-install: $build is not a configured build folder (run scripts/test.sh)" >&2
  exit 2
fi

scratch=$(mktemp -d)
moved=0
cleanup() {
  if [ "$moved" = 1 ] && [ -d "$away" ] && [ ! -e "$build" ]; then mv "$away" "$build"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

passed=0
failed=0
# check NAME COMMAND...: runs the command, counts it, shows its output when it fails.
check() {
  local name=$1
  shift
  if "$@" >"$scratch/output" 2>&1; then
    passed=$((passed + 1))
    echo "ok      $name"
  else
    failed=$((failed + 1))
    echo "FAILED  $name"
    sed 's/^/        /' "$scratch/output"
  fi
}

# ---- the installed tree ---------------------------------------------------------------------------
prefix="$scratch/prefix"
check "cmake --install into a scratch prefix" cmake --install "$build" --prefix "$prefix"
check "desktop entry (desktop-file-validate)" \
  desktop-file-validate "$prefix/share/applications/sk.tobrik.Tobrik.desktop"
check "AppStream metadata (appstreamcli validate)" \
  appstreamcli validate --no-net "$prefix/share/metainfo/sk.tobrik.Tobrik.metainfo.xml"

# The options of a --help text (its lines that start with an option), each in the manual page.
man_names_options() {
  local page=$1
  shift
  local text option missing=()
  text=$(zcat "$page" | sed 's/\\-/-/g')
  for option in $("$@" | grep -E '^ +-' | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$text" || missing+=("$option")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "$page does not name: ${missing[*]}"
    return 1
  fi
}
man1="$prefix/share/man/man1"
check "tobrik(1) names the options of tobrik --help" man_names_options "$man1/tobrik.1.gz" "$prefix/bin/tobrik" --help
check "tobrik-cli(1) names the options of tobrik-cli --help and --batch --help" \
  man_names_options "$man1/tobrik-cli.1.gz" \
  bash -c '"$1" --help && "$1" --batch --help' - "$prefix/bin/tobrik-cli"
check "tobrik-robot(1) names the options of tobrik-robot --help" \
  man_names_options "$man1/tobrik-robot.1.gz" "$prefix/bin/tobrik-robot" --help
# The Slovak pages, in sk/man1, name them as well.
sk_pages_name_options() {
  local sk="$prefix/share/man/sk/man1"
  man_names_options "$sk/tobrik.1.gz" "$prefix/bin/tobrik" --help &&
    man_names_options "$sk/tobrik-cli.1.gz" bash -c '"$1" --help && "$1" --batch --help' - "$prefix/bin/tobrik-cli" &&
    man_names_options "$sk/tobrik-robot.1.gz" "$prefix/bin/tobrik-robot" --help
}
check "the Slovak manual pages (sk/man1) name the same options" sk_pages_name_options

# ---- the Debian package ---------------------------------------------------------------------------
check "cpack -G DEB" cpack --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package"
package=$(find "$scratch/package" -maxdepth 1 -name 'tobrik_*.deb' | head -n 1)
root="$scratch/root"

depends_line_is_complete() {
  local depends dependency
  depends=$(dpkg-deb -f "$package" Depends)
  echo "Depends: $depends"
  for dependency in libqt6core6 libqt6gui6 libqt6widgets6 libqt6serialport6 libqt6charts6 \
    qt6-qpa-plugins fonts-liberation qt6-translations-l10n; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || { echo "missing: $dependency"; return 1; }
  done
}
check "the package's Depends line" depends_line_is_complete
check "dpkg-deb -x" dpkg-deb -x "$package" "$root"
check "the package holds the English help and the Slovak manual pages" \
  test -f "$root/usr/share/tobrik/tobrik.en.hlp" -a -f "$root/usr/share/man/sk/man1/tobrik-cli.1.gz"

# From here on the build folder is elsewhere: the unpacked programs have only their own tree.
mv "$build" "$away"
moved=1

script="$scratch/script"
printf '%s\n' 'text ObstacleAmmountEdit 20' 'click GenerateModelButton' 'click SuggestStep' \
  'click ExecuteStepButton' 'tiles ArrayModelImage' 'click Ovldanie1' >"$script"

# The maze drawn from the picture files (the start-up fails without them), 11 rows of tiles, and the help.
cli_reads_pictures_and_help() {
  local out
  out=$(cd / && "$root/usr/bin/tobrik-cli" --seed 5 "$script") || { echo "$out"; return 1; }
  echo "$out"
  [ "$(grep -cE '^[a-z.]{11}$' <<<"$out")" = 11 ] && grep -qx 'opened: help' <<<"$out"
}
check "unpacked tobrik-cli: pictures and help from usr/share/tobrik" cli_reads_pictures_and_help

cli_misses_help_without_the_file() {
  local out
  mv "$root/usr/share/tobrik/tobrik.hlp" "$scratch/tobrik.hlp"
  out=$(printf 'click Ovldanie1\n' | "$root/usr/bin/tobrik-cli" --seed 5)
  local status=$?
  mv "$scratch/tobrik.hlp" "$root/usr/share/tobrik/tobrik.hlp"
  echo "$out"
  [ "$status" = 0 ] && ! grep -q 'opened: help' <<<"$out" && grep -q '^notice: .*tobrik.hlp' <<<"$out"
}
check "unpacked tobrik-cli: no help file, a notice instead" cli_misses_help_without_the_file

# The window ends with status 1 when a picture cannot be read (after a message box, hence the timeout).
check "unpacked tobrik: the window starts and paints" \
  env QT_QPA_PLATFORM=offscreen TOBRIK_QUIT_AFTER_START=1 timeout 60 "$root/usr/bin/tobrik"

mv "$away" "$build"
moved=0

echo "install checks: $passed passed, $failed failed"
[ "$failed" = 0 ]
