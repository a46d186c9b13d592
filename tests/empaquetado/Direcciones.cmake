# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# cmake -DFUENTES=<sources> -DCARPETA=<scratch folder> -DGZIP=<gzip> -DGENERADOR=<generator>
#       -P Direcciones.cmake
# Configures the project twice.  With a maintainer and a page given, each packaged document names
# them, and none names a placeholder address; with no page, the metainfo names no page nor a
# screenshot on it, and the copyright file no source.
set(contacto "Ana Pérez <ana@metricas.test>")
set(web "https://metricas.test/velmaras")

# configurar(FOLDER ARGS...): a build folder of the packaging alone, its documents built.
function(configurar carpeta)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${FUENTES} -B ${carpeta} -G ${GENERADOR}
                          -DBUILD_TESTING=OFF ${ARGN}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${carpeta} --target velmaras_documentos
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()
# texto(FILE VARIABLE): the file's text, uncompressed where it is a .gz.
function(texto archivo variable)
  if(archivo MATCHES "\\.gz$")
    execute_process(COMMAND ${GZIP} -dc ${archivo} OUTPUT_VARIABLE contenido
                    COMMAND_ERROR_IS_FATAL ANY)
  else()
    file(READ ${archivo} contenido)
  endif()
  set(${variable} "${contenido}" PARENT_SCOPE)
endfunction()
function(exigir archivo buscado)
  texto(${archivo} contenido)
  string(FIND "${contenido}" "${buscado}" donde)
  if(donde EQUAL -1)
    message(SEND_ERROR "${archivo} no nombra «${buscado}»")
  endif()
endfunction()
function(excluir archivo regex)
  texto(${archivo} contenido)
  if(contenido MATCHES "${regex}")
    message(SEND_ERROR "${archivo} nombra «${CMAKE_MATCH_0}»")
  endif()
endfunction()

file(REMOVE_RECURSE ${CARPETA})
set(dada ${CARPETA}/dada)
configurar(${dada} "-DVELMARAS_CONTACTO=${contacto}" -DVELMARAS_WEB=${web})
set(paquetes ${dada}/packaging)
set(metainfo ${paquetes}/io.github.velmaras.Metricas.metainfo.xml)
set(cambios ${paquetes}/comprimidos/changelog.gz)
set(cpack ${dada}/CPackConfig.cmake)
foreach(archivo ${metainfo} ${paquetes}/copyright ${cpack})
  exigir(${archivo} ${web})
endforeach()
exigir(${metainfo} "<image>${web}/")
foreach(archivo ${paquetes}/copyright ${cambios} ${cpack})
  exigir(${archivo} ${contacto})
endforeach()
# Whatever the packaging folder holds, a shipped file or one that cpack reads.
file(GLOB_RECURSE archivos ${paquetes}/* ${dada}/CPack*Config.cmake)
list(FILTER archivos EXCLUDE REGEX "/CMakeFiles/")
foreach(archivo ${archivos})
  excluir(${archivo} "[^ <\"]*(example\\.(org|com|net)|\\.invalid)[^ >\"]*")
endforeach()

set(sin_web ${CARPETA}/sin_web)
configurar(${sin_web} "-DVELMARAS_CONTACTO=${contacto}")
excluir(${sin_web}/packaging/io.github.velmaras.Metricas.metainfo.xml "<(url|screenshots?|image)[ >]")
excluir(${sin_web}/packaging/copyright "\nSource:")
