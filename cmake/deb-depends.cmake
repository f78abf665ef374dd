# SPDX-License-Identifier: MIT
# Run by CPack after it has made the packages: a .deb without Depends, as
# CPack makes one when dpkg-shlibdeps is missing or fails, does not ship.
cmake_policy(VERSION 3.20)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(package MATCHES "\\.deb$")
        execute_process(COMMAND dpkg-deb -f ${package} Depends OUTPUT_VARIABLE depends
                        OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
        if(NOT status EQUAL 0 OR depends STREQUAL "")
            file(REMOVE ${package})
            message(FATAL_ERROR "${package} has no Depends (Debian: apt-get install dpkg-dev): removed")
        endif()
    endif()
endforeach()
