# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# The documents that Debian asks of every package: the manual page, and in
# share/doc/<package>/ a copyright file in the machine-readable format and the changelog.
# Compressed as dh_compress does (gzip -9n: no name, no time stamp), so that two builds of one
# source give the same bytes.
find_program(VELMARAS_GZIP gzip REQUIRED)

# The licence text once, in LICENSE; the copyright file indents it as Debian's format wants,
# a lone "." standing for each empty line.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE texto)
string(FIND "${texto}" "Permission is hereby granted" inicio)
string(SUBSTRING "${texto}" ${inicio} -1 texto)
string(STRIP "${texto}" texto)
string(REPLACE "\n\n" "\n.\n" texto "${texto}")
string(REPLACE "\n" "\n " VELMARAS_TEXTO_MIT " ${texto}")
set(VELMARAS_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/copyright)
configure_file(copyright.in ${VELMARAS_COPYRIGHT} @ONLY)

# velmaras_comprimir(NAME): packaging/NAME, as NAME.gz in this build folder.
function(velmaras_comprimir nombre)
  set(copia ${CMAKE_CURRENT_BINARY_DIR}/${nombre})
  add_custom_command(OUTPUT ${copia}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${nombre} ${copia}
    COMMAND ${VELMARAS_GZIP} -9nf ${copia}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${nombre}
    VERBATIM)
endfunction()
velmaras_comprimir(velmaras-metricas.1)
velmaras_comprimir(changelog)
set(VELMARAS_MANUAL ${CMAKE_CURRENT_BINARY_DIR}/velmaras-metricas.1.gz)
set(VELMARAS_CAMBIOS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_target(velmaras_documentos ALL DEPENDS ${VELMARAS_MANUAL} ${VELMARAS_CAMBIOS})
# As with the icon: whatever builds what a package holds builds its documents too.
add_dependencies(velmaras-metricas velmaras_documentos)
add_dependencies(velmaras_core velmaras_documentos)

install(FILES ${VELMARAS_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programa)
install(FILES ${VELMARAS_COPYRIGHT} ${VELMARAS_CAMBIOS}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmaras-metricas COMPONENT programa)
install(FILES ${VELMARAS_COPYRIGHT} ${VELMARAS_CAMBIOS}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libvelmaras-dev COMPONENT desarrollo)
