# SPDX-License-Identifier: MIT
# Cross-builds for Debian's s390x (IBM Z, big-endian, 64-bit)
# with Debian's g++-s390x-linux-gnu; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(kuszob_triple s390x-linux-gnu)
set(kuszob_qemu qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
