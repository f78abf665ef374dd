# SPDX-License-Identifier: MIT
# The English and the Hungarian documents must say the same facts that a
# user acts on: each named file must hold each fact meant for its kind.
# Usage: cmake -DROOT=<source dir> -P tests/docs_agree.cmake
cmake_policy(VERSION 3.20)
set(message "Hibás fájl")
# A line without a number is 0: a header line above -5, -3, -8, or an
# empty line after them, changes the count.
set(everywhere "kuszob szam:2" "kuszob szam:3" "${message}" "chcp 1250" "UTF-16" "1 500" "3,9" "-5, -3, -8")
set(readmes_and_pages "0xE1" "iconv -f windows-1250")
# The zip is extracted first, and a path with a blank is quoted; a Desktop
# in OneDrive has another path, and ¶ marks an empty line in Notepad.
set(readmes_and_guides "adat.txt.txt" "\"C:\\Users\\Anna\\Desktop\\Új mappa\\kuszob-" "OneDrive" "¶")
# The .deb needs dpkg-dev and file to be made, and the packages glibc 2.35.
set(readmes_alone "dpkg-dev file" "2.35" ". ~/.profile")
set(english_readme_and_guide "Extract All")
set(hungarian_readme_and_guide "Összes kibontása")

set(readmes README.md README.hu.md)
set(pages doc/kuszob.1.in doc/kuszob.hu.1.in)
set(guides doc/windows/README.txt doc/windows/OLVASSEL.txt)

set(failed FALSE)
foreach(doc IN LISTS readmes pages guides)
    file(READ ${ROOT}/${doc} text)
    # The man pages' escapes, as a reader sees them.
    string(REPLACE "\\-" "-" text "${text}")
    string(REPLACE "\\ " " " text "${text}")
    string(REPLACE "\\[u00E1]" "á" text "${text}")
    set(facts ${everywhere})
    if(doc IN_LIST readmes OR doc IN_LIST pages)
        list(APPEND facts ${readmes_and_pages})
    endif()
    if(doc IN_LIST readmes OR doc IN_LIST guides)
        list(APPEND facts ${readmes_and_guides})
    endif()
    if(doc IN_LIST readmes)
        list(APPEND facts ${readmes_alone})
    endif()
    if(doc MATCHES "^(README.md|doc/windows/README.txt)$")
        list(APPEND facts ${english_readme_and_guide})
    elseif(doc MATCHES "^(README.hu.md|doc/windows/OLVASSEL.txt)$")
        list(APPEND facts ${hungarian_readme_and_guide})
    endif()
    foreach(fact IN LISTS facts)
        string(FIND "${text}" "${fact}" at)
        if(at LESS 0)
            message(SEND_ERROR "${doc} does not say \"${fact}\"")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(NOT failed)
    message(STATUS "the documents agree")
endif()
