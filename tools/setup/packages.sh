# The Debian packages that the project needs, and the means to get them. Sourced by ./play and ./test.
# shellcheck shell=bash disable=SC2034

GAME_PACKAGES=(g++ cmake ninja-build pkg-config fonts-cabin libsdl2-dev libsdl2-mixer-dev libcairo2-dev
               libpango1.0-dev libfontconfig-dev libicu-dev libpugixml-dev)
WEB_PACKAGES=(cmake ninja-build emscripten fonts-cabin python3 python3-fonttools python3-brotli)
TEST_PACKAGES=(git clang-format libgtest-dev libgmock-dev libbenchmark-dev librsvg2-bin python3 python3-numpy lame
               chromium)

is_installed() {
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# install_missing PACKAGE...: installs those that are not there. Without Debian's tools it only names them.
install_missing() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what it calls $*" >&2
        return
    fi

    local package missing=() as_root=()
    for package in "$@"; do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
