#!/usr/bin/env bash
# Installs what is missing, builds every program into build/, and starts the game. Options go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
programs=(tarvok tarvok-server tarvok-drive tarvok-preview tarvok-bench)

"$root/tools/install_packages.sh"
[ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release -DTARVOK_TESTS=OFF --log-level=WARNING >/dev/null
cmake --build "$root/build" --parallel "$(nproc)" --target "${programs[@]}"
exec "$root/build/tarvok" "$@"
