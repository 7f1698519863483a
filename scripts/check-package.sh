#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it: lintian finds no error (its warnings
# are shown), the desktop entry and the software-centre data validate, the manual page renders
# without a warning, the icons have their sizes, the bash completion completes the options, the
# desktop display's module is in place with its libraries among the dependencies, and the
# program unpacked from the package answers --version and --help.
#   bash scripts/check-package.sh [BUILD_DIR]     (default: $QUILLET_BUILD or build)
set -euo pipefail
cd "$(dirname "$0")/.."
fail() {
  echo "check-package: $*" >&2
  exit 1
}
build="${1:-${QUILLET_BUILD:-build}}"
started=$SECONDS

bash scripts/setup.sh lintian desktop-file-utils appstream man-db dpkg-dev file

# cpack brings the build up to date first (nothing to do after scripts/test.sh).
[ -f "$build/CPackConfig.cmake" ] || fail "no configured build in $build (bash scripts/build.sh makes one)"
rm -rf "$build/package"
if ! log=$(cd "$build" && cpack -G DEB -B package 2>&1); then
  echo "$log" >&2
  exit 1
fi
version=$(sed -n 's/^project(quillet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$build/package/quillet_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "$deb was not made"
echo "check-package: $deb"

# Every tag is shown, down to the infos; only an error fails the check.
status=0
tags=$(lintian --fail-on error --display-info "$deb" 2>&1) || status=$?
echo "lintian tags:"
echo "${tags:-none}" | grep -v 'running with root privileges' || true
[ "$status" -eq 0 ] || fail "lintian reports errors"

root="$build/package/root"
dpkg -x "$deb" "$root"
share="$root/usr/share"

# The desktop display's module lies where the program looks for it, and the libraries it needs
# are among the package's dependencies.
module_dir=$(sed -n 's/^QUILLET_MODULE_DIR:STRING=//p' "$build/CMakeCache.txt")
[ -f "$root/usr/$module_dir/quillet-wx.so" ] || fail "no quillet-wx.so in /usr/$module_dir"
dpkg-deb -f "$deb" Depends | grep -q libwxgtk || fail "the module's libraries are no dependency"

desktop-file-validate "$share/applications/quillet.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null ||
  fail "the software-centre data is not valid"

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
  man --warnings -E UTF-8 -l -Tutf8 -Z "$share/man/man1/quillet.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"

for size in 16 24 32 48 64 128 256; do
  file "$share/icons/hicolor/${size}x${size}/apps/quillet.png" | grep -q "$size x $size" ||
    fail "no ${size}x${size} icon"
done
[ -s "$share/doc/quillet/copyright" ] || fail "no copyright file"

# Every option the program's usage names is completed and described in the manual page.
options=$("$root/usr/bin/quillet" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
page=$(zcat "$share/man/man1/quillet.1.gz" | sed 's/\\-/-/g')
for option in $options; do
  grep -q -- "$option" "$share/bash-completion/completions/quillet" ||
    fail "the bash completion lacks $option"
  grep -q -- "$option" <<<"$page" || fail "the manual page lacks $option"
done

completed=$(bash -c 'source "$1"; COMP_WORDS=(quillet --re); COMP_CWORD=1; _quillet
  echo "${COMPREPLY[*]}"' _ "$share/bash-completion/completions/quillet")
[ "$completed" = "--record --replay" ] || fail "the completion of --re gives: $completed"

"$root/usr/bin/quillet" --version | grep -qx "Quillet $version" || fail "--version is wrong"
"$root/usr/bin/quillet" --help | grep -q '^Usage: quillet' || fail "--help shows no usage"

rm -rf "$build/package/root"
echo "check-package: the package passed every check in $((SECONDS - started)) s"
