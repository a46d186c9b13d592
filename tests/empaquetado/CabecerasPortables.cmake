# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# cmake -DCABECERAS=<prefix>/include/velmaras -P CabecerasPortables.cmake
# The installed headers hold standard C++ only: compiler-specific code (inline assembly,
# attributes, built-ins and pragmas of one compiler) stays in the library's .cpp files and in the
# headers that only they include.
file(GLOB_RECURSE cabeceras ${CABECERAS}/*.h)
if(NOT cabeceras)
  message(FATAL_ERROR "Ninguna cabecera en ${CABECERAS}")
endif()
set(fallos "")
foreach(cabecera IN LISTS cabeceras)
  file(STRINGS ${cabecera} lineas
       REGEX "(^|[^A-Za-z0-9_])(asm|__asm__|__attribute__|__builtin_[a-z_]+)([^A-Za-z0-9_]|$)|#pragma +(GCC|clang)|\\[\\[(gnu|clang)::")
  foreach(linea IN LISTS lineas)
    file(RELATIVE_PATH relativa ${CABECERAS} ${cabecera})
    string(APPEND fallos "\n  ${relativa}: ${linea}")
  endforeach()
endforeach()
if(fallos)
  message(FATAL_ERROR "Código propio de un compilador en las cabeceras instaladas:${fallos}")
endif()
