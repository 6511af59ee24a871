# The Debian 12 packages that the project needs. Sourced by common.sh.

# To build the game, bake its resources and play.
PLAY_PACKAGES=(
    g++ cmake ninja-build pkgconf ca-certificates
    libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libpango1.0-dev libcairo2-dev librsvg2-dev libwebp-dev libpng-dev zlib1g-dev
    libjsoncpp-dev libpugixml-dev libcurl4-openssl-dev libenet-dev libcli11-dev libglm-dev
    fonts-quicksand fonts-noto-core fonts-noto-cjk iso-flags-svg iso-codes
)

# On top of those, to test and measure it.
DEVELOP_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    clang-format openssl xvfb xauth xdotool default-jdk-headless
)

# For scripts/stress.sh fuzz alone: libFuzzer comes with Clang.
FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev llvm-14)
