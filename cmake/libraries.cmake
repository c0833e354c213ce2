# The third-party libraries. Only the engine's targets see their headers.

find_package(PkgConfig REQUIRED)
pkg_check_modules(THIRD_PARTY REQUIRED sdl2 glesv2 freetype2 harfbuzz openal bullet-float64 yaml-cpp libmd zlib fmt)
# The headers alone of the network library and of the picture formats' library: the game opens each itself, at its
# first request or at the first picture that it has not decoded before.
pkg_check_modules(CURL REQUIRED libcurl)
pkg_check_modules(SDL2_IMAGE REQUIRED SDL2_image)
find_library(SIMDJSON_LIBRARY simdjson REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

list(APPEND THIRD_PARTY_INCLUDE_DIRS ${RECAST_INCLUDE_DIR} ${CURL_INCLUDE_DIRS} ${SDL2_IMAGE_INCLUDE_DIRS})
list(APPEND THIRD_PARTY_LINK_LIBRARIES ${SIMDJSON_LIBRARY} ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)
