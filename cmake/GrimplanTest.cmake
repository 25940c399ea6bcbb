# grimplan_add_test(<name> SOURCES <files...> [LIBS <targets...>] [SERIAL] [TETHRIN])
# Builds a GoogleTest program and registers it with ctest; ctest runs it under Wine
# through CMAKE_CROSSCOMPILING_EMULATOR. TETHRIN makes it wait for the control
# library's registration in the test prefix; SERIAL keeps it away from other tests
# (it drives the shared desktop's focus or keyboard).
function(grimplan_add_test name)
  cmake_parse_arguments(T "SERIAL;TETHRIN" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 600)
  if(T_SERIAL)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  if(T_TETHRIN)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED tethrin)
  endif()
endfunction()
