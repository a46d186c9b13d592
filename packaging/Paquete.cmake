# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# `cpack -G DEB` in the build folder makes one .deb per component.  The program's Depends come
# from dpkg-shlibdeps (the X11 plugin is in libqt6gui6); Qt's Spanish translations, which Qt
# loads at run time when they are there, and the Wayland plugin are recommended.  The
# descriptions are English, the archive's language; the program itself is Spanish.
set(CPACK_PACKAGE_NAME velmaras-metricas)
set(CPACK_PACKAGE_VENDOR "Equipo de Velmaras metricas")
set(CPACK_PACKAGE_CONTACT "${VELMARAS_CONTACTO}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "unit converter with a Spanish interface")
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
set(CPACK_DEBIAN_PROGRAMA_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
set(CPACK_COMPONENT_PROGRAMA_DESCRIPTION
    "unit converter with a Spanish interface
Pick the kind of unit, the unit of the value and the unit to convert to,
type the value and see the result at once. It holds 86 units of 13 kinds:
length, area, volume, time, speed, mass, force, energy, power, pressure,
temperature, angle and currency. The program is in Spanish; its manual
page comes in Spanish and in English.")

set(CPACK_DEBIAN_DESARROLLO_PACKAGE_NAME libvelmaras-dev)
set(CPACK_DEBIAN_DESARROLLO_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DESARROLLO_PACKAGE_DEPENDS
    "libicu-dev (>= ${ICU_VERSION}), libicu-dev (<< ${VELMARAS_ICU_SIGUIENTE}~)")
set(CPACK_COMPONENT_DESARROLLO_DESCRIPTION
    "unit conversion library of Velmaras metricas
The static library velmaras::core, with no graphical interface: the
catalogue of units, the conversion rules and the number services, with its
headers, its CMake package (find_package(velmaras)) and its pkg-config file.
Every conversion gives the same bits on every architecture it is built for.")

include(CPack)
