#!/usr/bin/env bash
# The Windows build and its tests: makes the build of scripts/build-windows.sh (quillet.exe, its
# tests, the installer and the zip in build-win/, or $QUILLET_WIN_BUILD), installs Wine and the
# X tools when they are missing, and in a fresh Wine prefix runs every test, windowed tests on a
# private X server included; then installs the installer silently, starts the installed
# program, and uninstalls it silently, checking what each step leaves.
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
fail() {
  echo "test-windows: $*" >&2
  exit 1
}

bash scripts/build-windows.sh >/dev/null
bash scripts/install-missing.sh wine wine64 xvfb xauth xdotool imagemagick

# A Wine prefix of this run only, gone afterwards.
prefix_dir=$(mktemp -d "${TMPDIR:-/tmp}/quillet-wine.XXXXXX")
export WINEPREFIX="$prefix_dir/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix_dir"
}
trap cleanup EXIT
wineboot -i >/dev/null 2>&1
# The server that wineboot started keeps the desktop it made without an X display; the windowed
# tests, on their own X server, need one of their own, so this one must be gone first.
wineserver -w

build="${QUILLET_WIN_BUILD:-build-win}"
ctest --test-dir "$build" --output-on-failure -j"${QUILLET_JOBS:-$(nproc)}"

# The installer, silent, into a folder of the test's choice (NSIS takes /D= unquoted, hence no
# blank in it): the program, its README, the licence and the uninstaller, a Start-menu entry.
version=$(sed -n 's/^project(quillet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
installer="$build/quillet-$version-win64.exe"
wine "$installer" /S '/D=C:\Tools\Quillet' || fail "the silent install failed"
wineserver -w
dir="$WINEPREFIX/drive_c/Tools/Quillet"
for file in quillet.exe README.txt LICENSE.txt Uninstall.exe examples/demo.session; do
  [ -f "$dir/$file" ] || fail "the install has no $file"
done
cmp -s LICENSE "$dir/LICENSE.txt" || fail "the installed licence is not LICENSE"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillet"
[ -f "$menu/Quillet.lnk" ] && [ -f "$menu/Uninstall.lnk" ] || fail "no Start-menu entry"
[ "$(wine 'C:\Tools\Quillet\quillet.exe' --version | tr -d '\r')" = "Quillet $version" ] ||
  fail "the installed program does not answer --version"
help=$(wine 'C:\Tools\Quillet\quillet.exe' --help | tr -d '\r')
grep -q -- '--replay FILE' <<<"$help" || fail "the installed program shows no help"
if grep -q -- '--terminal' <<<"$help"; then fail "the help offers a terminal Windows has not"; fi

# The uninstaller, silent: it runs on as a copy of itself, so wait for Wine to be idle.
wine 'C:\Tools\Quillet\Uninstall.exe' /S || fail "the silent uninstall failed"
wineserver -w
[ ! -e "$dir" ] || fail "the uninstall left $(cd "$dir" && find . -mindepth 1 | head -n 3)"
[ ! -e "$menu" ] || fail "the uninstall left the Start-menu entry"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillet' >/dev/null 2>&1
then
  fail "the uninstall left its registry entry"
fi

unzip -l "$build/quillet-$version-win64.zip" | grep -q "quillet-$version-win64/LICENSE.txt" ||
  fail "the zip has no licence"
echo "test-windows: $installer and the zip built and tested in $(($(date +%s) - started)) s"
