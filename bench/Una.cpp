// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// One conversion as a process, to set beside units -t: "velmaras_bench_una 100 cm m" writes "1".
// Numbers are read and written in the C locale; unit symbols are ASCII.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "conversion/clsVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace {

using velmaras::clsVelmaras;

std::u16string AU16(std::string_view TextoAux) { return {TextoAux.begin(), TextoAux.end()}; }

// The code of the unit with that symbol, or -1.
std::int32_t CodigoDe(std::u16string_view SimboloAux) {
  for (std::int32_t codigo = 0; codigo <= 85; ++codigo) {
    if (clsVelmaras::TextoUnidad(codigo) == SimboloAux) return codigo;
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("uso: velmaras_bench_una VALOR UNIDAD UNIDAD_DESTINO\n", stderr);
    return 2;
  }
  const velmaras::numeros::Localidad c("C");
  const std::int32_t de = CodigoDe(AU16(argv[2]));
  const std::int32_t a = CodigoDe(AU16(argv[3]));
  if (de < 0 || a < 0) {
    std::fputs("unidad desconocida\n", stderr);
    return 1;
  }
  try {
    const double valor = velmaras::numeros::ConvertirTexto(AU16(argv[1]), c);
    const velmaras::ValorConvertido convertido = clsVelmaras().Conversion(valor, de, a);
    if (!convertido) {
      std::fputs("unidades no conformes\n", stderr);
      return 1;
    }
    const std::u16string texto = velmaras::numeros::FormatearNumero(*convertido, {}, c);
    std::printf("%s\n", std::string(texto.begin(), texto.end()).c_str());
  } catch (const velmaras::ErrorVelmaras& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
