#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [sanitize] [options for ctest, such as -R shop]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/prepare.sh

if [[ ${1:-} == sanitize ]]; then
    shift
    preset=sanitize folder=build-sanitize extras=(libclang-rt-16-dev llvm-16)
elif [[ ${1:--} == -* ]]; then
    preset=default folder=build extras=()
else
    echo "usage: ./test.sh [sanitize] [ctest options]" >&2
    exit 2
fi

install_missing "${extras[@]}"
build "$preset" "$folder"
exec ctest --preset "$preset" --parallel "$(job_count)" --no-tests=error "$@"
