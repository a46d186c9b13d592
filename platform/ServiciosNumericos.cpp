// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "platform/ServiciosNumericos.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/fieldpos.h>
#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/numsys.h>
#include <unicode/parsepos.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/uniset.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>

#include "errors/ErrorVelmaras.h"

namespace velmaras::numeros {
namespace {

using Simbolo = icu::DecimalFormatSymbols::ENumberFormatSymbol;

void Comprobar(UErrorCode EstadoAux) {
  if (U_FAILURE(EstadoAux)) {
    throw ErrorVelmaras(TipoError::OperacionInvalida,
                        std::string("Fallo de ICU: ") + u_errorName(EstadoAux));
  }
}

std::u16string ATexto(const icu::UnicodeString& TextoAux) {
  return {TextoAux.getBuffer(), static_cast<std::size_t>(TextoAux.length())};
}

// A read-only alias: ICU indexes with int32_t, so a longer text cannot be handed over.
std::optional<icu::UnicodeString> AliasDe(std::u16string_view TextoAux) {
  if (TextoAux.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  return icu::UnicodeString(false, TextoAux.data(), static_cast<int32_t>(TextoAux.size()));
}

// The ICU objects of one locale, built once: the reading and the formatting run at every
// keystroke.
struct Recursos {
  icu::Locale Locale;
  bool EsC = false;
  std::unique_ptr<icu::DecimalFormatSymbols> Simbolos;
  std::unique_ptr<icu::DecimalFormat> Lector;
  icu::UnicodeSet Admitidos;
  std::u16string Decimal, Menos, Mas, Infinito, NoNumero;
  char16_t Grupo = 0;
  std::u16string OtrosGrupos;  // marks people type or paste for Grupo, read as Grupo
  std::map<std::u16string, std::shared_ptr<const icu::DecimalFormat>, std::less<>> Formatos;
};

// The ten digits of the locale's native numbering system, which CLDR makes a decimal one.
icu::UnicodeString CifrasNativas(const icu::Locale& LocaleAux) {
  UErrorCode Estado = U_ZERO_ERROR;
  icu::Locale Nativa(LocaleAux);
  Nativa.setKeywordValue("numbers", "native", Estado);
  const std::unique_ptr<icu::NumberingSystem> Sistema(
      icu::NumberingSystem::createInstance(Nativa, Estado));
  Comprobar(Estado);
  return Sistema->getDescription();
}

// ICU's strict parsing still takes foreign grouping marks ("1'234", "1 234" in en_US), "NaN",
// "∞" and any script's digits; only the locale's own digits and symbols, the digits of its native
// numbering system, U+2212 and the exponent mark may appear.  Where either Arabic-Indic set is
// native, so is the other: their 1, 2 and 3 look alike, and keyboards type either.
icu::UnicodeSet AdmitidosPor(const icu::Locale& LocaleAux,
                             const icu::DecimalFormatSymbols& SimbolosAux) {
  icu::UnicodeSet Admitidos(u'0', u'9');
  Admitidos.addAll(u"Ee+-\u2212");
  for (const Simbolo Clave : {Simbolo::kDecimalSeparatorSymbol, Simbolo::kGroupingSeparatorSymbol,
                              Simbolo::kMinusSignSymbol, Simbolo::kPlusSignSymbol}) {
    Admitidos.addAll(SimbolosAux.getSymbol(Clave));
  }
  for (int32_t Cifra = 0; Cifra <= 9; ++Cifra) {
    Admitidos.addAll(SimbolosAux.getConstDigitSymbol(Cifra));
  }
  Admitidos.addAll(CifrasNativas(LocaleAux));
  const icu::UnicodeSet Arabes(u'\u0660', u'\u0669');
  const icu::UnicodeSet Persas(u'\u06F0', u'\u06F9');
  if (Admitidos.containsSome(Arabes) || Admitidos.containsSome(Persas)) {
    Admitidos.addAll(Arabes).addAll(Persas);
  }
  return Admitidos;
}

std::unique_ptr<icu::DecimalFormat> LectorPara(const icu::Locale& LocaleAux,
                                               const icu::DecimalFormatSymbols& SimbolosAux,
                                               bool EsCAux) {
  UErrorCode Estado = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> Formato(
      icu::NumberFormat::createInstance(LocaleAux, UNUM_DECIMAL, Estado));
  Comprobar(Estado);
  if (dynamic_cast<icu::DecimalFormat*>(Formato.get()) == nullptr) Comprobar(U_UNSUPPORTED_ERROR);
  std::unique_ptr<icu::DecimalFormat> Lector(static_cast<icu::DecimalFormat*>(Formato.release()));
  // The exponent is always "E" or "e", whatever mark the locale writes ("×10^" in sv).
  icu::DecimalFormatSymbols Simbolos(SimbolosAux);
  Simbolos.setSymbol(Simbolo::kExponentialSymbol, u"E");
  Lector->setDecimalFormatSymbols(Simbolos);
  Lector->setLenient(false);
  Lector->setGroupingUsed(!EsCAux);
  return Lector;
}

std::string PadreDe(const std::string& NombreAux) {
  char Padre[ULOC_FULLNAME_CAPACITY];
  UErrorCode Estado = U_ZERO_ERROR;
  const int32_t Largo = uloc_getParent(NombreAux.c_str(), Padre, sizeof Padre, &Estado);
  return U_SUCCESS(Estado) ? std::string(Padre, static_cast<std::size_t>(Largo)) : std::string();
}

// The ICU locale whose data serves a name, or none for the C rules.  A locale without data
// ("xx_YY") would get the data of ICU's own default locale, which follows the environment; such
// a name follows the C rules instead.  So does a name that ICU holds but will not open: its
// services refuse names as long as ULOC_FULLNAME_CAPACITY.
std::optional<icu::Locale> LocaleDe(const Localidad& LocalidadAux) {
  if (LocalidadAux.EsC()) return std::nullopt;
  const icu::Locale Pedida = icu::Locale::createCanonical(LocalidadAux.Nombre().c_str());
  if (Pedida.isBogus() || std::strlen(Pedida.getName()) >= ULOC_FULLNAME_CAPACITY) {
    return std::nullopt;
  }
  // By name: icu::Locale::getAvailableLocales builds an object for each of some 800 locales, ten
  // times slower at start-up than reading the same names.
  const int32_t Cuantas = uloc_countAvailable();
  for (std::string Nombre = Pedida.getName(); !Nombre.empty(); Nombre = PadreDe(Nombre)) {
    for (int32_t Indice = 0; Indice < Cuantas; ++Indice) {
      if (Nombre == uloc_getAvailable(Indice)) return Pedida;
    }
  }
  return std::nullopt;
}

std::unique_ptr<Recursos> CrearRecursos(const Localidad& LocalidadAux) {
  UErrorCode Estado = U_ZERO_ERROR;
  auto Nuevos = std::make_unique<Recursos>();
  const std::optional<icu::Locale> Hallada = LocaleDe(LocalidadAux);
  Nuevos->Locale = Hallada.value_or(icu::Locale::getRoot());
  Nuevos->EsC = !Hallada;
  Nuevos->Simbolos = std::make_unique<icu::DecimalFormatSymbols>(Nuevos->Locale, Estado);
  Comprobar(Estado);
  const icu::DecimalFormatSymbols& Simbolos = *Nuevos->Simbolos;
  Nuevos->Decimal = ATexto(Simbolos.getSymbol(Simbolo::kDecimalSeparatorSymbol));
  Nuevos->Menos = ATexto(Simbolos.getSymbol(Simbolo::kMinusSignSymbol));
  Nuevos->Mas = ATexto(Simbolos.getSymbol(Simbolo::kPlusSignSymbol));
  Nuevos->Infinito = ATexto(Simbolos.getSymbol(Simbolo::kInfinitySymbol));
  Nuevos->NoNumero = ATexto(Simbolos.getSymbol(Simbolo::kNaNSymbol));
  // No keyboard has a key for a no-break space or U+2019: people type a space or an apostrophe,
  // and a web page pastes the other no-break space.  The Swiss write U+2019 in every language.
  const icu::UnicodeString& Grupo = Simbolos.getSymbol(Simbolo::kGroupingSeparatorSymbol);
  if (Grupo.length() == 1) {
    Nuevos->Grupo = Grupo.charAt(0);
    if (Nuevos->Grupo == u'\u00A0') Nuevos->OtrosGrupos = u" \u202F";
    if (Nuevos->Grupo == u'\u202F') Nuevos->OtrosGrupos = u" \u00A0";
    if (Nuevos->Grupo == u'\u2019' || std::strcmp(Nuevos->Locale.getCountry(), "CH") == 0) {
      Nuevos->OtrosGrupos += Nuevos->Grupo == u'\u2019' ? u"'" : u"'\u2019";
    }
  }
  Nuevos->Admitidos = AdmitidosPor(Nuevos->Locale, Simbolos);
  Nuevos->Lector = LectorPara(Nuevos->Locale, Simbolos, Nuevos->EsC);
  return Nuevos;
}

// The caches hand out shares, never references: emptied when full, they take from no caller what
// it still holds.
std::shared_ptr<Recursos> RecursosDe(const Localidad& LocalidadAux) {
  thread_local std::map<std::string, std::shared_ptr<Recursos>, std::less<>> Cache;
  const auto Hallado = Cache.find(LocalidadAux.Nombre());
  if (Hallado != Cache.end()) return Hallado->second;
  std::shared_ptr<Recursos> Nuevos = CrearRecursos(LocalidadAux);
  if (Cache.size() >= 8) Cache.clear();
  return Cache.emplace(LocalidadAux.Nombre(), std::move(Nuevos)).first->second;
}

// ICU reads an exponent of 2^31 - 1 or more as infinity, even after a zero mantissa
// ("0e9999999999").
bool MantisaNula(const icu::UnicodeString& TextoAux) {
  for (int32_t Indice = 0; Indice < TextoAux.length(); Indice = TextoAux.moveIndex32(Indice, 1)) {
    const UChar32 Caracter = TextoAux.char32At(Indice);
    if (Caracter == u'E' || Caracter == u'e') break;
    if (u_charDigitValue(Caracter) > 0) return false;
  }
  return true;
}

// NUL and Unicode's default-ignorable code points have no visible form, but for the Hangul
// fillers, which fonts draw as a blank or a box.  The soft hyphen is drawn only where a line ends:
// a text box shows nothing for it inside a number, and at its end the "-" drawn could be no part
// of a number anyway.
bool Invisible(UChar32 CaracterAux) {
  // Printable ASCII, every character of a plain number, without ICU's property tables.
  if (CaracterAux >= 0x20 && CaracterAux < 0x7F) return false;
  if (CaracterAux == 0x115F || CaracterAux == 0x1160 || CaracterAux == 0x3164 ||
      CaracterAux == 0xFFA0) {
    return false;
  }
  return CaracterAux == 0 || u_hasBinaryProperty(CaracterAux, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

// The embeddings, overrides and isolates draw nothing but reorder what follows them.
constexpr bool Reordena(char16_t CaracterAux) {
  return (CaracterAux >= u'\u202A' && CaracterAux <= u'\u202E') ||
         (CaracterAux >= u'\u2066' && CaracterAux <= u'\u2069');
}

std::u16string_view Recortar(std::u16string_view TextoAux, std::u16string_view QueAux) {
  const auto Inicio = TextoAux.find_first_not_of(QueAux);
  if (Inicio == std::u16string_view::npos) return {};
  return TextoAux.substr(Inicio, TextoAux.find_last_not_of(QueAux) - Inicio + 1);
}

// Around a number: those of a copied spreadsheet cell or terminal line, and a pasted no-break
// space.
constexpr std::u16string_view Blancos = u" \t\n\r\u00A0";

// The text in the locale's own marks, so that ICU checks their places alike: an East Asian input
// method types the full-width forms U+FF01 to U+FF5E of ASCII's characters, and people type or
// paste other marks for a group mark that no key types.
std::u16string ALaFormaPropia(std::u16string_view TextoAux, const Recursos& PropiosAux) {
  std::u16string Texto(TextoAux);
  for (char16_t& Caracter : Texto) {
    if (Caracter >= u'\uFF01' && Caracter <= u'\uFF5E') {
      Caracter = static_cast<char16_t>(Caracter - 0xFEE0);
    }
    if (PropiosAux.OtrosGrupos.find(Caracter) != std::u16string::npos) {
      Caracter = PropiosAux.Grupo;
    }
  }
  return Texto;
}

enum class Clase { NoEsNumero, FueraDeRango, Numero };

struct Lectura {
  Clase Tipo;
  double Valor = 0.0;
};

// A leading plus sign is a sign, though ICU's strict parsing refuses it.
bool QuitarMas(std::u16string_view& TextoAux, std::u16string_view MasAux) {
  for (const std::u16string_view Signo : {std::u16string_view(u"+"), MasAux}) {
    if (!Signo.empty() && TextoAux.starts_with(Signo)) {
      TextoAux.remove_prefix(Signo.size());
      return true;
    }
  }
  return false;
}

// No locale writes a group of zeros: "0.500" in es_ES is someone's English half, not 500.
bool GrupoDeCeros(const icu::UnicodeString& TextoAux, char16_t GrupoAux) {
  int32_t Indice = 0;
  while (Indice < TextoAux.length() && u_charDigitValue(TextoAux.char32At(Indice)) < 0) {
    Indice = TextoAux.moveIndex32(Indice, 1);
  }
  while (Indice < TextoAux.length() && u_charDigitValue(TextoAux.char32At(Indice)) == 0) {
    Indice = TextoAux.moveIndex32(Indice, 1);
  }
  // After a first digit that is not 0, no group mark can follow at once.
  return Indice < TextoAux.length() && TextoAux.charAt(Indice) == GrupoAux;
}

// ASCII digits alone, the window's first text and the usual one while typing, are the same
// number in every locale ICU has; read without the locale's ICU objects, which would cost the
// start-up more memory than the rest of the window.  More digits go through ICU as any text.
std::optional<double> SoloCifras(std::u16string_view TextoAux) {
  char cifras[32];
  if (TextoAux.empty() || TextoAux.size() > sizeof cifras) return std::nullopt;
  for (std::size_t i = 0; i < TextoAux.size(); ++i) {
    if (TextoAux[i] < u'0' || TextoAux[i] > u'9') return std::nullopt;
    cifras[i] = static_cast<char>(TextoAux[i]);
  }
  double valor = 0.0;
  std::from_chars(cifras, cifras + TextoAux.size(), valor);
  return valor;
}

// ICU checks the form and the grouping and keeps every digit; std::from_chars rounds those
// digits to the nearest double, however many there are.
Lectura Leer(std::u16string_view TextoAux, const Localidad& LocalidadAux) {
  if (const std::optional<double> cifras = SoloCifras(TextoAux)) return {Clase::Numero, *cifras};
  const std::shared_ptr<const Recursos> Compartidos = RecursosDe(LocalidadAux);
  const Recursos& Propios = *Compartidos;
  const std::u16string Propio = ALaFormaPropia(Recortar(TextoAux, Blancos), Propios);
  std::u16string_view Resto = Propio;
  const bool ConMas = QuitarMas(Resto, Propios.Mas);
  const auto Texto = AliasDe(Resto);
  if (!Texto || Texto->isEmpty() || !Propios.Admitidos.containsAll(*Texto) ||
      GrupoDeCeros(*Texto, Propios.Grupo)) {
    return {Clase::NoEsNumero};
  }
  icu::Formattable Leido;
  icu::ParsePosition Posicion(0);
  Propios.Lector->parse(*Texto, Leido, Posicion);
  if (Posicion.getIndex() != Texto->length()) return {Clase::NoEsNumero};

  UErrorCode Estado = U_ZERO_ERROR;
  const double Aproximado = Leido.getDouble(Estado);
  const icu::StringPiece Cifras = Leido.getDecimalNumber(Estado);
  Comprobar(Estado);
  if (ConMas && std::signbit(Aproximado)) return {Clase::NoEsNumero};  // "+-5"

  double Exacto = 0.0;
  const char* const Fin = Cifras.data() + Cifras.size();
  const auto [Final, Error] = std::from_chars(Cifras.data(), Fin, Exacto);
  if (Error == std::errc::result_out_of_range) {
    // from_chars leaves the value alone; ICU's double tells an overflow from an underflow.
    if (std::fabs(Aproximado) >= 1.0) return {Clase::FueraDeRango};
    return {Clase::Numero, std::copysign(0.0, Aproximado)};
  }
  if (Error != std::errc() || Final != Fin) return {Clase::NoEsNumero};
  if (!std::isfinite(Exacto)) {
    if (!MantisaNula(*Texto)) return {Clase::FueraDeRango};
    Exacto = 0.0;
  }
  // ICU's digits lose the sign of -0; its double keeps it.
  return {Clase::Numero, std::copysign(Exacto, Aproximado)};
}

// The locale's symbols are fetched only for a decimal separator, a minus sign or a special
// value: a whole positive number, such as the window's first result, needs no ICU object.
std::u16string FormaGeneral(double ValorAux, const Localidad& LocalidadAux) {
  if (std::isnan(ValorAux)) return RecursosDe(LocalidadAux)->NoNumero;
  if (std::isinf(ValorAux)) {
    const std::shared_ptr<const Recursos> Propios = RecursosDe(LocalidadAux);
    return ValorAux < 0 ? Propios->Menos + Propios->Infinito : Propios->Infinito;
  }
  // %.15G needs at most 22 characters ("-1.23456789012345E-308").  A whole number of at most 15
  // digits, such as the window's first result, is those digits, written as an integer's: the
  // tables of a double's digits would cost the idle window more memory than its own code.
  char Cifras[32];
  const bool entero = ValorAux >= 0.0 && ValorAux < 1e15 && std::trunc(ValorAux) == ValorAux;
  const char* const Fin =
      entero
          ? std::to_chars(std::begin(Cifras), std::end(Cifras), static_cast<std::int64_t>(ValorAux))
                .ptr
          : std::to_chars(std::begin(Cifras), std::end(Cifras), ValorAux == 0.0 ? 0.0 : ValorAux,
                          std::chars_format::general, 15)
                .ptr;
  std::u16string Texto;
  for (const char* Letra = Cifras; Letra != Fin; ++Letra) {
    switch (*Letra) {
      case '.':
        Texto += RecursosDe(LocalidadAux)->Decimal;
        break;
      case '-':
        Texto += RecursosDe(LocalidadAux)->Menos;
        break;
      case 'e':
        Texto += u'E';
        break;
      default:
        Texto += static_cast<char16_t>(*Letra);
    }
  }
  return Texto;
}

std::shared_ptr<const icu::DecimalFormat> FormatoDe(std::u16string_view PatronAux,
                                                    Recursos& PropiosAux) {
  const auto Hallado = PropiosAux.Formatos.find(PatronAux);
  if (Hallado != PropiosAux.Formatos.end()) return Hallado->second;
  const auto Patron = AliasDe(PatronAux);
  UErrorCode Estado = U_ZERO_ERROR;
  std::unique_ptr<icu::DecimalFormat> Formato;
  if (Patron) Formato = std::make_unique<icu::DecimalFormat>(*Patron, *PropiosAux.Simbolos, Estado);
  if (!Formato || U_FAILURE(Estado)) {
    throw ErrorVelmaras(TipoError::OperacionInvalida, "Formato numérico no válido");
  }
  if (PropiosAux.Formatos.size() >= 16) PropiosAux.Formatos.clear();
  return PropiosAux.Formatos.emplace(PatronAux, std::move(Formato)).first->second;
}

std::string NombreNormal(std::string_view NombreAux) {
  NombreAux = NombreAux.substr(0, NombreAux.find_first_of(".@"));
  if (NombreAux.empty() || NombreAux == "C" || NombreAux == "POSIX") return "C";
  return std::string(NombreAux);
}

// Read once: every keystroke reads and writes numbers in the user's locale.
Localidad& Usuario() {
  static Localidad Leida = Localidad::DelEntorno();
  return Leida;
}

}  // namespace

Localidad::Localidad(std::string_view NombreAux) : Nombre_(NombreNormal(NombreAux)) {}

Localidad Localidad::DelEntorno() {
  for (const char* Variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
    const char* Valor = std::getenv(Variable);
    if (Valor != nullptr && *Valor != '\0') return Localidad(Valor);
  }
  return Localidad("C");
}

const Localidad& Localidad::DelUsuario() { return Usuario(); }

void Localidad::ReleerDelUsuario() { Usuario() = DelEntorno(); }

bool EsNumero(std::u16string_view TextoAux, const Localidad& LocalidadAux) {
  return Leer(TextoAux, LocalidadAux).Tipo != Clase::NoEsNumero;
}

std::optional<double> LeerNumero(std::u16string_view TextoAux, const Localidad& LocalidadAux) {
  const Lectura Leida = Leer(TextoAux, LocalidadAux);
  switch (Leida.Tipo) {
    case Clase::Numero:
      return Leida.Valor;
    case Clase::FueraDeRango:
      throw ErrorVelmaras(TipoError::Desbordamiento, "Valor fuera de rango");
    case Clase::NoEsNumero:
      break;
  }
  return std::nullopt;
}

double ConvertirTexto(std::u16string_view TextoAux, const Localidad& LocalidadAux) {
  const std::optional<double> Valor = LeerNumero(TextoAux, LocalidadAux);
  if (!Valor) throw ErrorVelmaras(TipoError::OperacionInvalida, "Texto no numérico");
  return *Valor;
}

std::u16string SeparadorDecimal(const Localidad& LocalidadAux) {
  return RecursosDe(LocalidadAux)->Decimal;
}

std::u16string FormatearNumero(double ValorAux, std::u16string_view FormatoAux,
                               const Localidad& LocalidadAux) {
  if (FormatoAux.empty()) return FormaGeneral(ValorAux, LocalidadAux);
  const std::shared_ptr<const icu::DecimalFormat> Formato =
      FormatoDe(FormatoAux, *RecursosDe(LocalidadAux));
  icu::UnicodeString Texto;
  icu::FieldPosition Posicion(icu::FieldPosition::DONT_CARE);
  UErrorCode Estado = U_ZERO_ERROR;
  Formato->format(ValorAux, Texto, Posicion, Estado);
  Comprobar(Estado);
  return ATexto(Texto);
}

std::u16string RecortarEspacios(std::u16string_view TextoAux) {
  return std::u16string(Recortar(TextoAux, u" "));
}

std::optional<std::u16string> SinInvisibles(std::u16string_view TextoAux) {
  if (std::any_of(TextoAux.begin(), TextoAux.end(), Reordena)) return std::nullopt;
  std::u16string Visibles;
  for (std::size_t Indice = 0; Indice < TextoAux.size();) {
    const std::size_t Inicio = Indice;
    UChar32 Caracter = 0;
    U16_NEXT(TextoAux.data(), Indice, TextoAux.size(), Caracter);
    if (!Invisible(Caracter)) Visibles.append(TextoAux.substr(Inicio, Indice - Inicio));
  }
  return Visibles;
}

}  // namespace velmaras::numeros
