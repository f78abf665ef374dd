# SPDX-License-Identifier: MIT
# Cross-builds for Debian's mipsel (32-bit MIPS, little-endian)
# with Debian's g++-mipsel-linux-gnu; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR mips)
set(kuszob_triple mipsel-linux-gnu)
set(kuszob_qemu qemu-mipsel)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
