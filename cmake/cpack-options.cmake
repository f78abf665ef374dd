# SPDX-License-Identifier: MIT
# Read by CPack for each package it makes.
cmake_policy(VERSION 3.20)

# An exported SOURCE_DATE_EPOCH wins; otherwise the changelog's date
# (cmake/packaging.cmake) makes the packages reproducible by default.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KUSZOB_DATE})
endif()

# Each package installs the files by their component, not as a whole: an
# install of the whole would rewrite the build's install_manifest.txt with
# the package's own paths, and an uninstall by it after cpack would delete
# those rather than what cmake --install put in place. lintian's override
# belongs in the .deb alone: any other install prefix would get a file that
# means nothing there.
set(CPACK_INSTALL_CMAKE_PROJECTS ${CPACK_KUSZOB_BINARY_DIR} kuszob Unspecified /)
if(CPACK_GENERATOR STREQUAL "DEB")
    list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${CPACK_KUSZOB_BINARY_DIR} kuszob lintian /)
    # Without dpkg-shlibdeps the .deb would lack its Depends (which
    # cmake/deb-depends.cmake checks), and without file CPack makes none:
    # either fails the packaging.
    foreach(tool dpkg-shlibdeps file)
        find_program(KUSZOB_HAS_${tool} ${tool})
        if(NOT KUSZOB_HAS_${tool})
            message(FATAL_ERROR "${tool} not found (Debian: apt-get install dpkg-dev file): no .deb is made")
        endif()
    endforeach()
endif()

# Windows' Extract All, and 7-Zip's "Extract to name\", make a folder named
# after the zip themselves: a folder inside it would nest a second one.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
