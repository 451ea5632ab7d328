# orvanta_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable, registered with CTest test by test. UI tests run headless.
include(GoogleTest)

function(orvanta_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  if(CMAKE_CROSSCOMPILING)
    # Under an emulator (Wine) each start costs far more than a test: a few CTest tests per program,
    # each running a share of its tests (GoogleTest's sharding), side by side.
    foreach(shard RANGE 1 ${ORVANTA_EMULATOR_SHARDS})
      math(EXPR index "${shard} - 1")
      add_test(NAME ${name}_${shard} COMMAND ${name} WORKING_DIRECTORY ${ORVANTA_RUNTIME_DIR})
      set_tests_properties(${name}_${shard} PROPERTIES FIXTURES_REQUIRED emulator
        ENVIRONMENT "GTEST_TOTAL_SHARDS=${ORVANTA_EMULATOR_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
  else()
    # Scratch files go to the build tree's own temporary folder, so that two build trees (two
    # checkouts, or a developer's run beside CI's) never share a test's scratch folder or log.
    gtest_discover_tests(${name}
      WORKING_DIRECTORY ${ORVANTA_RUNTIME_DIR}
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;TMPDIR=${ORVANTA_TEST_TMPDIR}"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

set(ORVANTA_TEST_TMPDIR ${CMAKE_BINARY_DIR}/tmp)
file(MAKE_DIRECTORY ${ORVANTA_TEST_TMPDIR})

# Wine's prefix, server and services come up before the first test and go after the last
# (cmake/wine-run.sh).
set(ORVANTA_EMULATOR_SHARDS 4)
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR MATCHES "wine-run.sh$")
  add_test(NAME emulator_start COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --start
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  add_test(NAME emulator_stop COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} --stop
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  set_tests_properties(emulator_start PROPERTIES FIXTURES_SETUP emulator)
  set_tests_properties(emulator_stop PROPERTIES FIXTURES_CLEANUP emulator)
endif()

# orvanta_add_benchmark(NAME SOURCES a.cpp LIBS lib1)
function(orvanta_add_benchmark name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
endfunction()
