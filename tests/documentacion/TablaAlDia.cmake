# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# cmake -DGENERADOR=<velmaras_tabla_de_codigos> -DDOCUMENTO=<docs/codigos.md> -P TablaAlDia.cmake
# Fails while the committed table differs from what the catalogue writes.
execute_process(COMMAND ${GENERADOR} OUTPUT_VARIABLE escrita RESULT_VARIABLE resultado)
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "${GENERADOR} falló: ${resultado}")
endif()
file(READ ${DOCUMENTO} guardada)
if(NOT escrita STREQUAL guardada)
  message(FATAL_ERROR "${DOCUMENTO} no está al día con el catálogo; reescríbalo con\n"
                      "  ${GENERADOR} > ${DOCUMENTO}")
endif()
