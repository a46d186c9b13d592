# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# cmake -DFUENTES=<checkout> -P CapasDeCarpetas.cmake
# The project's folders form layers, each including only from the ones before it, so that no
# folder includes from one that includes it back.  Fails naming every include that breaks this.
set(capas errors catalogue platform conversion ui)

set(fallos "")
foreach(carpeta IN LISTS capas)
  list(FIND capas ${carpeta} nivel)
  file(GLOB_RECURSE archivos ${FUENTES}/${carpeta}/*.h ${FUENTES}/${carpeta}/*.cpp)
  foreach(archivo IN LISTS archivos)
    file(STRINGS ${archivo} inclusiones REGEX "^#include \"[a-z]+/")
    foreach(inclusion IN LISTS inclusiones)
      string(REGEX REPLACE "^#include \"([a-z]+)/.*" "\\1" incluida "${inclusion}")
      list(FIND capas ${incluida} nivelIncluida)
      if(nivelIncluida GREATER_EQUAL nivel AND NOT incluida STREQUAL carpeta)
        file(RELATIVE_PATH relativo ${FUENTES} ${archivo})
        string(APPEND fallos "\n  ${relativo}: ${inclusion}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(fallos)
  message(FATAL_ERROR "Inclusiones contra el orden de las capas (${capas}):${fallos}")
endif()
