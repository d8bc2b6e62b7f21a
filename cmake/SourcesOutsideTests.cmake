# SPDX-License-Identifier: GPL-3.0-or-later
# The C++ sources outside tests/, for the checks that hold everywhere but in the tests.
file(GLOB_RECURSE sources
    ${ROOT}/game/*.h ${ROOT}/game/*.cpp ${ROOT}/ai/*.h ${ROOT}/ai/*.cpp
    ${ROOT}/storage/*.h ${ROOT}/storage/*.cpp ${ROOT}/ui/*.h ${ROOT}/ui/*.cpp
    ${ROOT}/fuzz/*.h ${ROOT}/fuzz/*.cpp ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp
    ${ROOT}/packaging/*.h ${ROOT}/packaging/*.cpp)
