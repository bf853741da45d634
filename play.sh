#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game: try ./play.sh --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

# In a subshell, so that paths in the options stay relative to the caller's folder.
(
    cd "$root"
    source tools/prepare.sh
    install_missing
    build default build tuvrin content
)
exec "$root/build/tuvrin" "$@"
