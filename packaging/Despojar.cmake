# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# Run by cpack on the staged files before it builds a package: strips them as Debian's dh_strip
# does.  The program loses its symbols and its .comment and .note sections; the static library
# keeps the symbols that linking needs and loses its debugging data and its .comment sections,
# with its members' time stamps zeroed.
function(despojar archivo)
  execute_process(COMMAND "${CPACK_VELMARAS_STRIP}" ${ARGN} "${archivo}" RESULT_VARIABLE resultado)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "strip falló con ${archivo}")
  endif()
endfunction()

file(GLOB_RECURSE archivos LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
set(programas ${archivos})
list(FILTER programas INCLUDE REGEX "/bin/[^/]+$")
foreach(archivo IN LISTS programas)
  despojar("${archivo}" --remove-section=.comment --remove-section=.note)
endforeach()
set(bibliotecas ${archivos})
list(FILTER bibliotecas INCLUDE REGEX "/lib[^/]*\\.a$")
foreach(archivo IN LISTS bibliotecas)
  despojar("${archivo}" --strip-debug --remove-section=.comment --remove-section=.note
           --enable-deterministic-archives)
endforeach()
