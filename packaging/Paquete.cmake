# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# `cpack -G DEB` in the build folder makes one .deb per component.  The program's Depends come
# from dpkg-shlibdeps (the X11 plugin is in libqt6gui6), plus Qt's Spanish translations, which Qt
# loads at run time and no linker sees; the Wayland plugin is recommended.
set(CPACK_PACKAGE_NAME velmaras-metricas)
set(CPACK_PACKAGE_VENDOR "Equipo de Velmaras metricas")
set(CPACK_PACKAGE_CONTACT "${VELMARAS_CONTACTO}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Conversor de unidades de medida")
set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMARAS_WEB}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/CPackPorGenerador.cmake)
# Stripped as Debian strips, which CPACK_STRIP_FILES does not do: it leaves the static library
# and the program's .comment section alone.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/Despojar.cmake)
set(CPACK_VELMARAS_STRIP ${CMAKE_STRIP})
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/MultiArch.cmake)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL programa desarrollo)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Both packages come from one source, whose changelog they share.
set(CPACK_DEBIAN_PACKAGE_SOURCE velmaras-metricas)

set(CPACK_DEBIAN_PROGRAMA_PACKAGE_NAME velmaras-metricas)
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_DEPENDS qt6-translations-l10n)
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_COMPONENT_PROGRAMA_DESCRIPTION
    "Conversor de unidades de medida
Elija el tipo de unidad, la unidad del dato y la unidad a convertir, escriba
el valor y vea el resultado al instante. Reúne 86 unidades de 13 tipos:
longitud, área, volumen, tiempo, velocidad, masa, fuerza, energía, potencia,
presión, temperatura, ángulo y moneda.")

set(CPACK_DEBIAN_DESARROLLO_PACKAGE_NAME libvelmaras-dev)
set(CPACK_DEBIAN_DESARROLLO_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DESARROLLO_PACKAGE_DEPENDS
    "libicu-dev (>= ${ICU_VERSION}), libicu-dev (<< ${VELMARAS_ICU_SIGUIENTE}~)")
set(CPACK_COMPONENT_DESARROLLO_DESCRIPTION
    "Biblioteca de conversión de Velmaras metricas
La biblioteca estática velmaras::core, sin interfaz gráfica: el catálogo de
unidades, las reglas de conversión y los servicios numéricos, con sus
cabeceras y su paquete de CMake (find_package(velmaras)).")

include(CPack)
