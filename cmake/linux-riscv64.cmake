# SPDX-License-Identifier: MIT
# Cross-builds for Debian's riscv64 (64-bit RISC-V, little-endian)
# with Debian's g++-riscv64-linux-gnu; the tests run under qemu-user.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(kuszob_triple riscv64-linux-gnu)
set(kuszob_qemu qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
