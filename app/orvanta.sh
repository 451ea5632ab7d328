#!/bin/sh
# /usr/bin/orvanta of an installed copy: starts the program from its private folder, where its
# command files, images and manuals sit beside it, in the operator's own data folder (the working
# directory, where device.bin, config.bin, presets and ddriver.ini live): $XDG_DATA_HOME/orvanta,
# or ~/.local/share/orvanta when that is unset or not an absolute path.
set -e
here=$(dirname "$(readlink -f "$0")")
case "${XDG_DATA_HOME:-}" in
/*) data="$XDG_DATA_HOME/orvanta" ;;
*) data="$HOME/.local/share/orvanta" ;;
esac
mkdir -p "$data"
cd "$data"
exec "$here/../lib/orvanta/orvanta" "$@"
