# The browser build's libraries: the SDL2 family and libjpeg-turbo as web/deps.sh builds them for
# wasm from Debian's sources, under the names the desktop build gives them (src/platform links
# PkgConfig::SDL2 and PkgConfig::JPEG), so the game's own CMake files serve both builds.
set(LHDEMO_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH "The wasm libraries (web/deps.sh)")
if(NOT EXISTS "${LHDEMO_WEB_DEPS}/.built")
  message(FATAL_ERROR "No wasm libraries in ${LHDEMO_WEB_DEPS}: run web/deps.sh (./web.sh does)")
endif()
# Ahead of the emscripten sysroot, whose SDL2 package stands for the port it would download.
list(PREPEND CMAKE_FIND_ROOT_PATH "${LHDEMO_WEB_DEPS}")
list(APPEND CMAKE_PREFIX_PATH "${LHDEMO_WEB_DEPS}")
find_package(SDL2 CONFIG REQUIRED)
# SDL2_image decodes PNG through stb_image here, yet its package file asks for libpng regardless.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(libjpeg-turbo CONFIG REQUIRED)

add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static
  SDL2_ttf::SDL2_ttf-static SDL2::SDL2-static)
add_library(PkgConfig::JPEG INTERFACE IMPORTED)
target_link_libraries(PkgConfig::JPEG INTERFACE libjpeg-turbo::jpeg-static)
# The browser build runs on the page's one thread.
add_library(Threads::Threads INTERFACE IMPORTED)

# Quitting unwinds the game by an exception. SSE2 intrinsics become wasm SIMD, which the blend
# loops use as on the desktop.
add_compile_options(-fexceptions -msse2 -msimd128)
add_link_options(-fexceptions)

# The folder of static files a web host serves.
set(LHDEMO_GAME_DIR "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the page, script, wasm and data go")
file(MAKE_DIRECTORY ${LHDEMO_GAME_DIR})

# The linker's JavaScript tools load Debian's node modules, wherever the build is started from.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
