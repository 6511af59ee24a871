# One folder is one target: these functions turn the current folder's sources into it.

# orvell_add_library(<name> [PUBLIC <targets>...] [PRIVATE <targets>...])
# A static library of every source in and below the current folder, except a program's main.cpp.
function(orvell_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    # "engine/core/Ref.h", "baker/Canvas.h", "support/TempDir.h": includes start below the top folder.
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "/.*" "" top ${folder})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/${top})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# orvell_add_tests(<name> <targets>...)
# A test program of every source in and below the current folder. Each test runs in its own process,
# off-screen and without a sound card.
function(orvell_add_tests name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${name} ${sources})
    # Test bodies are not worth optimising, and compile several times faster without.
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${ARGN} orvell_test_support orvell_test_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests/bin)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
