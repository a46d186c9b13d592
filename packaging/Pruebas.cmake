# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# The checks of what is delivered.  None needs a display; each leaves its files in this folder.
find_program(VELMARAS_DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
find_program(VELMARAS_APPSTREAMCLI appstreamcli REQUIRED)
find_package(Qt6 6.4 REQUIRED COMPONENTS Svg)
find_package(GTest REQUIRED)
include(GoogleTest)

# Any message fails, a hint included: desktop-file-validate itself lets hints pass.
add_test(NAME velmaras.EntradaDeEscritorio
         COMMAND ${VELMARAS_DESKTOP_FILE_VALIDATE}
                 ${CMAKE_CURRENT_SOURCE_DIR}/${VELMARAS_ID}.desktop)
set_tests_properties(velmaras.EntradaDeEscritorio PROPERTIES FAIL_REGULAR_EXPRESSION ".")
add_test(NAME velmaras.Metainfo
         COMMAND ${VELMARAS_APPSTREAMCLI} validate --no-net
                 ${VELMARAS_METAINFO})

# Every source file states its copyright and licence, where a clone has the REUSE tool.  It lints
# a copy of the sources: with no VCS to ask, it would walk the build folders too.
find_program(VELMARAS_REUSE reuse)
if(VELMARAS_REUSE)
  add_test(NAME velmaras.Licencias
           COMMAND ${PROJECT_SOURCE_DIR}/tests/empaquetado/CopiarFuentes.sh ${PROJECT_SOURCE_DIR}
                   ${CMAKE_CURRENT_BINARY_DIR}/licencias ${VELMARAS_REUSE} lint)
endif()

add_executable(velmaras_iconos_tests
  ${PROJECT_SOURCE_DIR}/tests/ui/PruebasQtMain.cpp
  ${PROJECT_SOURCE_DIR}/tests/empaquetado/IconosTest.cpp)
target_link_libraries(velmaras_iconos_tests PRIVATE velmaras_ui Qt6::Svg GTest::gtest
                                              velmaras_entorno_de_prueba)
target_compile_definitions(velmaras_iconos_tests PRIVATE
  VELMARAS_PNG_32="${VELMARAS_PNG_32}" VELMARAS_SVG="${VELMARAS_SVG}")
add_dependencies(velmaras_iconos_tests velmaras_iconos)
velmaras_opciones(velmaras_iconos_tests)
gtest_discover_tests(velmaras_iconos_tests DISCOVERY_MODE PRE_TEST
  PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# What a user installs is a plain build: a sanitized one is neither installed nor packaged.
if(NOT VELMARAS_SANITIZE)
  # Installs into a scratch prefix, then builds tests/consumer against it and runs it.
  set(VELMARAS_PREFIJO ${CMAKE_CURRENT_BINARY_DIR}/prefijo)
  add_test(NAME velmaras.Instalar
           COMMAND ${CMAKE_COMMAND}
                   -DCOMPILACION=${PROJECT_BINARY_DIR} -DPREFIJO=${VELMARAS_PREFIJO}
                   -P ${PROJECT_SOURCE_DIR}/tests/empaquetado/Instalar.cmake)
  set_tests_properties(velmaras.Instalar PROPERTIES FIXTURES_SETUP velmaras_prefijo)
  add_test(NAME velmaras.CabecerasPortables
           COMMAND ${CMAKE_COMMAND} -DCABECERAS=${VELMARAS_PREFIJO}/include/velmaras
                   -P ${PROJECT_SOURCE_DIR}/tests/empaquetado/CabecerasPortables.cmake)
  set_tests_properties(velmaras.CabecerasPortables PROPERTIES FIXTURES_REQUIRED velmaras_prefijo)

  # tests/consumer built and run by each compiler and by each route.  Against the installed
  # package it takes the strictest warnings as errors, with the installed headers included as
  # ordinary ones (CMake would include an imported target's as system headers, which hides their
  # warnings), and so does each installed header compiled alone (tests/empaquetado/cabeceras);
  # through add_subdirectory it is built with no flag at all, as docs/biblioteca.md shows it.
  set(estrictas "-Wall -Wextra -Wpedantic -Wconversion -Werror")
  # scripts/bootstrap --pruebas installs both compilers; a build without one leaves its rows out.
  set(compiladores)
  set(familias GNU Clang)
  set(programas g++-12 clang++-14)
  foreach(compilador programa IN ZIP_LISTS familias programas)
    string(TOUPPER ${compilador} mayusculas)
    find_program(VELMARAS_${mayusculas} NAMES ${programa})
    if(VELMARAS_${mayusculas})
      list(APPEND compiladores ${compilador})
    else()
      message(STATUS "Sin ${programa}: las pruebas de consumidor con ${compilador} no se registran")
    endif()
  endforeach()
  foreach(compilador ${compiladores})
    string(TOUPPER ${compilador} mayusculas)
    set(ejecutable ${VELMARAS_${mayusculas}})
    add_test(NAME velmaras.Consumidor.Paquete.${compilador}
             COMMAND ${CMAKE_CTEST_COMMAND}
                     --build-and-test ${PROJECT_SOURCE_DIR}/tests/consumer
                                      ${CMAKE_CURRENT_BINARY_DIR}/consumidor/paquete_${compilador}
                     --build-generator ${CMAKE_GENERATOR}
                     --build-options -DCMAKE_PREFIX_PATH=${VELMARAS_PREFIJO}
                                     -DCMAKE_CXX_COMPILER=${ejecutable}
                                     -DCMAKE_CXX_EXTENSIONS=OFF
                                     -DCMAKE_NO_SYSTEM_FROM_IMPORTED=ON
                                     "-DCMAKE_CXX_FLAGS=${estrictas}"
                     --test-command consumidor)
    set_tests_properties(velmaras.Consumidor.Paquete.${compilador} PROPERTIES
                         FIXTURES_REQUIRED velmaras_prefijo ENVIRONMENT LC_ALL=C)
    add_test(NAME velmaras.Cabeceras.${compilador}
             COMMAND ${CMAKE_CTEST_COMMAND}
                     --build-and-test ${PROJECT_SOURCE_DIR}/tests/empaquetado/cabeceras
                                      ${CMAKE_CURRENT_BINARY_DIR}/cabeceras/${compilador}
                     --build-generator ${CMAKE_GENERATOR}
                     --build-options -DCMAKE_PREFIX_PATH=${VELMARAS_PREFIJO}
                                     -DCMAKE_CXX_COMPILER=${ejecutable}
                                     -DCMAKE_CXX_EXTENSIONS=OFF
                                     -DCMAKE_NO_SYSTEM_FROM_IMPORTED=ON
                                     "-DCMAKE_CXX_FLAGS=${estrictas}")
    set_tests_properties(velmaras.Cabeceras.${compilador} PROPERTIES
                         FIXTURES_REQUIRED velmaras_prefijo)
    add_test(NAME velmaras.Consumidor.Subdirectorio.${compilador}
             COMMAND ${CMAKE_CTEST_COMMAND}
                     --build-and-test ${PROJECT_SOURCE_DIR}/tests/consumer
                                      ${CMAKE_CURRENT_BINARY_DIR}/consumidor/fuentes_${compilador}
                     --build-generator ${CMAKE_GENERATOR}
                     --build-options -DVELMARAS_FUENTES=${PROJECT_SOURCE_DIR}
                                     -DCMAKE_CXX_COMPILER=${ejecutable}
                     --test-command consumidor)
    set_tests_properties(velmaras.Consumidor.Subdirectorio.${compilador} PROPERTIES
                         ENVIRONMENT LC_ALL=C)
  endforeach()
  # A consumer built with -ffast-math, whose compiler may take every double for finite, still gets
  # every error: the installed headers leave each floating-point test to the library, and the
  # core built inside the consumer's build keeps its own floating-point options, whether the
  # consumer sets CMAKE_CXX_FLAGS or add_compile_options.  That build runs as CI does, asks for
  # VELMARAS_WERROR and gives every file a warning, which must stay a warning in another project.
  # Then a shared library of another project that links the installed core, and the consumer
  # built without CMake from what pkg-config gives.
  foreach(compilador ${compiladores})
    string(TOUPPER ${compilador} mayusculas)
    foreach(ruta Paquete Subdirectorio)
      if(ruta STREQUAL "Paquete")
        set(opciones -DCMAKE_PREFIX_PATH=${VELMARAS_PREFIJO} "-DCMAKE_CXX_FLAGS=-O2 -ffast-math")
      else()
        set(opciones -DVELMARAS_FUENTES=${PROJECT_SOURCE_DIR} -DVELMARAS_WERROR=ON
                     -DOPCIONES_DEL_CONSUMIDOR=-ffast-math
                     "-DCMAKE_CXX_FLAGS=-O2 -ffast-math -DAVISO -DAVISO=2")
      endif()
      add_test(NAME velmaras.Consumidor.FastMath.${ruta}.${compilador}
               COMMAND ${CMAKE_CTEST_COMMAND}
                       --build-and-test ${PROJECT_SOURCE_DIR}/tests/consumer
                                        ${CMAKE_CURRENT_BINARY_DIR}/consumidor/fast_math_${ruta}_${compilador}
                       --build-generator ${CMAKE_GENERATOR}
                       --build-target errores
                       --build-options ${opciones} -DCMAKE_CXX_COMPILER=${VELMARAS_${mayusculas}}
                       --test-command errores)
      set_tests_properties(velmaras.Consumidor.FastMath.${ruta}.${compilador} PROPERTIES
                           ENVIRONMENT CI=true)
    endforeach()
    set_tests_properties(velmaras.Consumidor.FastMath.Paquete.${compilador} PROPERTIES
                         FIXTURES_REQUIRED velmaras_prefijo)
    add_test(NAME velmaras.Consumidor.Compartida.${compilador}
             COMMAND ${CMAKE_CTEST_COMMAND}
                     --build-and-test ${PROJECT_SOURCE_DIR}/tests/consumer/compartida
                                      ${CMAKE_CURRENT_BINARY_DIR}/consumidor/compartida_${compilador}
                     --build-generator ${CMAKE_GENERATOR}
                     --build-options -DCMAKE_PREFIX_PATH=${VELMARAS_PREFIJO}
                                     -DCMAKE_CXX_COMPILER=${VELMARAS_${mayusculas}}
                     --test-command usa_complemento)
    add_test(NAME velmaras.Consumidor.PkgConfig.${compilador}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/consumer/ConPkgConfig.sh ${PKG_CONFIG_EXECUTABLE}
                     ${VELMARAS_${mayusculas}} ${VELMARAS_PREFIJO}/${VELMARAS_PKGCONFIG_DIR}
                     ${CMAKE_CURRENT_BINARY_DIR}/consumidor/pkgconfig_${compilador})
    set_tests_properties(velmaras.Consumidor.Compartida.${compilador}
                         velmaras.Consumidor.PkgConfig.${compilador} PROPERTIES
                         FIXTURES_REQUIRED velmaras_prefijo ENVIRONMENT LC_ALL=C)
  endforeach()

  # The installed package takes ICU of its own major version, a later minor one too, and no other.
  math(EXPR anterior "${VELMARAS_ICU_MAYOR} - 1")
  foreach(version ${VELMARAS_ICU_MAYOR}.9 ${VELMARAS_ICU_SIGUIENTE}.1 ${anterior}.1)
    add_test(NAME velmaras.IcuDelPaquete.${version}
             COMMAND ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR}/tests/empaquetado/icu
                     -B ${CMAKE_CURRENT_BINARY_DIR}/icu/${version}
                     -DCMAKE_PREFIX_PATH=${VELMARAS_PREFIJO} -DICU_HALLADA=${version})
    set_tests_properties(velmaras.IcuDelPaquete.${version} PROPERTIES
                         FIXTURES_REQUIRED velmaras_prefijo)
    if(NOT version MATCHES "^${VELMARAS_ICU_MAYOR}\\.")
      set_tests_properties(velmaras.IcuDelPaquete.${version} PROPERTIES PASS_REGULAR_EXPRESSION
        "unsuitable version \"${version}\", but required is exact[ \n]+version \"${VELMARAS_ICU_MAYOR}\"")
    endif()
  endforeach()
  add_test(NAME velmaras.Direcciones
           COMMAND ${CMAKE_COMMAND} -DFUENTES=${PROJECT_SOURCE_DIR}
                   -DCARPETA=${CMAKE_CURRENT_BINARY_DIR}/direcciones -DGZIP=${VELMARAS_GZIP}
                   -DGENERADOR=${CMAKE_GENERATOR}
                   -P ${PROJECT_SOURCE_DIR}/tests/empaquetado/Direcciones.cmake)
  foreach(idioma es en)
    set(carpeta man1)
    if(idioma STREQUAL "es")
      set(carpeta es/man1)
    endif()
    add_test(NAME velmaras.PaginaDeManual.${idioma}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/empaquetado/PaginaDeManual.sh
                     ${VELMARAS_PREFIJO}/${CMAKE_INSTALL_MANDIR}/${carpeta}/velmaras-metricas.1.gz
                     ${PROJECT_VERSION})
    set_tests_properties(velmaras.PaginaDeManual.${idioma} PROPERTIES
                         FIXTURES_REQUIRED velmaras_prefijo)
  endforeach()

  # The program is compiled with the fortified libc calls of a hardened build.
  add_test(NAME velmaras.Fortificado
           COMMAND ${CMAKE_COMMAND} -E echo
                   "$<TARGET_PROPERTY:velmaras-metricas,COMPILE_DEFINITIONS>")
  set_tests_properties(velmaras.Fortificado PROPERTIES
                       PASS_REGULAR_EXPRESSION "(^|[^A-Z_])_FORTIFY_SOURCE=2([^0-9]|$)")
  # The program alone, built as Debian's and Ubuntu's optimize=+lto builds it, must start.
  add_test(NAME velmaras.ArranqueConLto
           COMMAND ${CMAKE_CTEST_COMMAND}
                   --build-and-test ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/lto
                   --build-generator ${CMAKE_GENERATOR}
                   --build-noclean --build-target velmaras-metricas
                   --build-options -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
                                   -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
                                   "-DCMAKE_CXX_FLAGS=-flto=auto -ffat-lto-objects"
                   --test-command ${PROJECT_SOURCE_DIR}/tests/empaquetado/ArranqueConLto.sh
                                  ${CMAKE_CURRENT_BINARY_DIR}/lto/ui/velmaras-metricas)
  # Its build is the longest test: started first, it runs beside the others.
  set_tests_properties(velmaras.ArranqueConLto PROPERTIES COST 1000)
  add_test(NAME velmaras.PaqueteDeb
           COMMAND ${PROJECT_SOURCE_DIR}/tests/empaquetado/PaqueteDeb.sh
                   ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}/CPackConfig.cmake
                   ${CMAKE_CURRENT_BINARY_DIR}/deb ${PROJECT_VERSION})
  set_tests_properties(velmaras.PaqueteDeb PROPERTIES FIXTURES_SETUP velmaras_deb)
  # The packages of debian/, against cpack's; skipped where debhelper is missing.
  add_test(NAME velmaras.RutaDebian
           COMMAND ${PROJECT_SOURCE_DIR}/tests/empaquetado/RutaDebian.sh ${PROJECT_SOURCE_DIR}
                   ${CMAKE_CURRENT_BINARY_DIR}/debian ${CMAKE_CURRENT_BINARY_DIR}/deb)
  set_tests_properties(velmaras.RutaDebian PROPERTIES
                       FIXTURES_REQUIRED velmaras_deb SKIP_RETURN_CODE 77 COST 500)

  # The fixed costs, the same whatever a change touches: other builds and the packages.
  # `ctest -LE lento` leaves them out; scripts/test runs them.
  set_tests_properties(velmaras.ArranqueConLto velmaras.PaqueteDeb velmaras.RutaDebian
                       PROPERTIES LABELS lento)
  foreach(compilador ${compiladores})
    set_tests_properties(velmaras.Consumidor.Paquete.${compilador}
                         velmaras.Consumidor.Subdirectorio.${compilador}
                         velmaras.Consumidor.FastMath.Paquete.${compilador}
                         velmaras.Consumidor.FastMath.Subdirectorio.${compilador}
                         velmaras.Consumidor.Compartida.${compilador}
                         velmaras.Consumidor.PkgConfig.${compilador}
                         velmaras.Cabeceras.${compilador} PROPERTIES LABELS lento)
  endforeach()
endif()
