# Helpers shared by every component's CMakeLists.

set(XA_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# xa_tool_library(<target> <load name> SOURCES ...): a tool library that hosts load as
# "<load name>.so" from build/bin, with only its entry visible.
function(xa_tool_library target load_name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} SHARED ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS})
    set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${load_name} SUFFIX ".so")
    set(entries ${XA_CMAKE_DIR}/tool_entries.map)
    target_link_options(${target} PRIVATE -Wl,--no-undefined -Wl,--version-script=${entries})
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${entries})
endfunction()

# xa_test(<target> SOURCES ... LIBS ... [ENVIRONMENT VAR=value ...]): one GoogleTest executable
# per component, kept out of build/bin so that the installed folder holds only the product; the
# environment is set for each of its tests, so plain ctest runs them as intended.
function(xa_test target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest_main)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${target} PRIVATE XA_BIN_DIR="${XA_BIN_DIR}"
                               XA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    # The preprocessing library is not instrumented and compares names with memcmp over a fixed
    # length that can run past the end of its own buffer although the bytes before the first
    # difference lie inside; the sanitizer then counts only the bytes the compare really needs.
    if(XA_SANITIZE)
        list(APPEND ARG_ENVIRONMENT "ASAN_OPTIONS=strict_memcmp=0")
    endif()
    if(ARG_ENVIRONMENT)
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                             PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60)
    endif()
endfunction()
