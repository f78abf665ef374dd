# SPDX-License-Identifier: MIT
# Cross-builds for Debian's armel (32-bit ARM, soft float, little-endian)
# with Debian's g++-arm-linux-gnueabi; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(kuszob_triple arm-linux-gnueabi)
set(kuszob_qemu qemu-arm)
# qemu-arm aborts at start when told to reserve less than the whole 4 GiB
# of the guest, and cannot reserve that under the endless line's usual
# limit on the address space; a larger one, with no reservation, works.
set(kuszob_endless_limit "ulimit -v 5000000 &&")
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
