# What play.sh and test.sh share. They source it from the project's root.

PACKAGES=(
    clang-16 cmake ninja-build mold ccache pkgconf python3
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libfreetype-dev fonts-noto-cjk libbullet-dev librecast-dev libimgui-dev libstb-dev
    libglm-dev libfmt-dev libcli11-dev libyaml-cpp-dev nlohmann-json3-dev libphysfs-dev
    libcurl4-openssl-dev libssl-dev libcpp-httplib-dev ca-certificates
    libgtest-dev libgmock-dev libbenchmark-dev
)

# Installs those of the packages above, and of the arguments, that are missing.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Going on in the hope that these are installed: ${PACKAGES[*]} $*" >&2
        return
    fi
    local package missing=()
    for package in "${PACKAGES[@]}" "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) == *ii* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || refuse_without_root "${missing[@]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# Names the missing packages and how to install them, for a user who cannot become root from here.
refuse_without_root() {
    {
        echo "These packages are missing: $*"
        echo "Install them as root, then run this again:"
        echo "    su -c 'apt-get update && apt-get install --yes --no-install-recommends $*'"
    } >&2
    exit 1
}

# One job per core, as far as the memory goes. JOBS overrides it.
job_count() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) + 1 }' /proc/meminfo)
    echo "${JOBS:-$((cores < gigabytes ? cores : gigabytes))}"
}

# build PRESET FOLDER [TARGET...]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    ninja -C "$2" -j "$(job_count)" "${@:3}"
}
