if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR "Tuvrin needs clang 16 or later: g++ 12 destroys the temporaries of a co_await operand twice. "
                        "Configure with `cmake --preset default`, or run ./play.sh.")
endif()

option(TUVRIN_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(TUVRIN_FUZZ "Record coverage for libFuzzer, and build tuvrin-fuzz" OFF)

# Tick counts and rewards depend on exact 32-bit floats: no fused multiply-add and no fast-math.
set(COMPILE_FLAGS -std=c++20 -pthread -O1 -gline-tables-only -fdebug-default-version=4 -ffp-contract=off
    -D_GLIBCXX_ASSERTIONS -DGLM_FORCE_CTOR_INIT -DGLM_FORCE_LEFT_HANDED)
add_link_options(-pthread -rdynamic)  # Exported names make stack traces readable.
if(TUVRIN_SANITIZE)
    set(SANITIZERS -fsanitize=address,undefined -fno-sanitize=float-divide-by-zero -fno-sanitize-recover=all)
    list(APPEND COMPILE_FLAGS ${SANITIZERS} -fno-omit-frame-pointer)
    add_link_options(${SANITIZERS})
endif()
if(TUVRIN_FUZZ)
    list(APPEND COMPILE_FLAGS -fsanitize=fuzzer-no-link)
endif()
add_compile_options(${COMPILE_FLAGS} -Wall -Wextra -Werror -Wno-overloaded-virtual -Wno-missing-field-initializers)

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold -Wl,--thread-count=2)
endif()

# Paths are made relative, so that one cache serves every checkout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles system headers. CMake's own support would write the checkout's path into the result, and with it into
# every cache key; this starts from a header that every compilation includes anyway.
find_file(PREDEFINES_HEADER stdc-predef.h REQUIRED)
function(precompile name)
    set(headers ${ARGN})
    list(TRANSFORM headers PREPEND "--include=")
    set(output ${CMAKE_BINARY_DIR}/${name}.pch)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_CXX_COMPILER} ${COMPILE_FLAGS} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                ${headers} -x c++-header ${PREDEFINES_HEADER} -o ${output} -MD -MF ${output}.d
        DEPFILE ${output}.d
        WORKING_DIRECTORY /
        COMMENT "Precompiling ${name}"
        VERBATIM)
    add_custom_target(${name} DEPENDS ${output})
endfunction()

set(COMMON_HEADERS algorithm any array cmath compare concepts coroutine cstring deque functional limits map memory
    numeric optional set span stdexcept string string_view unordered_map utility variant vector
    glm/ext/quaternion_float.hpp glm/geometric.hpp glm/mat4x4.hpp)
precompile(common_headers ${COMMON_HEADERS})
precompile(test_headers ${COMMON_HEADERS} filesystem gtest/gtest.h gmock/gmock.h)
