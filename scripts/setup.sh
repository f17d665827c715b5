# Sourced by ./play and ./test: installs the Debian packages that are missing and builds a preset.

packages=(
  clang-19 lld-19 llvm-19 libclang-rt-19-dev clang-format-19 cmake ninja-build ccache pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgl1 libegl1 libgles2 libgl1-mesa-dri
  libfreetype-dev libraqm-dev libutf8proc-dev libthai-dev
  fonts-cherrybomb fonts-dosis fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  nlohmann-json3-dev libpugixml-dev libfmt-dev libssl-dev libcurl4-openssl-dev libsqlite3-dev libcpp-httplib-dev
  libdbus-1-dev  # the desktop's notifications
  librsvg2-dev libpng-dev libstb-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool  # to play the real window without a display: Xvfb :9 & DISPLAY=:9 ./play, then xdotool clicks
)

install_missing_packages() {
  local missing=() package as_root=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  export CCACHE_SLOPPINESS=pch_defines,time_macros
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
  cmake --build "build/$preset" --target "${@:-all}"
}
