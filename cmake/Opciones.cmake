# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# Compiler options for the project's own targets only, so that a project that pulls this one in
# with add_subdirectory keeps its own flags.
#
# -ffp-contract=off keeps the compiler from fusing a product and a sum into one FMA: every
# formula rounds after each operation, as written, on every machine.  Warnings become errors in
# CI only.
#
# VELMARAS_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, any
# report fatal; with clang it also instruments the code for the fuzz targets in fuzz/.
option(VELMARAS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

set(VELMARAS_SANITIZADORES
  -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
  -fno-omit-frame-pointer)

function(velmaras_opciones objetivo)
  target_compile_options(${objetivo} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -ffp-contract=off
    $<$<BOOL:$ENV{CI}>:-Werror>)
  if(VELMARAS_SANITIZE)
    target_compile_options(${objetivo} PRIVATE ${VELMARAS_SANITIZADORES})
    target_compile_definitions(${objetivo} PRIVATE _GLIBCXX_ASSERTIONS)
    target_link_options(${objetivo} PRIVATE ${VELMARAS_SANITIZADORES})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${objetivo} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endif()
endfunction()
