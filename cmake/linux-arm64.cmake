# SPDX-License-Identifier: MIT
# Cross-builds for Debian's arm64 (64-bit ARM, little-endian)
# with Debian's g++-aarch64-linux-gnu; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(kuszob_triple aarch64-linux-gnu)
set(kuszob_qemu qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
