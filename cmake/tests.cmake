# tests/<layer>/<folder>/ becomes the program <layer>_<folder>_tests. Each test runs in its own process.
enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# The race-checked runs draw without the software graphics driver's own threads. It hands them work and takes it back
# through fences of its own, which the checker cannot see.
set(test_environment "")
if(TARVOK_SANITIZE STREQUAL "thread")
    set(test_environment ENVIRONMENT LP_NUM_THREADS=0)
endif()

tarvok_precompile(test_headers <gmock/gmock.h> <gtest/gtest.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

file(GLOB support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_link_libraries(test_support PUBLIC platform GTest::gmock)
target_precompile_headers(test_support REUSE_FROM test_headers)

function(tarvok_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    string(REPLACE "/" "_" name ${folder}_tests)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE test_support ${ARGN})
    target_precompile_headers(${name} REUSE_FROM test_headers)
    add_dependencies(${name} assets)
    gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name} TIMEOUT 600
                         ${test_environment})
endfunction()

function(tarvok_layer_tests layer)
    file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/tests tests/${layer}/*)
    foreach(folder ${folders})
        tarvok_tests(${folder} ${ARGN})
    endforeach()
endfunction()

tarvok_layer_tests(platform platform)
tarvok_layer_tests(framework framework sandbox)
tarvok_layer_tests(sandbox sandbox)
tarvok_layer_tests(game drive)
tarvok_tests(journeys drive)

add_test(NAME RealWindow COMMAND xvfb-run --auto-servernum --server-args "-screen 0 800x1400x24 -noreset"
         python3 -B ${PROJECT_SOURCE_DIR}/tests/window/window_test.py $<TARGET_FILE:tarvok>)
set_tests_properties(RealWindow PROPERTIES LABELS window TIMEOUT 600 RUN_SERIAL TRUE ${test_environment})
add_test(NAME ProgramsTerminals COMMAND xvfb-run --auto-servernum --server-args "-screen 0 800x1400x24 -noreset"
         python3 -B ${PROJECT_SOURCE_DIR}/tests/window/programs_test.py $<TARGET_FILE:tarvok>
         $<TARGET_FILE:tarvok-server> $<TARGET_FILE:tarvok-drive>)
set_tests_properties(ProgramsTerminals PROPERTIES LABELS window TIMEOUT 600 ${test_environment})
add_test(NAME RealWindowSaves COMMAND xvfb-run --auto-servernum --server-args "-screen 0 800x1400x24 -noreset"
         python3 -B ${PROJECT_SOURCE_DIR}/tests/window/saves_test.py $<TARGET_FILE:tarvok>)
set_tests_properties(RealWindowSaves PROPERTIES LABELS window TIMEOUT 600 ${test_environment})
set_source_files_properties(tests/journeys/hot_update_test.cpp PROPERTIES
                            COMPILE_DEFINITIONS TARVOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_test(NAME ToolsTerminals COMMAND python3 -B ${PROJECT_SOURCE_DIR}/tests/tools/terminals.py
         $<TARGET_FILE:tarvok-drive> $<TARGET_FILE:tarvok-preview>)
set_tests_properties(ToolsTerminals PROPERTIES LABELS tools TIMEOUT 600 ${test_environment})
