# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# The documents that Debian asks of every package: the manual pages, and in
# share/doc/<package>/ a copyright file in the machine-readable format and the changelog.
# Compressed as dh_compress does (gzip -9n: no name, no time stamp), so that two builds of one
# source give the same bytes.
find_program(VELMARAS_GZIP gzip REQUIRED)

# debian/ holds the copyright file and the changelog that both routes ship.  Here they name the
# configured maintainer, and the copyright file the configured page.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_SOURCE_DIR}/debian/changelog)
set(fuente)
if(VELMARAS_WEB)
  set(fuente "Source: ${VELMARAS_WEB}\n")
endif()
file(READ ${PROJECT_SOURCE_DIR}/debian/copyright texto)
string(REGEX REPLACE "\nUpstream-Contact: [^\n]*\n"
       "\nUpstream-Contact: ${VELMARAS_CONTACTO}\n${fuente}" texto "${texto}")
set(VELMARAS_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(CONFIGURE OUTPUT ${VELMARAS_COPYRIGHT} CONTENT "${texto}" @ONLY)
file(READ ${PROJECT_SOURCE_DIR}/debian/changelog texto)
string(REGEX REPLACE "\n -- [^\n]*>  " "\n -- ${VELMARAS_CONTACTO}  " texto "${texto}")
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog CONTENT "${texto}" @ONLY)

# velmaras_comprimir(FILE NAME): FILE, as NAME with .gz in the folder comprimidos/.
function(velmaras_comprimir archivo nombre)
  set(copia ${CMAKE_CURRENT_BINARY_DIR}/comprimidos/${nombre})
  add_custom_command(OUTPUT ${copia}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${archivo} ${copia}
    COMMAND ${VELMARAS_GZIP} -9nf ${copia}
    DEPENDS ${archivo}
    VERBATIM)
endfunction()
# The manual page in the program's Spanish, and the same in English, the one man shows by default.
velmaras_comprimir(${CMAKE_CURRENT_SOURCE_DIR}/velmaras-metricas.1 es/velmaras-metricas.1)
velmaras_comprimir(${CMAKE_CURRENT_SOURCE_DIR}/velmaras-metricas.en.1 velmaras-metricas.1)
velmaras_comprimir(${CMAKE_CURRENT_BINARY_DIR}/changelog changelog)
set(VELMARAS_MANUAL_ES ${CMAKE_CURRENT_BINARY_DIR}/comprimidos/es/velmaras-metricas.1.gz)
set(VELMARAS_MANUAL ${CMAKE_CURRENT_BINARY_DIR}/comprimidos/velmaras-metricas.1.gz)
set(VELMARAS_CAMBIOS ${CMAKE_CURRENT_BINARY_DIR}/comprimidos/changelog.gz)
add_custom_target(velmaras_documentos ALL
                  DEPENDS ${VELMARAS_MANUAL_ES} ${VELMARAS_MANUAL} ${VELMARAS_CAMBIOS})
# As with the icon: whatever builds what a package holds builds its documents too.
add_dependencies(velmaras-metricas velmaras_documentos)
add_dependencies(velmaras_core velmaras_documentos)

install(FILES ${VELMARAS_MANUAL_ES} DESTINATION ${CMAKE_INSTALL_MANDIR}/es/man1 COMPONENT programa)
install(FILES ${VELMARAS_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT programa)
install(FILES ${VELMARAS_COPYRIGHT} ${VELMARAS_CAMBIOS}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmaras-metricas COMPONENT programa)
install(FILES ${VELMARAS_COPYRIGHT} ${VELMARAS_CAMBIOS}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/libvelmaras-dev COMPONENT desarrollo)
