// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "platform/Utf8.h"

#include <cstddef>

namespace velmaras {
namespace {

bool EsAlta(char32_t Aux) { return Aux >= 0xD800 && Aux <= 0xDBFF; }
bool EsBaja(char32_t Aux) { return Aux >= 0xDC00 && Aux <= 0xDFFF; }

// The byte of a code point's bits from Desde upwards, under a lead or continuation mark.
char Byte(char32_t PuntoAux, int DesdeAux, char32_t MarcaAux, char32_t MascaraAux) {
  return static_cast<char>(MarcaAux | ((PuntoAux >> DesdeAux) & MascaraAux));
}

}  // namespace

std::string EnUtf8(std::u16string_view TextoAux) {
  std::string utf8;
  utf8.reserve(TextoAux.size());
  for (std::size_t i = 0; i < TextoAux.size(); ++i) {
    char32_t punto = TextoAux[i];
    if (EsAlta(punto) && i + 1 < TextoAux.size() && EsBaja(TextoAux[i + 1])) {
      punto = 0x10000 + ((punto - 0xD800) << 10) + (TextoAux[++i] - 0xDC00);
    } else if (EsAlta(punto) || EsBaja(punto)) {
      punto = 0xFFFD;
    }
    if (punto < 0x80) {
      utf8 += static_cast<char>(punto);
    } else if (punto < 0x800) {
      utf8 += Byte(punto, 6, 0xC0, 0x1F);
      utf8 += Byte(punto, 0, 0x80, 0x3F);
    } else if (punto < 0x10000) {
      utf8 += Byte(punto, 12, 0xE0, 0x0F);
      utf8 += Byte(punto, 6, 0x80, 0x3F);
      utf8 += Byte(punto, 0, 0x80, 0x3F);
    } else {
      utf8 += Byte(punto, 18, 0xF0, 0x07);
      utf8 += Byte(punto, 12, 0x80, 0x3F);
      utf8 += Byte(punto, 6, 0x80, 0x3F);
      utf8 += Byte(punto, 0, 0x80, 0x3F);
    }
  }
  return utf8;
}

}  // namespace velmaras
