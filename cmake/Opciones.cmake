# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# Compiler options for the project's own targets only: a project that takes this one in with
# add_subdirectory keeps its own flags, and its own ones cannot reach these.

option(VELMARAS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
# Only where this project is built for itself: a consumer's cache gets neither, and no warning
# of a newer compiler can break a consumer's build.
if(PROJECT_IS_TOP_LEVEL)
  # The core's tests alone need GoogleTest and nothing else, no display either: what a package
  # build runs.
  option(VELMARAS_CORE_TESTS_ONLY "Build only the core's tests" OFF)
  set(con_pruebas ${BUILD_TESTING})
  if(VELMARAS_CORE_TESTS_ONLY)
    set(con_pruebas OFF)
  endif()
  option(VELMARAS_BENCH_AND_FUZZ "Build the benchmarks and the fuzz targets" ${con_pruebas})
  option(VELMARAS_WERROR "Make the project's warnings errors" OFF)
endif()

# The hardening of a Debian build (dpkg-buildflags with hardening=+all, less -O2 and -g).
set(VELMARAS_ENDURECIMIENTO -fstack-protector-strong -Wformat -Werror=format-security)

set(VELMARAS_SANITIZADORES
  -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
  -fno-omit-frame-pointer)

function(velmaras_opciones objetivo)
  # After the consumer's flags, so that theirs cannot undo them: IEEE arithmetic, rounded after
  # each operation as written (no FMA), which the errors of the conversions rest on.
  target_compile_options(${objetivo} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -fno-fast-math -ffp-contract=off
    ${VELMARAS_ENDURECIMIENTO})
  if(VELMARAS_WERROR AND PROJECT_IS_TOP_LEVEL)
    target_compile_options(${objetivo} PRIVATE -Werror)
  endif()
  # Everything position-independent: the core for a consumer's shared library, the programs
  # because Qt binds its own data (reduce_relocations).  -pie alone at the link, since CMake's
  # -fPIE there makes an LTO build generate non-PIC code that crashes in QGuiApplication.
  # -fno-semantic-interposition: no other library replaces our functions at load time, so the
  # compiler may inline one into another (Factor into every conversion) as it would without -fPIC.
  target_compile_options(${objetivo} PRIVATE -fno-semantic-interposition)
  get_target_property(tipo ${objetivo} TYPE)
  if(tipo STREQUAL "EXECUTABLE")
    target_compile_options(${objetivo} PRIVATE -fPIC)
    target_link_options(${objetivo} PRIVATE -pie)
  else()
    set_target_properties(${objetivo} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  target_link_options(${objetivo} PRIVATE LINKER:-z,relro LINKER:-z,now)
  # Sanitized without _FORTIFY_SOURCE, whose libc calls would bypass AddressSanitizer's checks;
  # with clang, instrumented for the fuzz targets too.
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
