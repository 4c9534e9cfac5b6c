#!/usr/bin/env bash
# Installs the packages of packages.txt that this machine lacks. With --tests, those for the tests too.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: install the equivalents of packages.txt yourself if the build fails." >&2
    exit 0
fi

list=$(if [ "${1:-}" = --tests ]; then cat packages.txt; else sed '/^# tests/,$d' packages.txt; fi)
missing=()
for package in $(grep -v '^#' <<<"$list"); do
    [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" == *"ok installed"* ]] || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${#missing[@]} packages with apt-get: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
# apt's own lines are shown only when it fails.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
if ! { "${as_root[@]}" apt-get update -qq &&
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } \
    >"$output" 2>&1; then
    cat "$output" >&2
    echo "Installing the packages failed." >&2
    exit 1
fi
echo "Installed them in ${SECONDS} s."
