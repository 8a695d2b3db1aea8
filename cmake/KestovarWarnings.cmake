# One place for the warning set, so that every target of the project is held to the same standard.
function(kestovar_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    # GCC 12 at -O3 warns of overlapping copies inside std::string's operator+ that cannot happen
    # (its bug 105329); the warning says nothing about our code.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>)
endfunction()

# The day every test draws its figures on (SOURCE_DATE_EPOCH, 2026-12-01), so that drawings made
# at different moments, or on Linux and under Wine, are the same bytes.
set(KESTOVAR_TEST_DATE_EPOCH 1796083200)

# Adds a GoogleTest executable linked to the core and registers its tests with CTest.
function(kestovar_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  kestovar_warnings(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE KESTOVAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # A cross build lists its tests when CTest runs, under the emulator, not while building; Wine
  # turns file names into the host's bytes by the locale's character set, which must be UTF-8.
  if(CMAKE_CROSSCOMPILING)
    set(discovery PRE_TEST)
    set(locale C.UTF-8)
  else()
    set(discovery POST_BUILD)
    set(locale C)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE ${discovery} DISCOVERY_TIMEOUT 60 PROPERTIES
                       ENVIRONMENT "LC_ALL=${locale}"
                       ENVIRONMENT_MODIFICATION "SOURCE_DATE_EPOCH=set:${KESTOVAR_TEST_DATE_EPOCH}")
endfunction()
