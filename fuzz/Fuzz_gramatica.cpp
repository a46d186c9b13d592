// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

// Numbers built from a grammar, in every locale ICU holds and in C, out of the locale's own
// symbols and group sizes: a sign, grouped or plain digits of ASCII or the locale's own, a
// decimal mark, an exponent, and the forms people type (full-width, blanks around, a typed group
// mark).  Each must read bit for bit as strtod reads its ASCII form, or overflow where strtod
// does; and so must the same text with invisible characters put anywhere, through the filter the
// value box applies, unless one of them reorders the text, which is then no number.  Near-misses
// must be refused: a misplaced group mark, a leading zero group, a sign after the number, a group
// mark after the decimal mark.
#include <fuzzer/FuzzedDataProvider.h>
#include <unicode/uloc.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Invisibles.h"
#include "ModeloDeNumeros.h"
#include "errors/ErrorVelmaras.h"
#include "platform/ServiciosNumericos.h"

namespace {

using velmaras::ErrorVelmaras;
using velmaras::TipoError;
namespace numeros = velmaras::numeros;
namespace modelo = ModeloDeNumeros;

void Exigir(bool CondicionAux) {
  if (!CondicionAux) __builtin_trap();
}

// A number text as pieces, each one code point or one symbol, with its ASCII form alongside.
struct Texto {
  std::vector<std::u16string> Piezas;
  std::string Ascii;

  void Poner(const std::u16string& PiezaAux, const std::string& AsciiAux = {}) {
    Piezas.push_back(PiezaAux);
    Ascii += AsciiAux;
  }
  [[nodiscard]] std::u16string Junto() const {
    std::u16string junto;
    for (const std::u16string& pieza : Piezas) junto += pieza;
    return junto;
  }
};

enum class Forma { Valida, GrupoCorrido, GrupoDeCeros, SignoDetras, GrupoTrasDecimal, Cuantas };

struct Leido {
  std::optional<std::uint64_t> Bits;  // none: not a number
  bool FueraDeRango = false;
  friend bool operator==(const Leido&, const Leido&) = default;
};

Leido Leer(const std::u16string& TextoAux, const numeros::Localidad& LocalidadAux) {
  try {
    const std::optional<double> valor = numeros::LeerNumero(TextoAux, LocalidadAux);
    if (!valor) return {};
    return {std::bit_cast<std::uint64_t>(*valor)};
  } catch (const ErrorVelmaras& error) {
    Exigir(error.Tipo() == TipoError::Desbordamiento);
    return {std::nullopt, true};
  }
}

Leido PorStrtod(const std::string& AsciiAux) {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  errno = 0;
  const double valor = strtod_l(AsciiAux.c_str(), nullptr, c);
  if (errno == ERANGE && std::isinf(valor)) return {std::nullopt, true};
  return {std::bit_cast<std::uint64_t>(valor)};
}

const modelo::Simbolos& SimbolosDe(const std::string& NombreAux) {
  static std::map<std::string, modelo::Simbolos> hechos;
  const auto hallado = hechos.find(NombreAux);
  if (hallado != hechos.end()) return hallado->second;
  return hechos.emplace(NombreAux, modelo::De(NombreAux.c_str())).first->second;
}

class Constructor {
 public:
  Constructor(FuzzedDataProvider& DatosAux, const modelo::Simbolos& SimbolosAux)
      : Datos_(DatosAux),
        S_(SimbolosAux),
        Cifras_(S_.Cifras[Datos_.ConsumeIntegralInRange<std::size_t>(0, S_.Cifras.size() - 1)]) {}

  void Signo(Texto& TextoAux) {
    switch (Datos_.ConsumeIntegralInRange(0, 4)) {
      case 1:
        return TextoAux.Poner(u"+");
      case 2:
        return TextoAux.Poner(S_.Mas);
      case 3:
        return TextoAux.Poner(u"-", "-");
      case 4:
        return TextoAux.Poner(S_.Menos, "-");
      default:
        return;
    }
  }

  void Cifra(Texto& TextoAux, int ValorAux) {
    TextoAux.Poner(Cifras_[static_cast<std::size_t>(ValorAux)],
                   std::string(1, static_cast<char>('0' + ValorAux)));
  }

