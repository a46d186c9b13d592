# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# Compiler options for the project's own targets only, so that a project that pulls this one in
# with add_subdirectory keeps its own flags.
#
# -ffp-contract=off keeps the compiler from fusing a product and a sum into one FMA: every
# formula rounds after each operation, as written, on every machine.  Warnings become errors in
# CI only.
#
# Every target gets the flags of a hardened Debian build (what `DEB_BUILD_MAINT_OPTIONS=
# hardening=+all dpkg-buildflags` gives, less -O2 and -g, which the build type sets): the stack
# protector, format checks, fortified libc calls, a position-independent executable and read-only
# relocations bound at start-up.  The tests run the very code that ships.
#
# All code is compiled position-independent (-fPIC): the core, so that another project can link
# it into a shared library or a plugin, and the programs, because Qt is built with
# reduce_relocations and binds its own data inside its libraries, which code compiled for a PIE
# would reach through copy relocations instead, each a second copy that Qt never sees.  Programs
# are linked with -pie alone.  CMake's own PIE switch would put -fPIE on the link line too, which
# an LTO build (-flto) takes as the mode to generate all the code in, -fPIC overridden: the
# program then crashes at start in QGuiApplication.
#
# VELMARAS_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, any
# report fatal; with clang it also instruments the code for the fuzz targets in fuzz/.  It leaves
# _FORTIFY_SOURCE out: the fortified libc calls would bypass AddressSanitizer's own checks.
#
# VELMARAS_BENCH_AND_FUZZ builds the benchmarks of bench/ and, in a sanitized clang build, the fuzz
# targets of fuzz/; a release build without tests builds only what it installs.
option(VELMARAS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VELMARAS_BENCH_AND_FUZZ "Build the benchmarks and the fuzz targets" ${BUILD_TESTING})

set(VELMARAS_ENDURECIMIENTO -fstack-protector-strong -Wformat -Werror=format-security)

set(VELMARAS_SANITIZADORES
  -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
  -fno-omit-frame-pointer)

function(velmaras_opciones objetivo)
  target_compile_options(${objetivo} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -ffp-contract=off
    $<$<BOOL:$ENV{CI}>:-Werror>
    ${VELMARAS_ENDURECIMIENTO})
  get_target_property(tipo ${objetivo} TYPE)
  if(tipo STREQUAL "EXECUTABLE")
    target_compile_options(${objetivo} PRIVATE -fPIC)
    target_link_options(${objetivo} PRIVATE -pie)
  else()
    set_target_properties(${objetivo} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_link_options(${objetivo} PRIVATE LINKER:-z,relro LINKER:-z,now)
  if(VELMARAS_SANITIZE)
    target_compile_options(${objetivo} PRIVATE ${VELMARAS_SANITIZADORES})
    target_compile_definitions(${objetivo} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${objetivo} PRIVATE ${VELMARAS_SANITIZADORES})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${objetivo} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  else()
    target_compile_definitions(${objetivo} PRIVATE _FORTIFY_SOURCE=2)
  endif()
endfunction()
