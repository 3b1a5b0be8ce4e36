# One static library per source folder, made of every .cpp in it, so that adding a
# class is adding its file pair.
function(tg_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE TANGOCHO_VERSION="${PROJECT_VERSION}")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(TANGOCHO_DEBUG_BUILD)
    target_compile_definitions(${name} PUBLIC TANGOCHO_DEBUG_BUILD=1)
  endif()
endfunction()

# One GoogleTest binary per test folder. The engine, data and shell ones also
# run under the sanitizers: the sanitized_tests target builds them, and their
# tests carry the label "sanitized".
set(TANGOCHO_SANITIZED_TESTS "^test_(engine|data|shell)")
function(tg_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  # The environment goes last: its list would take the place of the next name.
  set(properties ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  if(name MATCHES "${TANGOCHO_SANITIZED_TESTS}")
    list(PREPEND properties LABELS sanitized)
    if(NOT TARGET sanitized_tests)
      add_custom_target(sanitized_tests)
    endif()
    add_dependencies(sanitized_tests ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

