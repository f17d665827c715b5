set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Records have default member values, so a designated initialiser that leaves a field out is no mistake.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -pthread)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(FMT_SHARED _GLIBCXX_ASSERTIONS)
add_link_options(-pthread)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)

option(FRIZO_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
if(FRIZO_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# Gives a target every source file below the current folder, so that adding a file touches no build file.
# A main.cpp is left to the executable that it starts.
function(frizo_add_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()
