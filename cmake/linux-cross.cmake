# SPDX-License-Identifier: MIT
# The part that the Linux cross builds share; each toolchain file sets
# kuszob_triple (Debian's name of the target, as in g++-<triple>) and
# kuszob_qemu (qemu-user's program for it) first. The tests run under
# qemu-user, with the target's own libraries from /usr/<triple>.
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${kuszob_triple}-gcc)
set(CMAKE_CXX_COMPILER ${kuszob_triple}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${kuszob_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The target's loader would also read the host's /etc/ld.so.cache and could
# take a host library of the same processor family from it (i686 on an
# x86-64 host); the library path keeps it to the target's own.
set(CMAKE_CROSSCOMPILING_EMULATOR ${kuszob_qemu} -L /usr/${kuszob_triple}
    -E LD_LIBRARY_PATH=/usr/${kuszob_triple}/lib)