  void CifrasAlAzar(Texto& TextoAux, std::size_t CuantasAux) {
    for (std::size_t i = 0; i < CuantasAux; ++i)
      Cifra(TextoAux, Datos_.ConsumeIntegralInRange(0, 9));
  }

  // The integer part: plain, or in groups of the locale's sizes; the first group all zeros when
  // asked.  Returns where each group mark stands among the pieces.
  std::vector<std::size_t> Entera(Texto& TextoAux, bool AgrupadaAux, bool CerosAux) {
    std::vector<std::size_t> marcas;
    if (!AgrupadaAux) {
      CifrasAlAzar(TextoAux, Datos_.ConsumeIntegralInRange<std::size_t>(0, 20));
      return marcas;
    }
    const auto primero =
        Datos_.ConsumeIntegralInRange<std::size_t>(1, static_cast<std::size_t>(S_.Secundario));
    const auto medios = Datos_.ConsumeIntegralInRange<std::size_t>(0, 4);
    const auto tecleado = Datos_.ConsumeIntegralInRange<std::size_t>(0, S_.GruposTecleados.size());
    const std::u16string& grupo = tecleado == 0 ? S_.Grupo : S_.GruposTecleados[tecleado - 1];
    for (std::size_t i = 0; i < primero; ++i) {
      if (CerosAux) {
        Cifra(TextoAux, 0);
      } else {
        Cifra(TextoAux,
              i == 0 ? Datos_.ConsumeIntegralInRange(1, 9) : Datos_.ConsumeIntegralInRange(0, 9));
      }
    }
    for (std::size_t g = 0; g <= medios; ++g) {
      marcas.push_back(TextoAux.Piezas.size());
      TextoAux.Poner(grupo);
      CifrasAlAzar(TextoAux, static_cast<std::size_t>(g == medios ? S_.Primario : S_.Secundario));
    }
    return marcas;
  }

  void Exponente(Texto& TextoAux) {
    if (!Datos_.ConsumeBool()) return;
    TextoAux.Poner(Datos_.ConsumeBool() ? u"E" : u"e", "e");
    Signo(TextoAux);
    CifrasAlAzar(TextoAux,
                 Datos_.ConsumeIntegralInRange<std::size_t>(1, Datos_.ConsumeBool() ? 3 : 12));
  }

