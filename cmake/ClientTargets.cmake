# Helpers that keep each folder's CMakeLists.txt to one line.

# client_library(<name> DEPS <targets...>)
# A static library of every .cpp below the calling folder.
function(client_library name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPS})
endfunction()

# client_tests(<name> DIR <dir> | DIRS <dirs...> DEPS <targets...>)
# One test executable of every .cpp below the given folders. Each folder's
# sources see their own folder as CLIENT_TEST_DIR (reference files live
# beside the tests).
function(client_tests folder)
  cmake_parse_arguments(A "" "DIR" "DIRS;DEPS" ${ARGN})
  set(srcs)
  foreach(dir IN LISTS A_DIR A_DIRS)
    file(GLOB_RECURSE dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
    set_property(SOURCE ${dir_srcs} APPEND PROPERTY COMPILE_DEFINITIONS CLIENT_TEST_DIR="${dir}")
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  set(exe test_${folder})
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${A_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # The test bodies themselves are built without optimisation: optimising and
  # instrumenting their large assertion-heavy functions took most of a
  # sanitizer build, and the code under test keeps the build's own level.
  target_compile_options(${exe} PRIVATE $<$<CONFIG:Debug>:-O0>)
  target_compile_definitions(${exe} PRIVATE CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES ENVIRONMENT "CLIENT_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()

# client_fuzzer(<name> DEPS <targets...>)
# fuzz/<name>.cpp defines LLVMFuzzerTestOneInput. With CLIENT_FUZZ it links
# libFuzzer; otherwise it links a small driver that replays fuzz/corpus/<name>/
# and runs under ctest.
function(client_fuzzer name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  set(exe fuzz_${name})
  if(CLIENT_FUZZ)
    add_executable(${exe} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
    target_link_options(${exe} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${exe} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
                          ${CMAKE_CURRENT_SOURCE_DIR}/replay_main.cpp)
    if(CLIENT_TESTS)
      add_test(NAME fuzz_replay.${name}
               COMMAND ${exe} ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    endif()
  endif()
  target_link_libraries(${exe} PRIVATE ${A_DEPS})
endfunction()

# client_bench(<name> DEPS <targets...>): bench/<name>.cpp on Google Benchmark.
function(client_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE ${A_DEPS} bench_support benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(bench_${name} PRIVATE CLIENT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The tests' in-memory tables serve the benchmarks too.
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
endfunction()
