# SPDX-License-Identifier: MIT
# Cross-builds for Debian's mips64el (64-bit MIPS, little-endian)
# with Debian's g++-mips64el-linux-gnuabi64; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR mips64)
set(kuszob_triple mips64el-linux-gnuabi64)
set(kuszob_qemu qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
