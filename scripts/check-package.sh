#!/usr/bin/env bash
# Makes the Debian packages (scripts/package.sh) and checks them: lintian finds no tag at all
# (errors, warnings, infos, pedantic and experimental ones, overrides shown); the program's
# package `quillet` depends on no window toolkit and has nothing of the windows, and on its own
# it replays a session and opens the terminal wizard (in tmux); `quillet-gtk` holds the module,
# the desktop entry and the icons and depends on the same version of `quillet`; the desktop
# entry and the software-centre data validate, the manual page renders without a warning, the
# icons have their sizes, the bash completion completes the options, each package carries the
# licence, and the program answers --version and --help.
#   bash scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
fail() {
  echo "check-package: $*" >&2
  exit 1
}
started=$SECONDS

bash scripts/setup.sh --run lintian desktop-file-utils appstream man-db dpkg-dev file tmux
bash scripts/package.sh >/dev/null
build=$(realpath -m "${QUILLET_DEB_BUILD:-build-deb}")
version=$(sed -n 's/^project(quillet VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
deb="$build/quillet_${version}_$arch.deb"
gtk_deb="$build/quillet-gtk_${version}_$arch.deb"
for package in "$deb" "$gtk_deb"; do
  [ -f "$package" ] || fail "$package was not made"
  echo "check-package: $package"
done

tags=$(lintian --info --display-experimental --pedantic --show-overrides "$deb" "$gtk_deb" 2>&1 |
  grep -v 'running with root privileges' || true)
[ -z "$tags" ] || fail "lintian reports:"$'\n'"$tags"

# The split: nothing of the windows in the program's package, all of them in the other.
depends=$(dpkg-deb -f "$deb" Depends)
if grep -qiE 'wx|gtk' <<<"$depends"; then fail "quillet depends on a window toolkit: $depends"; fi
dpkg-deb -c "$deb" | grep -E 'quillet-wx|applications/|icons/|metainfo/' &&
  fail "quillet holds files of the windows"
gtk_depends=$(dpkg-deb -f "$gtk_deb" Depends)
grep -q "^quillet (= $version)" <<<"$gtk_depends" || fail "quillet-gtk needs quillet $version first"
grep -q libwxgtk <<<"$gtk_depends" || fail "the module's libraries are no dependency of quillet-gtk"

work="$build/check"
rm -rf "$work"
mkdir -p "$work"
trap 'tmux -L quillet-check kill-server 2>/dev/null || true' EXIT

# The program's package alone: a replay writes the example's make file, and on a desktop, with
# no windows to open, the wizard shows its start page in the terminal and ends with Esc.
alone="$work/alone"
dpkg -x "$deb" "$alone"
cp -r examples/demo "$work/demo"
(cd "$work/demo" && "$alone/usr/bin/quillet" --replay "$OLDPWD/examples/demo.session") ||
  fail "the program of quillet alone cannot replay examples/demo.session"
[ -s "$work/demo/invoice.bc" ] || fail "the replay wrote no make file"
tmux -L quillet-check new-session -d -x 100 -y 32 -c "$work/demo" \
  "DISPLAY=:0 TERM=xterm-256color $alone/usr/bin/quillet; echo \"ended \$?\"; sleep 30"
shown=""
for _ in $(seq 100); do
  shown=$(tmux -L quillet-check capture-pane -p)
  grep -q "Quillet para Windows" <<<"$shown" && break
  sleep 0.1
done
grep -q "Quillet para Windows" <<<"$shown" || fail "the terminal wizard showed no start page:"$'\n'"$shown"
tmux -L quillet-check send-keys Escape
for _ in $(seq 50); do
  shown=$(tmux -L quillet-check capture-pane -p)
  grep -q "^ended" <<<"$shown" && break
  sleep 0.1
done
grep -q "^ended 0" <<<"$shown" || fail "the terminal wizard did not end with Esc:"$'\n'"$shown"

# Both packages, as installed together.
root="$work/root"
dpkg -x "$deb" "$root"
dpkg -x "$gtk_deb" "$root"
share="$root/usr/share"
module_dir=$(sed -n 's/^QUILLET_MODULE_DIR:STRING=//p' "$build/CMakeCache.txt")
[ -f "$root/usr/$module_dir/quillet-wx.so" ] || fail "no quillet-wx.so in /usr/$module_dir"
[ "$(readlink "$root/usr/bin/quillet-gtk")" = quillet ] || fail "quillet-gtk is no link to quillet"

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
for package in quillet quillet-gtk; do
  cmp -s data/copyright "$share/doc/$package/copyright" || fail "$package lacks the licence"
done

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

rm -rf "$work"
echo "check-package: the packages passed every check in $((SECONDS - started)) s"
