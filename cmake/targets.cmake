# Keeps a folder without sources buildable.
set(EMPTY_SOURCE ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${EMPTY_SOURCE} CONTENT "")

# Includes are written from these folders: "combat/buffs/buff_able.h", "drive/session.h", "support/engine_fixture.h".
include_directories(src tools tests)

# An object library of every source below `folder` except main.cpp. With TESTS it may use GoogleTest.
function(tuvrin_library name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${sources} ${EMPTY_SOURCE})

    set(headers common_headers)
    if("TESTS" IN_LIST ARGN)
        set(headers test_headers)
    endif()
    add_dependencies(${name} ${headers})
    target_compile_options(${name} PRIVATE "SHELL:-include-pch ${headers}.pch")
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${headers}.pch)
endfunction()

# A program made of `main` (empty if a library brings one) and the listed libraries. It finds the content beside itself.
function(tuvrin_program name main)
    add_executable(${name} ${main} ${EMPTY_SOURCE})
    target_link_libraries(${name} PRIVATE ${ARGN} engine_dependencies)
endfunction()
