# A folder joins the build once it has a CMakeLists.txt of its own.
function(mirelkan_add_folder dir)
  if(EXISTS "${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt")
    add_subdirectory("${CMAKE_SOURCE_DIR}/${dir}" "${CMAKE_BINARY_DIR}/${dir}")
  endif()
endfunction()

# mirelkan_add_test(NAME name SOURCES ... LIBS ...)
# One GoogleTest executable; its cases are listed to ctest when ctest runs,
# so the build never has to start a test program.
function(mirelkan_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gmock GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# mirelkan_add_fuzzer(NAME name SOURCES ... LIBS ... SECONDS n)
# A libFuzzer target, built only in the fuzz build (clang). ctest runs it for a
# bounded time under the label "fuzz"; a crash or a sanitizer report fails it.
function(mirelkan_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;SECONDS" "SOURCES;LIBS" ${ARGN})
  if(NOT MIRELKAN_SANITIZE STREQUAL "fuzz")
    return()
  endif()
  if(NOT F_SECONDS)
    set(F_SECONDS 5)
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS})
  target_link_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz_all ${F_NAME})
  set(corpus "${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}.corpus")
  file(MAKE_DIRECTORY "${corpus}")
  add_test(NAME ${F_NAME}
    COMMAND ${F_NAME} -max_total_time=${F_SECONDS} -rss_limit_mb=2048 -timeout=10 "${corpus}")
  set_tests_properties(${F_NAME} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()
