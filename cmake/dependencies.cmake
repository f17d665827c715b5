find_package(PkgConfig REQUIRED)

# Makes the pkg-config modules available as the target PkgConfig::<name>.
function(frizo_require name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
  # Some modules pass on the C library's feature macros, which clash with the precompiled header.
  list(FILTER ${name}_CFLAGS_OTHER EXCLUDE REGEX "^-D_(XOPEN_SOURCE|DEFAULT_SOURCE|REENTRANT)")
  set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "${${name}_CFLAGS_OTHER}")
endfunction()

frizo_require(Sdl sdl2 SDL2_image SDL2_mixer)
frizo_require(Text freetype2 raqm libutf8proc libthai)
frizo_require(Data fmt pugixml nlohmann_json sqlite3)
frizo_require(Network libssl libcrypto libcurl)
frizo_require(HttpServer cpp-httplib)
frizo_require(Bus dbus-1)
frizo_require(Svg librsvg-2.0 libpng)
frizo_require(Testing gtest gmock)
frizo_require(Benchmark benchmark)
