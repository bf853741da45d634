find_package(PkgConfig REQUIRED)
find_package(Python3 3.11 REQUIRED COMPONENTS Interpreter)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(libraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2 bullet-float64 fmt yaml-cpp physfs libcurl libcrypto imgui)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib openssl)

# Their feature-test macros would contradict those of the precompiled headers.
get_target_property(options PkgConfig::libraries INTERFACE_COMPILE_OPTIONS)
list(FILTER options EXCLUDE REGEX "_SOURCE|_REENTRANT")
set_target_properties(PkgConfig::libraries PROPERTIES INTERFACE_COMPILE_OPTIONS "${options}")

# What only the engine and the desktop may include.
add_library(engine_dependencies INTERFACE)
target_link_libraries(engine_dependencies INTERFACE PkgConfig::libraries)

# Recast and Detour come without a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
target_include_directories(engine_dependencies SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
foreach(name Recast Detour DetourTileCache DetourCrowd)
    find_library(${name}_LIBRARY ${name} REQUIRED)
    target_link_libraries(engine_dependencies INTERFACE ${${name}_LIBRARY})
endforeach()
