#!/usr/bin/env bash
# Builds Grimplan and starts it under Wine: on the display in DISPLAY, or on a
# display of its own (Xvfb) when there is none. Registers tethrin.ocx first.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$src/build}
mkdir -p "$build"
BUILD_DIR=$build "$src/tools/build.sh" -DGRIMPLAN_TESTS=OFF
[ -n "${DISPLAY:-}" ] && export GRIMPLAN_USE_DISPLAY=1
eval "$("$src/tools/wine-session.sh" up "$build")"
echo "Grimplan runs on display $DISPLAY (Wine prefix $WINEPREFIX)."
timeout 60 wine regsvr32 /s "$(winepath -w "$build/minmax/tethrin.ocx")" </dev/null >/dev/null 2>&1
mkdir -p "$build/maps"
cd "$build/maps"
wine "$build/app/grimplan.exe" </dev/null >"$build/grimplan.log" 2>&1
