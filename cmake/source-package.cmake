# SPDX-License-Identifier: MIT
# Run by CPack before it packs: in the source package, drops every staged
# file that git does not track (a crash file, an editor's backup, a fuzz
# corpus), and the folders left empty, so that the package holds exactly
# the tracked files. A tree that is not a git checkout, such as an
# unpacked source package, is packed as it is.
cmake_policy(VERSION 3.20)
if(NOT CPACK_INSTALLED_DIRECTORIES)
    return() # a binary package
endif()
execute_process(COMMAND git -C ${CPACK_KUSZOB_SOURCE_DIR} ls-files
                OUTPUT_VARIABLE tracked RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
    message(STATUS "not a git checkout: the source package holds the whole tree")
    return()
endif()
string(REPLACE "\n" ";" tracked "${tracked}")
file(GLOB_RECURSE staged LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY}
     ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(f IN LISTS staged)
    if(NOT f IN_LIST tracked)
        message(STATUS "not tracked, left out: ${f}")
        file(REMOVE ${CPACK_TEMPORARY_DIRECTORY}/${f})
    endif()
endforeach()
file(GLOB_RECURSE dirs LIST_DIRECTORIES true ${CPACK_TEMPORARY_DIRECTORY}/*)
list(SORT dirs ORDER DESCENDING) # a folder's contents before the folder
foreach(d IN LISTS dirs)
    if(IS_DIRECTORY ${d})
        file(GLOB left ${d}/*)
        if(NOT left)
            file(REMOVE_RECURSE ${d})
        endif()
    endif()
endforeach()
