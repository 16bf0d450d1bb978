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

# The standard headers the product's sources share. Precompiled once in xa_common and lent to
# the product libraries: without them most of a source's compile time goes to parsing
# <filesystem>, <functional> and <sstream> again.
set(XA_STANDARD_HEADERS
    <algorithm> <array> <cstdint> <cstdio> <cstring> <filesystem> <functional> <map> <memory>
    <optional> <span> <sstream> <string> <string_view> <unordered_map> <unordered_set> <vector>)

# xa_use_standard_headers(<target> ...): product libraries take the standard headers that
# xa_common precompiles. They share its compile options, which a precompiled header requires.
function(xa_use_standard_headers)
    foreach(target ${ARGN})
        target_precompile_headers(${target} REUSE_FROM xa_common)
    endforeach()
endfunction()

# xa_precompile_run_header(<target> <header>): a tool whose sources nearly all include the header
# of its run object (and with it most of its own headers) precompiles that header with the
# standard ones.
function(xa_precompile_run_header target header)
    target_precompile_headers(${target} PRIVATE ${XA_STANDARD_HEADERS} ${header})
endfunction()

# xa_unity_build(<target> ...): a library's sources are compiled sixteen to a unit. Most of
# what a source costs to compile is the headers and templates it shares with the rest of its
# library, which a unit takes once. The sources of such a library therefore keep the names at
# their file level apart (one helper shared through a header rather than two of one name).
# A source that opens a namespace to its whole file (`using namespace` at file level) is
# compiled alone: the names it opens would reach the sources after it in a unit.
function(xa_unity_build)
    foreach(target ${ARGN})
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
        get_target_property(sources ${target} SOURCES)
        get_target_property(folder ${target} SOURCE_DIR)
        foreach(source ${sources})
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
            if(source MATCHES "\\.cpp$" AND EXISTS ${source})
                file(STRINGS ${source} opened REGEX "^using namespace ")
                if(opened)
                    set_source_files_properties(${source} TARGET_DIRECTORY ${target}
                                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
                endif()
            endif()
        endforeach()
    endforeach()
endfunction()

# xa_test_code(<target> <optimization level>): code that only the tests run (test programs,
# their fixtures and stand-ins, the simulator) is built for a quick build and quick runs: line
# tables only and the given optimization (`g` for test programs: quick to compile, and without
# the false out-of-bounds warnings that GCC 12 gives on inlined string code at -O1), and in the
# sanitizer tree without instrumentation, which stays on the product that the tests drive.
# Position-independent like the libraries, so that one precompiled header serves test programs
# with and without Qt (which asks for -fPIC).
function(xa_test_code target level)
    target_compile_options(${target} PRIVATE -O${level} -g1 -fPIC)
    # XA_SANITIZED_PRODUCT tells a test that the product it drives runs under the sanitizers,
    # which its own code no longer shows.
    if(XA_SANITIZE)
        target_compile_options(${target} PRIVATE -fno-sanitize=all)
        target_compile_definitions(${target} PRIVATE XA_SANITIZED_PRODUCT)
    endif()
endfunction()

# xa_test_library(<target> SOURCES ... LIBS ...): test code that several test programs share
# (fixtures, stand-ins, program runners), compiled once instead of into each program. A static
# library, so each program links only the parts it uses; its folder is on the users' include path.
function(xa_test_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    target_link_libraries(${target} PUBLIC ${ARG_LIBS} GTest::gtest)
    target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_precompile_headers(${target} REUSE_FROM xa_test_main)
    xa_test_code(${target} g)
    target_compile_definitions(${target} PRIVATE XA_BIN_DIR="${XA_BIN_DIR}"
                               XA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()

# xa_test(<target> SOURCES ... LIBS ... [ENVIRONMENT VAR=value ...] [SHARDS n]): a GoogleTest
# executable (a component may have several), kept out of build/bin so that the installed folder
# holds only the product; the environment is set for each of its tests, so plain ctest runs them
# as intended. Under the sanitizers its tests run in SHARDS processes (4 unless given; see
# xa_test_shards). A window test
# names ide_qt_test_main among its LIBS (its main makes the QApplication); every other test gets
# the plain main of xa_test_main. Either main carries the precompiled headers its tests share.
function(xa_test target)
    cmake_parse_arguments(ARG "" "SHARDS" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${target} ${ARG_SOURCES})
    if(ide_qt_test_main IN_LIST ARG_LIBS)
        set(main ide_qt_test_main)
    else()
        set(main xa_test_main)
    endif()
    # The standard library comes first, so that what GoogleTest needs of it (code of inline
    # string functions) is taken from there: otherwise the linker may take it from an object of
    # a product library that happens to hold an out-of-line copy, and with that object all it
    # calls, which a test linking stand-ins in place of the real parts does not have.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_link_libraries(${target} PRIVATE stdc++)
    endif()
    target_link_libraries(${target} PRIVATE ${main} ${ARG_LIBS} GTest::gtest)
    target_precompile_headers(${target} REUSE_FROM ${main})
    xa_test_code(${target} g)
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    # Test sources are compiled eight to a unit: their headers (GoogleTest, Qt, the component's
    # own) are most of what a test file costs to compile. The test files of one program
    # therefore keep the names at their file level apart. In a unit every file but the first
    # counts as included, where GCC takes a test's fixture in an unnamed namespace for a header's.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
    target_compile_definitions(${target} PRIVATE XA_BIN_DIR="${XA_BIN_DIR}"
                               XA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/data")
    if(XA_SANITIZE)
        if(NOT ARG_SHARDS)
            set(ARG_SHARDS 4)
        endif()
        xa_test_shards(${target} ${ARG_SHARDS} "${ARG_ENVIRONMENT}")
    elseif(ARG_ENVIRONMENT)
        # Listing the tests runs the program once at build time; a busy machine must not fail
        # that.
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 600
                             PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
    else()
        gtest_discover_tests(${target} DISCOVERY_TIMEOUT 600)
    endif()
endfunction()

# xa_test_shards(<target> <shards> <environment>): under the sanitizers a test program runs in a
# few processes, each a shard of its tests (GoogleTest's own sharding), where the release tree
# runs each test in a process of its own: an instrumented program takes longer to start and to
# end (the leak check) than most tests take to run. A failing shard's output names its tests.
function(xa_test_shards target shards environment)
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        set(name ${target}.shard_${index})
        add_test(NAME ${name} COMMAND ${target})
        set(shard_environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index}
                              ${environment})
        # A sanitizer's report fails the shard, also one from a child process whose end the
        # test took as it came, such as the program that runs mcpp (its standard error is the
        # test's): the report is the finding, whatever the test made of the child's exit.
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${shard_environment}"
            FAIL_REGULAR_EXPRESSION "SUMMARY: [A-Za-z]+Sanitizer: ;: runtime error: ")
    endforeach()
endfunction()
