#!/usr/bin/env bash
# Runs the start-up driver in a bare prefix of the build tree (made once).
set -euo pipefail
src=$1 build=$2 driver=$3 program=$4
eval "$("$src/tools/wine-session.sh" env "$build")"   # the session's display
export WINEPREFIX="$build/wine/bare-prefix"
if [ ! -f "$build/wine/bare.ready" ]; then
  rm -rf "$WINEPREFIX"
  timeout 300 wineboot -i >"$build/wine/bare-boot.log" 2>&1 </dev/null
  touch "$build/wine/bare.ready"
fi
# The prefix's wineserver starts with its output to a file, never to ctest's pipe.
timeout 30 wineserver -p >/dev/null 2>&1 </dev/null || true
timeout 60 wine cmd /c exit >/dev/null 2>&1 </dev/null || true
status=0
timeout 120 wine "$driver" "$(winepath -w "$program")" || status=$?
timeout 30 wineserver -k >/dev/null 2>&1 || true
exit $status
