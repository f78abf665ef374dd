# SPDX-License-Identifier: MIT
# The tests of a build for Linux or another POSIX system: natively, under the
# emulator of the processor it was built for, or under valgrind's memcheck;
# with the shims that make a read or an allocation fail, and the count past
# 2^31 and a line of 1 GiB behind KUSZOB_LONG_TESTS.

# The shims that make a read or an allocation fail are built for the
# program's own processor, since its loader takes them in.
add_library(failread MODULE failread.cpp)
target_link_libraries(failread PRIVATE kuszob_flags)
# It defines the C library's read, which fortified headers define inline.
target_compile_options(failread PRIVATE -U_FORTIFY_SOURCE)
target_compile_definitions(e2e_test PRIVATE FAILREAD="$<TARGET_FILE:failread>")
add_dependencies(e2e_test failread)
# The sanitizers' allocator comes first and would never see this one.
if(KUSZOB_SANITIZE)
    target_compile_definitions(e2e_test PRIVATE KUSZOB_SANITIZED)
else()
    add_library(failalloc MODULE failalloc.cpp)
    target_link_libraries(failalloc PRIVATE kuszob_flags)
    target_compile_definitions(e2e_test PRIVATE FAILALLOC="$<TARGET_FILE:failalloc>")
    add_dependencies(e2e_test failalloc)
endif()
# The end-to-end cases start the program through the emulator, as the
# host's shell cannot run it, or under memcheck, where any error it
# finds fails the case.
if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(launcher ${CMAKE_CROSSCOMPILING_EMULATOR})
    target_compile_definitions(e2e_test PRIVATE KUSZOB_QEMU)
    if(kuszob_endless_limit) # the toolchain file's, for its emulator
        target_compile_definitions(e2e_test PRIVATE KUSZOB_ENDLESS_LIMIT="${kuszob_endless_limit}")
    endif()
elseif(KUSZOB_MEMCHECK)
    find_program(KUSZOB_VALGRIND valgrind REQUIRED)
    set(launcher ${KUSZOB_VALGRIND} --tool=memcheck --quiet --error-exitcode=99 --leak-check=full
                 --show-leak-kinds=definite --errors-for-leak-kinds=definite)
    target_compile_definitions(e2e_test PRIVATE KUSZOB_MEMCHECK)
endif()
if(launcher)
    set(quoted "")
    foreach(arg IN LISTS launcher)
        string(APPEND quoted " '${arg}'")
    endforeach()
    target_compile_definitions(e2e_test PRIVATE KUSZOB_LAUNCHER="${quoted}")
endif()
if(KUSZOB_LONG_TESTS AND NOT CMAKE_CROSSCOMPILING)
    # About 25 GB of rising values through a FIFO, under a minute.
    add_executable(rising rising.cpp)
    target_link_libraries(rising PRIVATE kuszob_flags)
    add_test(NAME count_past_int32
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/fifo_count.sh 2147483648 $<TARGET_FILE:kuszob>
                     $<TARGET_FILE:rising>)
    # One line of 1 GiB, through a FIFO: a few seconds, and about twice its
    # length in memory.
    add_test(NAME gib_line
             COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/fifo_count.sh 2 $<TARGET_FILE:kuszob>
                     bash ${CMAKE_CURRENT_SOURCE_DIR}/gib_line.sh)
    set_tests_properties(count_past_int32 gib_line PROPERTIES TIMEOUT 900 LABELS long)
endif()
gtest_discover_tests(enor_test PROPERTIES ${test_properties} LABELS unit DISCOVERY_TIMEOUT 120)
gtest_discover_tests(e2e_test PROPERTIES ${test_properties} LABELS e2e DISCOVERY_TIMEOUT 120)
