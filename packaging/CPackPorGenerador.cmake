# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# Read by cpack for each generator.  A .deb's synopsis is the first line of its component's
# description; without this, CPack would put the one project summary in front of both.
if(CPACK_GENERATOR STREQUAL "DEB")
  unset(CPACK_PACKAGE_DESCRIPTION_SUMMARY)
endif()
