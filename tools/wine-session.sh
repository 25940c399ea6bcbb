#!/usr/bin/env bash
# One Wine session for a build tree: a 32-bit prefix inside the build tree, one Xvfb
# display (unless GRIMPLAN_USE_DISPLAY=1 and DISPLAY is set), one persistent
# wineserver and one long-lived process that keeps the virtual desktop alive.
#
#   wine-session.sh env  <build-dir>   print the environment (for eval)
#   wine-session.sh up   <build-dir>   create the prefix if needed and start the session
#   wine-session.sh down <build-dir>   stop wineserver and our Xvfb
#
# Everything the first wine process of a session starts (wineserver, services,
# explorer) inherits its stdout and stderr, so the session is always started with
# output to files: a caller that pipes a later wine process never hangs. The
# session lock (fd 9) is closed for every process started, or it would stay held.
set -euo pipefail

cmd=${1:?usage: wine-session.sh env|up|down BUILD_DIR}
build=$(cd "${2:?build dir}" && pwd)
state="$build/wine"
mkdir -p "$state"

export WINEPREFIX="$state/prefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ "${GRIMPLAN_USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
  own_display=0
else
  own_display=1
  # One display per build tree, so that two trees never share a desktop.
  export DISPLAY=":${GRIMPLAN_XVFB_DISPLAY:-$((100 + $(printf %s "$build" | cksum | cut -d' ' -f1) % 400))}"
fi

print_env() {
  printf 'export WINEPREFIX=%q WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES=%q DISPLAY=%q\n' \
    "$WINEPREFIX" "$WINEDLLOVERRIDES" "$DISPLAY"
}

xvfb_up() {
  [ "$own_display" = 1 ] || return 0
  local n=${DISPLAY#:}
  if [ -e "/tmp/.X11-unix/X$n" ] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
  setsid Xvfb "$DISPLAY" -screen 0 1920x1280x24 -nolisten tcp >"$state/xvfb.log" 2>&1 </dev/null 9>&- &
  echo $! >"$state/xvfb.pid"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "wine-session: Xvfb did not start on $DISPLAY" >&2; exit 1
}

prefix_up() {
  [ -f "$state/prefix.ready" ] && return 0
  rm -rf "$WINEPREFIX"
  timeout 300 wineboot -i >"$state/wineboot.log" 2>&1 </dev/null 9>&-
  timeout 60 wineserver -w 9>&-
  # Wine does not load its own fonts from the prefix unless they are there.
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
  # A virtual desktop gives windows their frames and keeps maximize stable.
  timeout 60 wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >>"$state/wineboot.log" 2>&1 </dev/null 9>&-
  timeout 60 wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1800x1250 /f >>"$state/wineboot.log" 2>&1 </dev/null 9>&-
  # Arial Narrow, the panel's and the tabs' font, is metric-compatible with
  # Liberation Sans Narrow; without this Wine draws it in plain Liberation Sans.
  timeout 60 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Arial Narrow' /d 'Liberation Sans Narrow' /f >>"$state/wineboot.log" 2>&1 </dev/null 9>&-
  timeout 60 wineserver -w 9>&-
  touch "$state/prefix.ready"
}

server_up() {
  timeout 30 wineserver -p >/dev/null 2>&1 </dev/null 9>&- || true
  timeout 60 wine cmd /c exit >/dev/null 2>&1 </dev/null 9>&- || true
  local keep="$build/tools/keepalive.exe"
  if [ -f "$keep" ] && ! { [ -f "$state/keepalive.pid" ] && kill -0 "$(cat "$state/keepalive.pid")" 2>/dev/null; }; then
    setsid wine "$keep" >/dev/null 2>&1 </dev/null 9>&- &
    echo $! >"$state/keepalive.pid"
  fi
}

case "$cmd" in
  env) print_env ;;
  up)
    exec 9>"$state/session.lock"
    flock 9
    xvfb_up; prefix_up; server_up
    print_env ;;
  down)
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    if [ -f "$state/xvfb.pid" ]; then kill "$(cat "$state/xvfb.pid")" 2>/dev/null || true; rm -f "$state/xvfb.pid"; fi
    rm -f "$state/keepalive.pid" ;;
  *) echo "usage: wine-session.sh env|up|down BUILD_DIR" >&2; exit 2 ;;
esac
