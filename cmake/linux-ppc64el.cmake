# SPDX-License-Identifier: MIT
# Cross-builds for Debian's ppc64el (64-bit POWER, little-endian)
# with Debian's g++-powerpc64le-linux-gnu; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(kuszob_triple powerpc64le-linux-gnu)
set(kuszob_qemu qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
