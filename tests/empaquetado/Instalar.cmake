# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# cmake -DCOMPILACION=<build folder> -DPREFIJO=<prefix> -P Instalar.cmake
# Installs every component into an emptied prefix, as `cmake --install` does for a user.
file(REMOVE_RECURSE "${PREFIJO}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${COMPILACION}" --prefix "${PREFIJO}"
                RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "cmake --install falló: ${resultado}")
endif()
