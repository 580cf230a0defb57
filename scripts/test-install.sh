#!/usr/bin/env bash
# Checks Tobrik as it is installed, from a build folder that is already built (scripts/test.sh calls
# this after the tests of build/):   scripts/test-install.sh [BUILD]     (BUILD: build by default)
#   - cmake --install into a scratch prefix: the desktop entry and the AppStream metadata validate,
#     and each manual page, English and Slovak, names every option that its program's --help lists;
#   - the file types: the MIME file builds a MIME database, the desktop entry and the metadata name
#     its types, a run, a maze and a genotype saved by tobrik-cli are known by their types (gio), and
#     opening each (a double-click) runs "tobrik FILE";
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

# ---- the file types -------------------------------------------------------------------------------
# As Debian's triggers do on an installed system: the MIME file is built into a MIME database
# (update-mime-database, beside a copy of the common types it refines: application/json, text/plain)
# and the desktop entry into the applications' index (update-desktop-database); GIO, which file
# managers use, then looks at those alone.
mime_file="$prefix/share/mime/packages/sk.tobrik.Tobrik.xml"
data="$scratch/data"
mime_types=(application/x-tobrik-run application/x-tobrik-maze application/x-tobrik-genotype)
# gio with nothing of this machine's own: only the scratch database, entries and stand-in program.
scratch_gio() {
  env PATH="$scratch/path:$PATH" XDG_DATA_DIRS="$data" XDG_DATA_HOME="$scratch/home/data" \
    XDG_CONFIG_HOME="$scratch/home/config" XDG_CONFIG_DIRS="$scratch/home/config" gio "$@"
}

# update-mime-database reports a broken file on standard error, yet ends with status 0.
mime_file_builds_a_database() {
  xmllint --noout "$mime_file" || return 1
  mkdir -p "$data/mime/packages"
  cp /usr/share/mime/packages/freedesktop.org.xml "$mime_file" "$data/mime/packages/"
  local errors type
  errors=$(XDG_DATA_DIRS="$data" update-mime-database "$data/mime" 2>&1 >/dev/null)
  if [ -n "$errors" ]; then
    echo "$errors"
    return 1
  fi
  for type in "${mime_types[@]}"; do
    [ -f "$data/mime/$type.xml" ] || { echo "not in the database: $type"; return 1; }
  done
}
check "MIME types (xmllint, update-mime-database)" mime_file_builds_a_database

# The types the MIME file declares, those the desktop entry opens and those the metadata provides;
# the entry's command takes the file (GIO would append it anyway, other desktops need the %f).
entry_and_metadata_name_the_types() {
  local entry="$prefix/share/applications/sk.tobrik.Tobrik.desktop" declared listed provided
  grep -E '^Exec=' "$entry"
  grep -qE '^Exec=tobrik .*%[fF]( |$)' "$entry" || return 1
  declared=$(xmllint --xpath '//*[local-name()="mime-type"]/@type' "$mime_file" | grep -oE '"[^"]+"' | tr -d '"' | sort)
  listed=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' '\n' | sed '/^$/d' | sort)
  provided=$(xmllint --xpath '//provides/mediatype/text()' "$prefix/share/metainfo/sk.tobrik.Tobrik.metainfo.xml" | sort)
  echo "MIME file:" $declared "/ desktop entry:" $listed "/ metadata:" $provided
  [ "$declared" = "$(printf '%s\n' "${mime_types[@]}" | sort)" ] && [ "$listed" = "$declared" ] &&
    [ "$provided" = "$declared" ]
}
check "the desktop entry opens the MIME file's types, the metadata names them" entry_and_metadata_name_the_types

# A run, a maze and a genotype saved by the installed tobrik-cli, each known by its name; the run
# and the maze also by their first bytes when they have no name of their kind, and by their name
# alone when they do not start as the program writes them (leading blanks before the run's JSON,
# another first word of the maze: both still read).
files="$scratch/files"
mkdir -p "$files"
printf '%s\n' 'text ObstacleAmmountEdit 20' 'click GenerateModelButton' 'click SuggestStep' \
  'click ExecuteStepButton' "dialog $files/run.tobrik" 'click Ulobeh1' "dialog $files/maze.blu" \
  'click SaveArrayModelButton' "dialog $files/genotype.pop" 'click Ulogenotyp1' >"$scratch/save-script"
saved_files_are_known_by_type() {
  (cd / && "$prefix/bin/tobrik-cli" --seed 5 "$scratch/save-script") | grep '^saved: ' || return 1
  cp "$files/run.tobrik" "$files/run"
  cp "$files/maze.blu" "$files/maze"
  cp "$files/genotype.pop" "$files/genotype"
  { printf '%80s\n' ''; cat "$files/run.tobrik"; } >"$files/by-name.tobrik"
  sed '1s/^bludisk/maze/' "$files/maze.blu" >"$files/by-name.blu"
  local file expected type wrong=0
  while read -r file expected; do
    type=$(scratch_gio info -a standard::content-type "$files/$file" | sed -n 's/^ *standard::content-type: //p')
    echo "$file: $type (expected $expected)"
    [ "$type" = "$expected" ] || wrong=1
  done <<END
run.tobrik application/x-tobrik-run
maze.blu application/x-tobrik-maze
genotype.pop application/x-tobrik-genotype
run application/x-tobrik-run
maze application/x-tobrik-maze
genotype text/plain
by-name.tobrik application/x-tobrik-run
by-name.blu application/x-tobrik-maze
END
  [ "$wrong" = 0 ]
}
check "MIME types of the files tobrik-cli saves (gio info)" saved_files_are_known_by_type

# A double-click: gio opens each file with the program its type names, here a stand-in tobrik on
# the PATH that writes down its arguments (the window itself is checked below).
double_click_runs_tobrik_with_the_file() {
  mkdir -p "$scratch/path" "$data/applications"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s/arguments"\n' "$scratch" >"$scratch/path/tobrik"
  chmod +x "$scratch/path/tobrik"
  cp "$prefix/share/applications/sk.tobrik.Tobrik.desktop" "$data/applications/"
  update-desktop-database "$data/applications" || return 1
  local type file
  for type in "${mime_types[@]}"; do
    # Its first line: Default application for "TYPE": ENTRY
    scratch_gio mime "$type" >"$scratch/default" || return 1
    head -n 1 "$scratch/default"
    head -n 1 "$scratch/default" | grep -q ': sk\.tobrik\.Tobrik\.desktop$' || return 1
  done
  for file in run.tobrik maze.blu genotype.pop; do
    rm -f "$scratch/arguments"
    scratch_gio open "$files/$file" || return 1
    # gio starts the program and does not wait for it.
    for _ in $(seq 50); do [ -s "$scratch/arguments" ] && break; sleep 0.1; done
    echo "tobrik $(cat "$scratch/arguments" 2>/dev/null)"
    [ "$(cat "$scratch/arguments" 2>/dev/null)" = "$files/$file" ] || return 1
  done
}
check "a double-click on a run, a maze, a genotype runs tobrik FILE (gio open)" double_click_runs_tobrik_with_the_file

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
# dpkg's triggers of shared-mime-info and desktop-file-utils take them up from these folders.
package_holds_the_desktop_files() {
  cmp "$mime_file" "$root/usr/share/mime/packages/sk.tobrik.Tobrik.xml" &&
    cmp "$prefix/share/applications/sk.tobrik.Tobrik.desktop" "$root/usr/share/applications/sk.tobrik.Tobrik.desktop"
}
check "the package holds the MIME file and the desktop entry" package_holds_the_desktop_files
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
