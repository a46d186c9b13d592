// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "ErrorDe.h"
#include "NombreDeFila.h"
#include "SelectorFalso.h"
#include "conversion/clsVelmaras.h"

namespace {

using velmaras::clsVelmaras;
using velmaras::TipoError;

// Fills fake selection lists with unit types and with the units of one type, then checks texts,
// tags, selection and the number of selection events. The fake also records the operations it
// receives, so the order of the fill can be tested as well as its outcome. A fill empties the
// list, adds each item followed by its tag, and selects position 0 last, which raises the event.
// Handlers attached to that event may start further fills, and the final tests cover this nesting
// along with refills and rejected types.
TEST(LlenadoTipos, TreceTiposEtiquetadosPorPosicion) {
  SelectorFalso combo;
  clsVelmaras::llenarComboBoxTipos(combo);
  ASSERT_EQ(combo.Elementos.size(), 13u);
  for (std::int32_t i = 0; i < 13; ++i) {
    EXPECT_EQ(combo.Elementos[static_cast<std::size_t>(i)].Texto, clsVelmaras::TextoTipoUnidad(i));
    EXPECT_EQ(combo.Etiqueta(i), i);
  }
  EXPECT_EQ(combo.Elementos.front().Texto, u"Longitud");
  EXPECT_EQ(combo.Elementos.back().Texto, u"Moneda");
  EXPECT_EQ(combo.IndiceSeleccionado(), 0);
  EXPECT_EQ(combo.Eventos, 1);
}

// Empty first, each tag right after its item, the selection last: the positions are right only
// in that order.
TEST(LlenadoTipos, OrdenDeLasOperaciones) {
  SelectorFalso combo;
  clsVelmaras::llenarComboBoxTipos(combo);
  // One emptying, thirteen pairs of add and tag, and one selection make 28 entries; pair i
  // occupies entries 1 + 2i and 2 + 2i, so the last pair is at 25 and 26.
  ASSERT_EQ(combo.Registro.size(), 1u + 2 * 13 + 1);
  EXPECT_EQ(combo.Registro.front(), "vaciar");
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(combo.Registro[1 + 2 * i], "agregar");
    EXPECT_EQ(combo.Registro[2 + 2 * i], "etiqueta " + std::to_string(i));
  }
  EXPECT_EQ(combo.Registro.back(), "seleccionar 0");
}

// Expected content of the list for one type: its size and both end items with their tags. The tag
// is the unit code that a caller later passes to the converter.
struct CasoUnidades {
  const char* Nombre;
  std::int32_t Tipo;
  std::size_t Cuantas;
  std::u16string Primera;
  std::int32_t EtiquetaPrimera;
  std::u16string Ultima;
  std::int32_t EtiquetaUltima;
};

class LlenadoUnidades : public ::testing::TestWithParam<CasoUnidades> {};

TEST_P(LlenadoUnidades, UnidadesDelTipoConSusCodigos) {
  const CasoUnidades& c = GetParam();
  SelectorFalso combo;
  clsVelmaras().llenarComboBoxVelmaras(combo, c.Tipo);
  // Stops the test on a wrong size, since front(), back() and the indexing below need the items to
  // exist.
  ASSERT_EQ(combo.Elementos.size(), c.Cuantas);
  EXPECT_EQ(combo.Elementos.front().Texto, c.Primera);
  EXPECT_EQ(combo.Elementos.front().Etiqueta, c.EtiquetaPrimera);
  EXPECT_EQ(combo.Elementos.back().Texto, c.Ultima);
  EXPECT_EQ(combo.Elementos.back().Etiqueta, c.EtiquetaUltima);
  for (std::size_t i = 0; i < c.Cuantas; ++i) {
    const std::int32_t etiqueta = combo.Elementos[i].Etiqueta;
    // Codes within a type are consecutive, so the first tag fixes the others: type 1 starts at 14
    // and its eleventh unit is 14 + 10 = 24.
    EXPECT_EQ(etiqueta, c.EtiquetaPrimera + static_cast<std::int32_t>(i));
    EXPECT_EQ(combo.Elementos[i].Texto, clsVelmaras::TextoUnidad(etiqueta));
  }
  EXPECT_EQ(combo.IndiceSeleccionado(), 0);
  EXPECT_EQ(combo.Eventos, 1);
}

// Defined above the table because its rows build their texts from it.
const std::u16string Ordinal(1, char16_t{0x00BA});

