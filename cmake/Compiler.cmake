if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Vacancy needs clang 19 or later: g++ 12 silently miscompiles its coroutines. "
                        "Run `make`, which installs and selects it.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Money and timers are floats, and must round the same way on every processor.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# Without a time stamp in the precompiled header, ccache can reuse what was built with it.
add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
add_compile_definitions(VACANCY_VERSION="${PROJECT_VERSION}")
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    # Settings go through the environment: ccache before 4.8 takes no key=value arguments.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=true ${CCACHE})
endif()

option(VACANCY_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(VACANCY_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
