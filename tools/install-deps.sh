#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build and run Grimplan under Wine
# (and the host's own compiler for the native run of the rules' tests).
# Safe to run again: it only installs what is missing.
set -euo pipefail

need=()
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(mingw-w64 mingw-w64-tools)
command -v wine >/dev/null || need+=(wine wine32 wine64 libwine-dev fonts-wine)
[ -f /usr/lib/i386-linux-gnu/wine/i386-windows/stdole2.tlb ] || need+=(libwine-dev)
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
[ -d /usr/src/googletest ] || need+=(googletest)
command -v Xvfb >/dev/null || need+=(xvfb xauth)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xdpyinfo >/dev/null || need+=(x11-utils x11-apps)
[ -x /usr/bin/convert ] && [ -x /usr/bin/identify ] || need+=(imagemagick)
[ -d /usr/share/fonts/truetype/liberation ] || need+=(fonts-liberation)
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || need+=(fonts-dejavu-core)
/usr/bin/python3 -c 'import PIL' 2>/dev/null || need+=(python3-pil)

if [ ${#need[@]} -eq 0 ]; then exit 0; fi
if [ "$(id -u)" != 0 ]; then
  echo "install-deps: missing packages (${need[*]}); run as root or install them" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
apt-get update -q
apt-get install -y -q --no-install-recommends \
  wine wine32 wine64 libwine-dev fonts-wine fonts-liberation \
  libxrender1:i386 libxcursor1:i386 libxrandr2:i386 libxi6:i386 libxcomposite1:i386 \
  libxinerama1:i386 libxfixes3:i386 libxxf86vm1:i386 \
  mingw-w64 mingw-w64-tools cmake g++ make googletest xvfb xauth x11-utils x11-apps xdotool \
  imagemagick python3-pil fonts-dejavu-core
