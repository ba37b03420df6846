# Sourced by the project's scripts: `need PACKAGE...` makes sure that these Debian packages are installed.

GAME_PACKAGES=(
    g++ cmake ninja-build pkgconf nlohmann-json3-dev libsqlite3-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libgl1 libegl1 libgles2 libgl1-mesa-dri
)
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    default-jdk-headless binutils sqlite3 gcc
    xvfb xauth xdotool imagemagick
)

need() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt. Make sure that its equivalents of these Debian packages are installed: $*" >&2
        return
    fi
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | head -1) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    echo "Installing ${missing[*]}" >&2
    "${apt[@]}" update -qq
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}
