#!/bin/sh
# Runs a cross-built Windows program under Wine, in a Wine prefix of its own beside the build
# (WINEPREFIX, made once with wineboot), without Wine's debug chatter. CTest calls it as the
# cross-compiling emulator. Needs no display.
#   wine-run.sh PROGRAM ARGS...   run one program
#   wine-run.sh --start           boot the prefix and start Wine's server and services with no output
#                                 of ours: started by the first test instead, they would hold its
#                                 output open until the server quits, long after the test ended
#   wine-run.sh --stop            stop them
set -eu
prefix=${ORVANTA_WINEPREFIX:-}
if [ -z "$prefix" ]; then
  # The build folder is the nearest one up with a CMakeCache.txt.
  dir=$(pwd)
  while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
  [ "$dir" = / ] && dir=$(pwd)
  prefix=$dir/wineprefix
fi
wine=$(command -v wine64 || command -v wine || echo /usr/lib/wine/wine64)
server=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$prefix"
case "${1:-}" in
  --start)
    "$server" -p60 </dev/null >/dev/null 2>&1 || true
    # A new prefix is made here (a few seconds, once); an existing one only starts its services.
    "$wine" wineboot -i </dev/null >/dev/null 2>&1
    exit 0 ;;
  --stop)
    "$server" -k </dev/null >/dev/null 2>&1 || true
    exit 0 ;;
esac
exec "$wine" "$@"
