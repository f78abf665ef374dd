# SPDX-License-Identifier: MIT
# Cross-builds for Debian's i386 (32-bit x86, little-endian)
# with Debian's g++-i686-linux-gnu; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(kuszob_triple i686-linux-gnu)
set(kuszob_qemu qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