 private:
  FuzzedDataProvider& Datos_;
  const modelo::Simbolos& S_;
  const std::array<std::u16string, 10>& Cifras_;
};

// The number of the shape the data asks for; the near-miss falls back to a valid number where
// the locale cannot make it.
Texto Construir(FuzzedDataProvider& DatosAux, const modelo::Simbolos& SimbolosAux,
                Forma& FormaAux) {
  Constructor constructor(DatosAux, SimbolosAux);
  const bool agrupa = SimbolosAux.Primario > 0;
  if (!agrupa && (FormaAux == Forma::GrupoCorrido || FormaAux == Forma::GrupoDeCeros ||
                  FormaAux == Forma::GrupoTrasDecimal)) {
    FormaAux = Forma::Valida;
  }
  Texto texto;
  if (FormaAux != Forma::SignoDetras) constructor.Signo(texto);
  const bool agrupada = FormaAux == Forma::GrupoCorrido || FormaAux == Forma::GrupoDeCeros ||
                        (agrupa && DatosAux.ConsumeBool());
  const std::vector<std::size_t> marcas =
      constructor.Entera(texto, agrupada, FormaAux == Forma::GrupoDeCeros);
  const std::size_t enteras = texto.Ascii.size() - (texto.Ascii.starts_with('-') ? 1 : 0);
  const bool conDecimal =
      enteras == 0 || FormaAux == Forma::GrupoTrasDecimal || DatosAux.ConsumeBool();
  if (conDecimal) {
    texto.Poner(SimbolosAux.Decimal, ".");
    const std::size_t minimo = FormaAux == Forma::GrupoTrasDecimal ? 2 : (enteras == 0 ? 1 : 0);
    constructor.CifrasAlAzar(texto, DatosAux.ConsumeIntegralInRange<std::size_t>(minimo, 20));
    if (FormaAux == Forma::GrupoTrasDecimal) {
      texto.Piezas.insert(texto.Piezas.end() - 1, SimbolosAux.Grupo);
    }
  }
  constructor.Exponente(texto);
  if (FormaAux == Forma::GrupoCorrido) {
    // The mark one digit to the right: the group before it grows, the one after it shrinks.
    const std::size_t marca =
        marcas[DatosAux.ConsumeIntegralInRange<std::size_t>(0, marcas.size() - 1)];
    std::swap(texto.Piezas[marca], texto.Piezas[marca + 1]);
  }
  if (FormaAux == Forma::SignoDetras) {
    texto.Poner(DatosAux.ConsumeBool() ? SimbolosAux.Menos : std::u16string(u"-"));
  }
  return texto;
}

// The forms people type: full-width ASCII, blanks around.
void Tecleado(FuzzedDataProvider& DatosAux, Texto& TextoAux) {
  if (DatosAux.ConsumeBool()) {
    for (std::u16string& pieza : TextoAux.Piezas) {
      for (char16_t& caracter : pieza) {
        if (caracter >= u'!' && caracter <= u'~')
          caracter = static_cast<char16_t>(caracter + 0xFEE0);
      }
    }
  }
  static const std::u16string blancos[] = {u"", u" ", u"\t", u"\r\n", u"  "};
  TextoAux.Piezas.insert(TextoAux.Piezas.begin(), blancos[DatosAux.ConsumeIntegralInRange(0, 4)]);
  TextoAux.Piezas.push_back(blancos[DatosAux.ConsumeIntegralInRange(0, 4)]);
}

// Invisible characters anywhere between the pieces; whether one of them reorders.
std::u16string ConInvisibles(FuzzedDataProvider& DatosAux, const Texto& TextoAux,
                             bool& ReordenaAux) {
  std::vector<std::u16string> piezas = TextoAux.Piezas;
  const int cuantos = DatosAux.ConsumeIntegralInRange(1, 4);
  for (int i = 0; i < cuantos; ++i) {
    const auto& rango = Invisibles::Rangos[DatosAux.ConsumeIntegralInRange<std::size_t>(
        0, std::size(Invisibles::Rangos) - 1)];
    const char32_t caracter = DatosAux.ConsumeIntegralInRange<char32_t>(rango[0], rango[1]);
    ReordenaAux = ReordenaAux || Invisibles::Reordena(caracter);
    piezas.insert(piezas.begin() + DatosAux.ConsumeIntegralInRange<std::ptrdiff_t>(
                                       0, static_cast<std::ptrdiff_t>(piezas.size())),
                  Invisibles::EnUtf16(caracter));
  }
  std::u16string junto;
  for (const std::u16string& pieza : piezas) junto += pieza;
  return junto;
}

std::string Nombre(std::int32_t IndiceAux) {
  if (IndiceAux >= uloc_countAvailable()) return "C";
  return uloc_getAvailable(IndiceAux);
}

}  // namespace

// The data picks the locale, then the shape and every digit.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* DatosAux, std::size_t TamanoAux) {
  FuzzedDataProvider datos(DatosAux, TamanoAux);
  const std::string nombre =
      Nombre(datos.ConsumeIntegralInRange<std::int32_t>(0, uloc_countAvailable()));
  const numeros::Localidad localidad(nombre);
  const modelo::Simbolos& simbolos = SimbolosDe(nombre);
  auto forma =
      static_cast<Forma>(datos.ConsumeIntegralInRange(0, static_cast<int>(Forma::Cuantas) - 1));
  Texto texto = Construir(datos, simbolos, forma);
  Tecleado(datos, texto);
  const std::u16string junto = texto.Junto();
  const Leido leido = Leer(junto, localidad);
  const modelo::Lectura delModelo = modelo::Leer(junto, simbolos);
  if (forma == Forma::Valida) {
    Exigir(leido == PorStrtod(texto.Ascii));
    Exigir(delModelo.EsNumero && delModelo.Valor.has_value() != leido.FueraDeRango);
    if (delModelo.Valor) Exigir(std::bit_cast<std::uint64_t>(*delModelo.Valor) == *leido.Bits);
  } else {
    Exigir(leido == Leido{});
    Exigir(!delModelo.EsNumero);
  }
  // What the box reads: a text with a character that reorders is not a number.
  bool reordena = false;
  const std::optional<std::u16string> visible =
      numeros::SinInvisibles(ConInvisibles(datos, texto, reordena));
  Exigir(visible.has_value() != reordena);
  if (visible) Exigir(Leer(*visible, localidad) == leido);
  return 0;
}
