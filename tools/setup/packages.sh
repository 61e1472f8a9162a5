# The Debian packages that the project needs, and the means to get them. Sourced by ./play and ./test.
# shellcheck shell=bash disable=SC2034

GAME_PACKAGES=(g++ cmake ninja-build pkg-config fonts-cabin libsdl2-dev libsdl2-mixer-dev libx11-dev libcairo2-dev
               libpango1.0-dev libfontconfig-dev libicu-dev libpugixml-dev)
WEB_PACKAGES=(cmake ninja-build emscripten fonts-cabin python3 python3-fonttools python3-brotli)
FORMAT_PACKAGES=(clang-format)
TEST_PACKAGES=(git libgtest-dev libgmock-dev libbenchmark-dev librsvg2-bin python3 python3-numpy lame xvfb)
BROWSER_PACKAGES=(chromium)

# Where the installation writes what it does: some thousands of lines that only matter when it fails.
INSTALL_LOG=build/install.log

# plural COUNT WORD: "1 package", "2 packages".
plural() {
    if [ "$1" = 1 ]; then echo "$1 $2"; else echo "$1 $2s"; fi
}

is_installed() {
    [ "$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null)" = installed ]
}

# npm_unless_present: names Debian's npm when no npm is on the PATH. A node from another source than Debian brings
# its own npm, and Debian's conflicts with it.
npm_unless_present() {
    command -v npm >/dev/null || echo npm
}

# install_missing PACKAGE...: installs those that are not there, in one go. Without Debian's tools it only names them.
install_missing() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what it calls $*" >&2
        return
    fi

    local package missing=() as_root=()
    local -A seen=()
    for package in "$@"; do
        [ -z "${seen[$package]:-}" ] || continue
        seen[$package]=1
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
        # Asks for the password now, before the line below is begun.
        sudo -v
    fi
    mkdir -p "$(dirname "$INSTALL_LOG")"
    printf 'Installing %s (log in %s)... ' "${missing[*]}" "$INSTALL_LOG" >&2
    if ! { "${as_root[@]}" apt-get update &&
           "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
         } </dev/null >"$INSTALL_LOG" 2>&1; then
        echo "failed:" >&2
        tail -n 15 "$INSTALL_LOG" >&2
        return 1
    fi
    echo "done, $(plural "$(grep -c '^Setting up ' "$INSTALL_LOG")" package) in all." >&2
}
