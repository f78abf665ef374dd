# SPDX-License-Identifier: MIT
# Cross-builds for Debian's powerpc (32-bit PowerPC, big-endian)
# with Debian's g++-powerpc-linux-gnu; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(kuszob_triple powerpc-linux-gnu)
set(kuszob_qemu qemu-ppc)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
