# SPDX-License-Identifier: MIT
# Builds with clang and LLVM's C++ library, libc++, as macOS and FreeBSD do.
# GoogleTest is then built here from its sources, since an installed one is
# built against another library.
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -stdlib=libc++)
set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON)