// The named types cover codes 0 to 85 without gaps, each starting where the previous one ends.
// Types 13 and 20 are accepted although they have no name, and their list holds a single item,
// unit 0.
INSTANTIATE_TEST_SUITE_P(Llenado, LlenadoUnidades,
                         ::testing::Values(CasoUnidades{"Longitud", 0, 14, u"m", 0, u"fermi", 13},
                                           CasoUnidades{"Area", 1, 11, u"m^2", 14, u"Acres", 24},
                                           CasoUnidades{"Volumen", 2, 9, u"m^3", 25, u"ml", 33},
                                           CasoUnidades{"Tiempo", 3, 5, u"a\u00F1os", 34, u"s", 38},
                                           CasoUnidades{"Velocidad", 4, 6, u"m/s", 39, u"c", 44},
                                           CasoUnidades{"Masa", 5, 7, u"kg", 45, u"tonUK", 51},
                                           CasoUnidades{"Fuerza", 6, 4, u"N", 52, u"lbf", 55},
                                           CasoUnidades{"Energia", 7, 5, u"J", 56, u"BTU", 60},
                                           CasoUnidades{"Potencia", 8, 2, u"W", 61, u"HP", 62},
                                           CasoUnidades{"Presion", 9, 11, u"Pa", 63, u"mH2O", 73},
                                           CasoUnidades{"Temperatura", 10, 4, Ordinal + u"C", 74,
                                                        Ordinal + u"R", 77},
                                           CasoUnidades{"Angulo", 11, 5, Ordinal, 78, u"arcs", 82},
                                           CasoUnidades{"Moneda", 12, 3, u"$", 83, u"E$", 85},
                                           CasoUnidades{"sin_nombre_13", 13, 1, u"m", 0, u"m", 0},
                                           CasoUnidades{"sin_nombre_20", 20, 1, u"m", 0, u"m", 0}),
                         NombreDeFila{});

TEST(LlenadoUnidades, TipoFueraDeLaTablaDejaLaListaVacia) {
  for (const std::int32_t tipo : {-1, 21, std::numeric_limits<std::int32_t>::min()}) {
    SelectorFalso combo;
    // A valid fill comes first so that the list has items and a selection to lose; otherwise the
    // emptiness checked below would prove nothing.
    clsVelmaras().llenarComboBoxVelmaras(combo, 0);
    // The rejected fill still leaves the list empty and unselected, so a caller that catches the
    // error must not expect the earlier items to remain.
    EXPECT_EQ(ErrorDe([&] { clsVelmaras().llenarComboBoxVelmaras(combo, tipo); }),
              TipoError::IndiceFueraDeRango)
        << "el tipo " << tipo;
    EXPECT_TRUE(combo.Elementos.empty());
    EXPECT_EQ(combo.IndiceSeleccionado(), -1);
    EXPECT_EQ(combo.Eventos, 1) << "solo el primer llenado selecciona";
  }
}

TEST(LlenadoUnidades, RellenarReemplazaYVuelveASeleccionar) {
  const clsVelmaras conversor;
  SelectorFalso combo;
  conversor.llenarComboBoxVelmaras(combo, 0);
  conversor.llenarComboBoxVelmaras(combo, 12);
  // Three items, not 14 + 3: the second fill replaces the first.
  ASSERT_EQ(combo.Elementos.size(), 3u);
  EXPECT_EQ(combo.Elementos.front().Texto, u"$");
  EXPECT_EQ(combo.IndiceSeleccionado(), 0);
  EXPECT_EQ(combo.Eventos, 2);  // raised again although position 0 was already selected
}

// The selection event runs inside the fill, which has finished its loop by then: its handler may
// fill other lists and even refill its own.
TEST(LlenadoUnidades, ElEventoPuedeRellenarOtrasListasYLaSuya) {
  const clsVelmaras conversor;
  SelectorFalso tipos;
  SelectorFalso origen;
  SelectorFalso destino;
  // Stays empty unless the handler of destino runs, so the final comparison also proves that the
  // event was raised.
  std::optional<std::size_t> origenAlLlenarDestino;
  // Attached before the types are filled, because that fill raises the event. Position 0 is then
  // already selected and serves as the type to load.
  tipos.AlSeleccionar = [&] {
    conversor.llenarComboBoxVelmaras(origen, tipos.IndiceSeleccionado());
    conversor.llenarComboBoxVelmaras(destino, tipos.IndiceSeleccionado());
  };
  // Records the size of origen at the moment destino is selected; 14 shows that the first nested
  // fill had completed before the second one ended.
  destino.AlSeleccionar = [&] { origenAlLlenarDestino = origen.Elementos.size(); };
  clsVelmaras::llenarComboBoxTipos(tipos);
  EXPECT_EQ(origen.Elementos.size(), 14u);
  EXPECT_EQ(destino.Elementos.size(), 14u);
  EXPECT_EQ(origenAlLlenarDestino, 14u);

  // Lets the handler refill its list only once. The inner fill raises the same event, and
  // std::exchange clears the flag before that call, so the recursion ends at the second level.
  bool primera = true;
  origen.AlSeleccionar = [&] {
    if (std::exchange(primera, false)) conversor.llenarComboBoxVelmaras(origen, 8);
  };
  conversor.llenarComboBoxVelmaras(origen, 1);
  // The outer fill asked for type 1, with eleven units, but the nested one for type 8 ran during
  // its final selection. Its two units remain, so the outer fill added nothing afterwards.
  ASSERT_EQ(origen.Elementos.size(), 2u);
  EXPECT_EQ(origen.Elementos.front().Texto, u"W");
  EXPECT_EQ(origen.IndiceSeleccionado(), 0);
}

}  // namespace
