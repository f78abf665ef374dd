# SPDX-License-Identifier: MIT
# The Windows build's tests, under wine. They are found in the sources, since
# listing them would already need wine at build time, and they share one
# wine prefix, made before the first and removed after the last.
set(prefix ${CMAKE_CURRENT_BINARY_DIR}/wineprefix)
set(wine_env WINEPREFIX=${prefix} WINEDEBUG=-all)
gtest_add_tests(TARGET enor_test TEST_LIST unit)
gtest_add_tests(TARGET e2e_test TEST_LIST e2e)
set_tests_properties(${unit} ${e2e} PROPERTIES ${test_properties}
    ENVIRONMENT "${wine_env}" FIXTURES_REQUIRED wine_prefix)
set_tests_properties(${unit} PROPERTIES LABELS unit)
set_tests_properties(${e2e} PROPERTIES LABELS e2e)
add_test(NAME wine_prefix_setup
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_prefix.sh setup ${prefix})
add_test(NAME wine_prefix_cleanup
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/wine_prefix.sh cleanup ${prefix})
set_tests_properties(wine_prefix_setup PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT ${timeout})
set_tests_properties(wine_prefix_cleanup PROPERTIES FIXTURES_CLEANUP wine_prefix TIMEOUT ${timeout})
