# shellcheck shell=bash
# Sourced by the other scripts.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs those of the given Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Packages cannot be installed for you here. You need your system's equivalents of: $*" >&2
        return
    fi
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "There is no sudo. Run this as root first: apt-get update && apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable third-party source should not stop the installation.
    "${sudo[@]}" apt-get update || echo "Going on with the package lists that are here." >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The viewer's packages, and any more that are given.
need_viewer() {
    need g++ make cmake qt6-base-dev qt6-wayland fonts-liberation2 "$@"
}

configure_with_tests() {
    need_viewer libgtest-dev xvfb xauth xdotool openbox weston
    cmake --preset "$1" -DBUILD_TESTING=ON
}

build() {
    cmake --build --parallel "$(nproc)" --preset "$@"
}
