# SPDX-License-Identifier: MIT
# What cmake --install puts where, and the packages CPack makes of it: a
# .deb and a .tar.gz on Linux, a .zip that stands alone on Windows.
include(GNUInstallDirs)

# The man pages carry the project's version.
foreach(page kuszob.1 kuszob.hu.1)
    configure_file(doc/${page}.in ${PROJECT_BINARY_DIR}/man/${page} @ONLY)
endforeach()

if(WIN32)
    # Unpacked anywhere, the zip is all a user needs: the program, an example
    # to try it on, the licence, and a guide in Hungarian and in English, as
    # text with CR LF line ends, which every Notepad shows.
    install(TARGETS kuszob RUNTIME DESTINATION .)
    foreach(pair LICENSE:LICENSE.txt examples/adat.txt:adat.txt
                 doc/windows/OLVASSEL.txt:OLVASSEL.txt doc/windows/README.txt:README.txt)
        string(REPLACE ":" ";" pair ${pair})
        list(GET pair 0 source)
        list(GET pair 1 name)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${source})
        file(READ ${source} text)
        string(REPLACE "\n" "\r\n" text "${text}")
        string(REPLACE "@PROJECT_VERSION@" "${PROJECT_VERSION}" text "${text}")
        file(WRITE ${PROJECT_BINARY_DIR}/zip/${name} "${text}")
        install(FILES ${PROJECT_BINARY_DIR}/zip/${name} DESTINATION .)
    endforeach()
else()
    install(TARGETS kuszob RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # Debian's way: the man pages, and documents over 4 KiB, gzipped with no
    # name or time in the header. Made when configuring, so that installing
    # needs no more than the program built; a change configures again.
    set(docs README.md README.hu.md doc/changelog)
    find_program(KUSZOB_GZIP gzip)
    if(KUSZOB_GZIP)
        set(gz .gz)
        file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/gz)
        foreach(source ${PROJECT_BINARY_DIR}/man/kuszob.1 ${PROJECT_BINARY_DIR}/man/kuszob.hu.1 ${docs})
            get_filename_component(source ${source} ABSOLUTE)
            get_filename_component(name ${source} NAME)
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
            execute_process(COMMAND ${KUSZOB_GZIP} -9nc ${source} OUTPUT_FILE ${PROJECT_BINARY_DIR}/gz/${name}.gz
                            COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
        set(man ${PROJECT_BINARY_DIR}/gz)
        list(TRANSFORM docs REPLACE "^(.*/)?([^/]+)$" "${PROJECT_BINARY_DIR}/gz/\\2.gz")
    else()
        message(STATUS "gzip not found: the man pages and documents are installed uncompressed")
        set(gz "")
        set(man ${PROJECT_BINARY_DIR}/man)
    endif()
    install(FILES ${man}/kuszob.1${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
    install(FILES ${man}/kuszob.hu.1${gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/hu/man1 RENAME kuszob.1${gz})
    install(FILES ${docs} ${PROJECT_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(FILES examples/adat.txt DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
    # It means something in the .deb only (cmake/cpack-options.cmake).
    install(FILES doc/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
            RENAME kuszob COMPONENT lintian EXCLUDE_FROM_ALL)

    # The licence in Debian's machine-readable form, made from LICENSE, so
    # that the two cannot differ: its text after the copyright line, each
    # line indented and a blank one written as a dot.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
    file(READ LICENSE licence)
    string(REGEX REPLACE "^.*the kuszob authors\n\n" "" licence "${licence}")
    string(REGEX REPLACE "\n$" "" licence "${licence}")
    string(REPLACE "\n\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n" "\n " licence " ${licence}")
    file(WRITE ${PROJECT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: kuszob

Files: *
Copyright: 2026 the kuszob authors
License: Expat
${licence}
")
endif()

# Sets out to the seconds since 1970-01-01 00:00 UTC of a date in Debian's
# changelog form, "Sun, 20 Dec 2026 12:00:00 +0100".
function(kuszob_epoch date out)
    if(NOT date MATCHES ",  ?([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
        message(FATAL_ERROR "doc/changelog: the latest entry has no date in Debian's form")
    endif()
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} m)
    if(m LESS 0)
        message(FATAL_ERROR "doc/changelog: no month ${CMAKE_MATCH_2}")
    endif()
    # Days since 1970-01-01 of a civil date, its year counted from March so
    # that a leap day falls last.
    set(y ${CMAKE_MATCH_3})
    if(m LESS 2)
        math(EXPR y "${y} - 1")
        math(EXPR m "${m} + 10")
    else()
        math(EXPR m "${m} - 2")
    endif()
    math(EXPR days "${y} * 365 + ${y} / 4 - ${y} / 100 + ${y} / 400 + (153 * ${m} + 2) / 5 + ${CMAKE_MATCH_1} - 1 - 719468")
    math(EXPR offset "${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60")
    if(CMAKE_MATCH_7 STREQUAL "-")
        math(EXPR offset "-${offset}")
    endif()
    math(EXPR seconds "${days} * 86400 + ${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6} - (${offset})")
    set(${out} ${seconds} PARENT_SCOPE)
endfunction()

# The packages' date, when SOURCE_DATE_EPOCH is not exported: that of the
# latest entry of the changelog, as Debian's tools take it, so that a build
# from git and one from the source package give the same bytes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/doc/changelog)
file(STRINGS doc/changelog trailer REGEX "^ -- .*  [A-Z][a-z][a-z], " LIMIT_COUNT 1)
kuszob_epoch("${trailer}" CPACK_KUSZOB_DATE)

set(CPACK_VERBATIM_VARIABLES ON) # the values reach CPack as written here
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack-options.cmake)
set(CPACK_KUSZOB_BINARY_DIR ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGE_VENDOR "kuszob maintainers")
set(CPACK_PACKAGE_CONTACT "kuszob maintainers <maintainers@users.noreply.c-seed-c367b765.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "kuszob reads adat.txt in the working directory, one integer per line,
and prints how many of its values are strictly greater than every value
before them, as the label kuszob szam: followed by the count. It reads
the file once, a line at a time, so files of any size work; Windows line
ends, a UTF-8 byte order mark and values beyond the 32-bit range are
handled.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# The source package holds what git tracks, whatever else lies in the tree
# (cmake/source-package.cmake); these never go in.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/source-package.cmake)
set(CPACK_KUSZOB_SOURCE_DIR ${PROJECT_SOURCE_DIR})
if(WIN32)
    set(CPACK_GENERATOR ZIP)
    set(CPACK_SYSTEM_NAME win64)
else()
    set(CPACK_GENERATOR DEB TGZ)
    set(CPACK_SYSTEM_NAME ${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/deb-depends.cmake)
endif()
include(CPack)
