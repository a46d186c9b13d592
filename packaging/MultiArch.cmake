# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# Run by cpack on the packages it made: marks libvelmaras-dev "Multi-Arch: same", as Debian's
# other static libraries are, a field that CPack does not write.  dpkg-deb unpacks the package
# and builds it again with the field added.
foreach(paquete IN LISTS CPACK_PACKAGE_FILES)
  if(NOT paquete MATCHES "/libvelmaras-dev_[^/]*\\.deb$")
    continue()
  endif()
  set(arbol ${paquete}.arbol)
  file(REMOVE_RECURSE ${arbol})
  execute_process(COMMAND dpkg-deb --raw-extract ${paquete} ${arbol} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${arbol}/DEBIAN/control control)
  string(STRIP "${control}" control)
  file(WRITE ${arbol}/DEBIAN/control "${control}\nMulti-Arch: same\n")
  execute_process(COMMAND dpkg-deb --root-owner-group -Zxz --build ${arbol} ${paquete}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${arbol})
endforeach()
