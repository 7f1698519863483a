#!/usr/bin/env bash
# Runs a command on a private virtual X server: a free display picked by the server itself,
# no window manager, a temporary HOME and in-memory desktop settings, so that nothing of the
# user's desktop can change what the windows do. Ends with status 77 (the tests count as
# skipped) when the X tools are missing, and otherwise with the command's status.
set -u

for tool in Xvfb xdotool import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run_on_xvfb: $tool is not installed; the desktop tests are skipped"
    exit 77
  fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-xvfb.XXXXXX")
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server writes its display number to the pipe once it accepts clients.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$work/displayfd" 2>"$work/xvfb.log" &
server=$!
if ! read -r -t 20 number <"$work/displayfd" || [ -z "$number" ]; then
  echo "run_on_xvfb: the virtual X server did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

mkdir -p "$work/home/.config/gtk-3.0" "$work/runtime"
chmod 700 "$work/runtime"
# No blinking caret and no animations: a window that has been drawn holds still.
printf '[Settings]\ngtk-cursor-blink=false\ngtk-enable-animations=false\n' \
  >"$work/home/.config/gtk-3.0/settings.ini"
export DISPLAY=":$number"
export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_CONFIG_HOME="$work/home/.config"
export GSETTINGS_BACKEND=memory
export NO_AT_BRIDGE=1
export GTK_A11Y=none
unset WAYLAND_DISPLAY
"$@"
