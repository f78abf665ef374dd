# SPDX-License-Identifier: MIT
# Read by CPack for each package it makes.
cmake_policy(VERSION 3.20)

# An exported SOURCE_DATE_EPOCH wins; otherwise the changelog's date
# (cmake/packaging.cmake) makes the packages reproducible by default.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} OR "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${CPACK_KUSZOB_DATE})
endif()

# lintian's override belongs in the .deb alone: any other install prefix
# would get a file that means nothing there.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(CPACK_INSTALL_CMAKE_PROJECTS
        ${CPACK_KUSZOB_BINARY_DIR} kuszob ALL /
        ${CPACK_KUSZOB_BINARY_DIR} kuszob lintian /)
endif()

# Windows' Extract All, and 7-Zip's "Extract to name\", make a folder named
# after the zip themselves: a folder inside it would nest a second one.
if(CPACK_GENERATOR STREQUAL "ZIP")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
