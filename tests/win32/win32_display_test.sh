#!/usr/bin/env bash
# The Windows program's own dialogs under Wine on a private X server (run through
# run_on_xvfb.sh): every page appears and is photographed, Esc ends with status 0, and a whole
# application wizard driven by real X input (xdotool) writes the same bytes as a replay of the
# same actions, and as the replay of what it recorded.
#
#   win32_display_test.sh QUILLET_EXE PROBE_EXE EXAMPLES_DIR FIXTURES_DIR SCREENS_DIR
set -u
quillet=$1 probe=$2 examples=$3 fixtures=$4 screens=$5
for tool in wine xdotool import cmp; do
  command -v "$tool" >/dev/null 2>&1 || { echo "wizard_windows: $tool is missing"; exit 77; }
done
export WINEDEBUG=-all
# Windows appear at once without a window manager.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
mkdir -p "$screens"
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-wine-gui.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

probe() { wine "$probe" "$@" | tr -d '\r'; }
# Waits for the page holding control $1 and photographs it as $2.png.
shoot() {
  local geometry
  geometry=$(probe page "$1") || { fail "page with control $1 did not appear"; return 1; }
  read -r x y w h title <<<"$geometry"
  import -window root -crop "${w}x${h}+${x}+${y}" "$screens/$2.png"
  echo "$title"
}
# Waits for the page holding control $1.
await() {
  probe page "$1" >/dev/null || { fail "page with control $1 did not appear"; return 1; }
}
click() {
  local at
  at=$(probe at "$1") || { fail "control $1 not found"; return 1; }
  xdotool mousemove $at click 1
  sleep 0.2
}
click_item() {
  local at
  at=$(probe item "$1" "$2") || { fail "item $2 of list box $1 not found"; return 1; }
  xdotool mousemove $at click 1
  sleep 0.2
}
# Replaces the whole text of field $1 with $2, as a user selecting it and typing does.
type_into() {
  click "$1"
  xdotool key Home shift+End
  xdotool type --delay 20 "$2"
  sleep 0.2
}
fresh_demo() {
  rm -rf "$work/$1"
  mkdir -p "$work/$1"
  cp -r "$examples/demo/." "$work/$1/"
}
start() {
  (cd "$work/$1" && exec wine "$quillet" "${@:2}") &
  program=$!
}
ended_with() {
  wait "$program"
  local status=$?
  [ "$status" -eq "$1" ] || fail "$2: exit status $status, not $1"
}

# The start page with its caption and its picture (quillet.bmp of the current directory,
# stretched, its corner colour transparent); Esc ends the program with status 0.
fresh_demo start
cp "$fixtures/quillet.bmp" "$work/start/"
start start
title=$(shoot 515 500) && [ "$title" = "Quillet para Windows" ] || fail "start page caption: $title"
xdotool key Escape
ended_with 0 "Esc on the start page"

# The About box over the start page: Esc closes only the box.
fresh_demo about
start about
await 515 && click 513
shoot 101 6 >/dev/null
xdotool key Escape
probe closed 101 || fail "Esc did not close the About box"
await 515 || fail "the start page did not come back"
xdotool key Escape
ended_with 0 "Esc after the About box"

# A library up to its file page, then Esc.
fresh_demo library
start library
await 515 && click 505 && click 515
shoot 4755 4754-library >/dev/null && click 106
shoot 4871 WIZARD2-library >/dev/null && click 120
shoot 1546 1541 >/dev/null
xdotool key Escape
ended_with 0 "Esc on the library's file page"

# The application of the bundled example, recorded, by the actions of examples/demo.session.
fresh_demo windowed
start windowed --record "$(winepath -w "$work/recorded.session")"
await 515
click 506
click 515
shoot 4755 4754 >/dev/null
type_into 4755 invoice
click 4758
click 4767
click 106
shoot 4871 WIZARD2 >/dev/null
type_into 4855 'c:\fwh'
type_into 4871 Invoice
click 4857
click 120
shoot 1542 1451 >/dev/null
for item in 1 2 3 4; do click_item 1542 "$item"; done
click 1544
click 1549
shoot 5001 2 >/dev/null
click 5001
xdotool key Home Return
sleep 0.2
click 5002
click_item 5004 1
click 5006
click 1548
ended_with 0 "the windowed application wizard"

fresh_demo replayed
(cd "$work/replayed" && wine "$quillet" --replay "$(winepath -w "$examples/demo.session")") ||
  fail "replay of demo.session"
fresh_demo rerun
(cd "$work/rerun" && wine "$quillet" --replay "$(winepath -w "$work/recorded.session")") ||
  fail "replay of the recorded session"
cmp "$work/windowed/invoice.bc" "$work/replayed/invoice.bc" ||
  fail "the windowed wizard wrote another invoice.bc than the replay of demo.session"
cmp "$work/rerun/invoice.bc" "$work/replayed/invoice.bc" ||
  fail "the recorded session replays to another invoice.bc"

echo "recorded session:"
cat "$work/recorded.session"
[ "$failures" -eq 0 ] || exit 1
echo "wizard_windows: every page shown, the windowed wizard writes what its replay writes"
