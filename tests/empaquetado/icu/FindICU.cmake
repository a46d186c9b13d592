# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# An ICU of version ICU_HALLADA, with the components and version check of CMake's FindICU.
set(ICU_VERSION ${ICU_HALLADA})
foreach(componente uc i18n)
  add_library(ICU::${componente} INTERFACE IMPORTED)
  set(ICU_${componente}_FOUND TRUE)
endforeach()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(ICU REQUIRED_VARS ICU_VERSION VERSION_VAR ICU_VERSION
                                  HANDLE_COMPONENTS)
