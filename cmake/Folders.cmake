# How the folders join the build. Every folder is named in the top-level
# CMakeLists.txt and must have a CMakeLists.txt of its own; every library and
# test names its sources one by one, so a missing or misspelt file stops the
# configure instead of silently dropping code or tests.

function(mirelkan_add_folder dir)
  if(NOT EXISTS "${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt")
    message(FATAL_ERROR "${dir}: the folder has no CMakeLists.txt")
  endif()
  add_subdirectory("${CMAKE_SOURCE_DIR}/${dir}" "${CMAKE_BINARY_DIR}/${dir}")
endfunction()

# Stops the configure when a listed source is missing or a dependency is not a
# target (yet): libraries are added in dependency order.
function(mirelkan_check_sources owner)
  foreach(source IN LISTS ARGN)
    if(NOT IS_ABSOLUTE "${source}")
      set(source "${CMAKE_CURRENT_SOURCE_DIR}/${source}")
    endif()
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "${owner}: source file ${source} does not exist")
    endif()
  endforeach()
endfunction()

function(mirelkan_check_targets owner)
  foreach(dependency IN LISTS ARGN)
    if(NOT TARGET ${dependency})
      message(FATAL_ERROR "${owner}: dependency ${dependency} is not a target; is its folder added first?")
    endif()
  endforeach()
endfunction()

# mirelkan_library(NAME mk_x INCLUDE_AS prefix SOURCES ... [DEPENDS ...]
#                  [PRIVATE_DEPENDS ...] [AUTOMOC])
# A static library of the folder's sources. Its users include its headers as
# "prefix/Header.hpp" through an include root that holds this folder alone
# (a link in the build tree), so a library reaches only the folders it
# declares: the engine cannot include the user interface.
function(mirelkan_library)
  cmake_parse_arguments(L "AUTOMOC" "NAME;INCLUDE_AS" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  if(NOT L_NAME OR NOT L_INCLUDE_AS OR NOT L_SOURCES)
    message(FATAL_ERROR "mirelkan_library needs NAME, INCLUDE_AS and SOURCES")
  endif()
  mirelkan_check_sources(${L_NAME} ${L_SOURCES})
  mirelkan_check_targets(${L_NAME} ${L_DEPENDS} ${L_PRIVATE_DEPENDS})

  set(root "${CMAKE_BINARY_DIR}/include/${L_NAME}")
  set(link "${root}/${L_INCLUDE_AS}")
  get_filename_component(link_parent "${link}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${link}" SYMBOLIC)
  endif()

  add_library(${L_NAME} STATIC ${L_SOURCES})
  target_include_directories(${L_NAME} PUBLIC "${root}")
  target_link_libraries(${L_NAME} PUBLIC ${L_DEPENDS} PRIVATE ${L_PRIVATE_DEPENDS})
  if(L_AUTOMOC)
    set_target_properties(${L_NAME} PROPERTIES AUTOMOC ON)
  endif()
endfunction()

# mirelkan_add_test(NAME name SOURCES ... LIBS ... [PROPERTIES name value ...])
# One GoogleTest executable; its cases are listed to ctest when ctest runs,
# so the build never has to start a test program. PROPERTIES are further
# ctest properties of every case (RESOURCE_LOCK for cases that share a file).
function(mirelkan_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;PROPERTIES" ${ARGN})
  if(NOT T_NAME OR NOT T_SOURCES)
    message(FATAL_ERROR "mirelkan_add_test needs NAME and SOURCES")
  endif()
  mirelkan_add_program(NAME ${T_NAME} SOURCES ${T_SOURCES} LIBS ${T_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${T_NAME}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300 ${T_PROPERTIES})
endfunction()

# mirelkan_add_program(NAME name SOURCES ... LIBS ...)
# A plain executable: the program itself or a benchmark.
function(mirelkan_add_program)
  cmake_parse_arguments(P "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT P_NAME OR NOT P_SOURCES)
    message(FATAL_ERROR "mirelkan_add_program needs NAME and SOURCES")
  endif()
  mirelkan_check_sources(${P_NAME} ${P_SOURCES})
  mirelkan_check_targets(${P_NAME} ${P_LIBS})
  add_executable(${P_NAME} ${P_SOURCES})
  target_link_libraries(${P_NAME} PRIVATE ${P_LIBS} Threads::Threads)
endfunction()

# mirelkan_add_fuzzer(NAME name SOURCES ... LIBS ... SECONDS n)
# A libFuzzer target, built only in the fuzz build (clang). ctest runs it for a
# bounded time under the label "fuzz"; a crash or a sanitizer report fails it.
function(mirelkan_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;SECONDS" "SOURCES;LIBS" ${ARGN})
  mirelkan_check_sources(${F_NAME} ${F_SOURCES})
  mirelkan_check_targets(${F_NAME} ${F_LIBS})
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
