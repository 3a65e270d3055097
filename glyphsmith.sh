#!/usr/bin/env bash
# Installs what Glyphsmith needs, builds it, and then starts the editor or runs the tests.
#   ./glyphsmith.sh [ICON-FILE]        install, build (Release) and start the editor
#   ./glyphsmith.sh test [--sanitize]  install, build and run every test
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the editor needs, and what only the tests and benchmarks add.
run_packages=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-base-dev-tools
              qt6-image-formats-plugins libgl-dev libfreeimage-dev libwmf-dev fonts-dejavu-core)
test_packages=(libbenchmark-dev clang-format desktop-file-utils poppler-utils icoutils python3-pil
               imagemagick)

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Glyphsmith needs these Debian packages (or your system's equivalents):" >&2
        printf '  %s\n' "${missing[@]}" >&2
        echo "Install them and run this command again." >&2
        exit 1
    fi
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() { # build DIR TARGET [cmake options...]
    local dir=$1 target=$2; shift 2
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" --target "$target"
}

case "${1:-}" in
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    if [ "${2:-}" = "--sanitize" ]; then
        dir=build/sanitize
        build "$dir" all -DCMAKE_BUILD_TYPE=Debug -DGLYPHSMITH_WERROR=ON -DGLYPHSMITH_SANITIZE=ON -DGLYPHSMITH_BENCH=OFF
        export ASAN_OPTIONS=detect_leaks=0
        export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    else
        dir=build/test
        build "$dir" all -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGLYPHSMITH_WERROR=ON
    fi
    ctest --test-dir "$dir" --output-on-failure
    ;;
*)
    install_missing "${run_packages[@]}"
    build build/release glyphsmith -DCMAKE_BUILD_TYPE=Release -DGLYPHSMITH_BENCH=OFF
    exec build/release/glyphsmith "$@"
    ;;
esac
