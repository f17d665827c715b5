find_package(PkgConfig REQUIRED)

# Makes the pkg-config modules available as the target PkgConfig::<name>.
function(frizo_require name)
  pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${ARGN})
endfunction()

frizo_require(Sdl sdl2 SDL2_image SDL2_mixer)
frizo_require(Text freetype2 raqm libutf8proc)
frizo_require(Data fmt pugixml nlohmann_json sqlite3)
frizo_require(Network libssl libcrypto libcurl)
frizo_require(HttpServer cpp-httplib)
frizo_require(Svg librsvg-2.0)
frizo_require(Testing gtest gmock)
frizo_require(Benchmark benchmark)
