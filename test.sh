#!/usr/bin/env bash
# Installs what is missing, builds, and runs every check: the release build with g++, and with clang the address and
# the thread sanitizer builds. With --quick, the sanitizer builds are left out.
set -euo pipefail
cd "$(dirname "$0")"

quick=false
for option in "$@"; do
    case "$option" in
    --quick) quick=true ;;
    -h | --help)
        cat <<'EOF'
Usage: ./test.sh [--quick]

Installs the Debian packages that are missing (with apt-get, as root or through sudo), then checks the formatting,
the layers, the UI bindings and the asset tools, builds everything into build/ with g++ and runs every test, then
builds with clang into build/sanitize (address and undefined-behaviour sanitizers) and build/tsan (thread sanitizer)
and runs every test again in each.

  --quick    leave out the two sanitizer builds
  --help     show this and do nothing else
EOF
        exit 0
        ;;
    *)
        echo "test.sh: unknown option $option; see ./test.sh --help" >&2
        exit 2
        ;;
    esac
done

step() { printf '\n== %s\n' "$1"; }

build_and_test() {
    local preset=$1 folder=$2
    shift 2
    cmake --preset "$preset" -DTARVOK_TESTS=ON -DTARVOK_WERROR=ON --log-level=WARNING >/dev/null
    cmake --build "$folder" --parallel "$(nproc)"
    ctest --test-dir "$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

tools/install_packages.sh --tests

step "Formatting"
find platform framework game sandbox desktop tools tests -path game/ui_bindings -prune -o \
    \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror

step "Layers"
python3 -B tools/check_layers.py

step "UI bindings"
python3 -B tools/generate_bindings.py --check

step "Asset tools"
python3 -B -m unittest discover -s tests/tools -p '*_test.py'

step "Release build and tests"
build_and_test release build

checks="Every check"
if [ "$quick" = false ]; then
    # A folder that g++ built begins again: on a change of compiler, cmake would drop the preset's settings.
    for folder in build/sanitize build/tsan; do
        grep -qs '^CMAKE_CXX_COMPILER:.*clang' $folder/CMakeCache.txt || rm -f $folder/CMakeCache.txt
    done
    step "Address sanitizer build and tests"
    build_and_test sanitize build/sanitize
    step "Thread sanitizer build and tests"
    build_and_test tsan build/tsan
else
    checks="Every check but the sanitizer builds"
fi

printf '\n%s passed, in %d min %d s.\n' "$checks" $((SECONDS / 60)) $((SECONDS % 60))
