# SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
# SPDX-License-Identifier: MIT

# cmake -DREADME=<docs/biblioteca.md> -DEJEMPLO=<tests/consumer/consumidor.cpp> -P EjemploAlDia.cmake
# The library page shows the consumer's program from its first #include on, in the code block that
# follows the marker naming the file; fails while the two differ.
file(READ ${README} readme)
file(READ ${EJEMPLO} ejemplo)
set(marca "<!-- tests/consumer/consumidor.cpp -->\n```cpp\n")
string(FIND "${readme}" "${marca}" inicio)
if(inicio EQUAL -1)
  message(FATAL_ERROR "${README} no muestra el ejemplo: falta la marca ${marca}")
endif()
string(LENGTH "${marca}" largo)
math(EXPR inicio "${inicio} + ${largo}")
string(SUBSTRING "${readme}" ${inicio} -1 resto)
string(FIND "${resto}" "```" fin)
string(SUBSTRING "${resto}" 0 ${fin} mostrado)
string(FIND "${ejemplo}" "#include" desde)
string(SUBSTRING "${ejemplo}" ${desde} -1 codigo)
if(NOT mostrado STREQUAL codigo)
  message(FATAL_ERROR "El ejemplo de ${README} no es ${EJEMPLO}; cópielo desde su primer #include")
endif()
