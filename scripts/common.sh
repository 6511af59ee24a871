# What run.sh, test.sh and bench.sh share: installing packages and building. Source it.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$ROOT/scripts/packages.sh"

say() { printf '==> %s\n' "$*" >&2; }

is_debian_12() {
    [[ -r /etc/os-release ]] && (source /etc/os-release && [[ ${ID:-} == debian && ${VERSION_ID:-} == 12 ]])
}

# Prints those of the given packages that are not installed.
missing_packages() {
    local installed
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || echo "$package"
    done
}

install_packages() {
    if ! is_debian_12; then
        say "This is not Debian 12, so nothing is installed for you. The build needs the equivalents of:"
        echo "$*" | fold -s -w 100 >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            say "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
            exit 1
        fi
        as_root=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}" >&2
}

# configure <preset> [-DNAME=VALUE...]: runs CMake unless the build folder already has these options.
configure() {
    local preset=$1 folder=$ROOT/build/$1 current=true option
    shift
    [[ -f $folder/build.ninja ]] || current=false
    for option in "$@"; do
        option=${option#-D}
        grep -qsE "^${option%%=*}:[A-Z]+=${option#*=}$" "$folder/CMakeCache.txt" || current=false
    done
    $current || (cd "$ROOT" && cmake --preset "$preset" "$@" >&2)
}

# build <preset> [target...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    cmake --build "$ROOT/build/$preset" --target "${@:-all}" >&2
}

# Sets a preset up with the tests and tools. CI turns warnings into errors.
configure_for_development() {
    configure "$1" -DORVELL_TESTS=ON ${CI:+-DORVELL_WERROR=ON}
}
