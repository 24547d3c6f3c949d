find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)
pkg_check_modules(Libraries REQUIRED IMPORTED_TARGET sdl2 SDL2_image freetype2 glesv2 egl openal sqlite3 yaml-cpp fmt)

find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)

add_library(engine_dependencies INTERFACE)
target_include_directories(engine_dependencies SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(engine_dependencies INTERFACE PkgConfig::Libraries ${RECAST} ${DETOUR})
target_compile_definitions(engine_dependencies INTERFACE GLM_FORCE_CTOR_INIT)
