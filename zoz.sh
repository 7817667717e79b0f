#!/bin/bash
# One entry for users and CI on Debian 12:
#   ./zoz.sh run    install what is missing, build, bring the user's shell folder up to date from
#                   the built resource set and start the shell there (the folder is $ZOZ_HOME, else
#                   ${XDG_DATA_HOME:-$HOME/.local/share}/zozivu; see tools/sync-user-folder.sh)
#   ./zoz.sh test   install what is missing, build, run every test (plain, sanitized, fuzzed)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
mode="${1:-run}"

packages=(build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libx11-dev libxss-dev libxfixes-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libopenal-dev libopenal1 libpng-dev libjpeg-dev libtiff-dev libfreetype-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-xkb-utils imagemagick openbox)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [[ ${#missing[@]} -eq 0 ]] && return
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

build() { # build DIR [cmake options...]
    local dir="$1"; shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

jobs=$(nproc)
# Drawing and end-to-end tests share the machine's cores with the software renderer: one that
# loses a race against a starved frame (or the leak checker's thread suspension) runs again.
retry=(--repeat until-pass:2)
install_missing
case "$mode" in
run)
    build build -DCMAKE_BUILD_TYPE=Release
    # The shell reads and writes its folders in the current folder: the user's own, outside the
    # build tree, so that saves, snapshots, notebooks and the font choice outlive the build.
    home="$(tools/sync-user-folder.sh build/resources)"
    echo "starting the shell in $home"
    cd "$home" && exec "$here/build/zozivu"
    ;;
test)
    werror=OFF; [[ "${CI:-}" == true ]] && werror=ON
    build build -DCMAKE_BUILD_TYPE=Release -DZOZ_WERROR=$werror
    (cd build && ctest --output-on-failure "${retry[@]}" -j "$jobs")
    # The same suite with AddressSanitizer and UndefinedBehaviorSanitizer.
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DZOZ_SANITIZE=ON -DZOZ_BENCH=OFF -DZOZ_WERROR=$werror
    # Leaks count too (the programs under test end clean); the suppressions name libraries not ours.
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp" \
        ctest --output-on-failure "${retry[@]}" -j "$jobs")
    # Threads sharing the sound tables, under ThreadSanitizer.
    build build-tsan -DCMAKE_BUILD_TYPE=Debug -DZOZ_TSAN=ON -DZOZ_BENCH=OFF
    (cd build-tsan && ctest --output-on-failure -j "$jobs" -L thread)
    # Every parser under libFuzzer for a short while.
    CC=clang CXX=clang++ build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOZ_FUZZ=ON -DZOZ_TESTS=ON -DZOZ_BENCH=OFF
    shopt -s nullglob
    for f in build-fuzz/tests/*_fuzz; do
        echo "fuzzing $(basename "$f")"
        "$f" -max_total_time="${ZOZ_FUZZ_SECONDS:-20}" -rss_limit_mb=2048 >/dev/null 2>"$f.log" || { tail -40 "$f.log"; exit 1; }
    done
    echo "all tests passed"
    ;;
*)
    echo "usage: $0 run|test" >&2; exit 2 ;;
esac
