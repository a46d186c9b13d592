// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/ResultadoAccesible.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessibleWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <memory>

#include "ui/controles/EtiquetaDeResultado.h"

namespace velmaras::ui {
namespace {

// Named by its spoken line, read by braille and the caret as its shown one.
class ResultadoAccesible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit ResultadoAccesible(EtiquetaDeResultado* EtiquetaAux)
      : QAccessibleWidget(EtiquetaAux, QAccessible::StaticText) {}

  void* interface_cast(QAccessible::InterfaceType TipoAux) override {
    // The cast comes before the pointer turns into void*: with two bases, the text interface lies
    // at another address than the object's first base.
    if (TipoAux == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(TipoAux);
  }

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State estado = QAccessibleWidget::state();
    estado.readOnly = true;
    estado.selectableText = true;
    return estado;
  }

  void selection(int IndiceAux, int* InicioAux, int* FinAux) const override {
    *InicioAux = *FinAux = 0;
    // The label holds one selection at most, index 0; for another index, or none selected, both
    // ends stay 0. Selected backwards, with Ancla 5 and Cursor 2, it is reported as 2 to 5.
    if (IndiceAux != 0 || selectionCount() == 0) return;
    *InicioAux = std::min(Etiqueta().Ancla(), Etiqueta().Cursor());
    *FinAux = std::max(Etiqueta().Ancla(), Etiqueta().Cursor());
  }
  [[nodiscard]] int selectionCount() const override {
    return Etiqueta().Ancla() != Etiqueta().Cursor() ? 1 : 0;
  }
  // Replaces the selection there was, since the label keeps just one; Seleccionar clamps both ends
  // to the line.
  void addSelection(int InicioAux, int FinAux) override {
    Etiqueta().Seleccionar(InicioAux, FinAux);
  }
  // Drops the selection by bringing its other end to the caret, which stays in place.
  void removeSelection(int) override {
    Etiqueta().Seleccionar(Etiqueta().Cursor(), Etiqueta().Cursor());
  }
  void setSelection(int, int InicioAux, int FinAux) override {
    Etiqueta().Seleccionar(InicioAux, FinAux);
  }
  [[nodiscard]] int cursorPosition() const override { return Etiqueta().Cursor(); }
  void setCursorPosition(int PosicionAux) override {
    Etiqueta().Seleccionar(PosicionAux, PosicionAux);
  }
  [[nodiscard]] QString text(int InicioAux, int FinAux) const override {
    return Etiqueta().Linea().mid(InicioAux, FinAux - InicioAux);
  }
  // Said again because text(int, int) above hides the widget's overload. The name it answers with
  // is the spoken line that Escribir set.
  [[nodiscard]] QString text(QAccessible::Text TipoAux) const override {
    return QAccessibleWidget::text(TipoAux);
  }
  [[nodiscard]] int characterCount() const override {
    return static_cast<int>(Etiqueta().Linea().size());
  }
  [[nodiscard]] QRect characterRect(int OffsetAux) const override;
  [[nodiscard]] int offsetAtPoint(const QPoint& PuntoAux) const override;
  void scrollToSubstring(int, int) override {}
  // The text has no formatting of its own, so one run without attributes spans the whole line.
  [[nodiscard]] QString attributes(int, int* InicioAux, int* FinAux) const override {
    *InicioAux = 0;
    *FinAux = characterCount();
    return {};
  }

 private:
  [[nodiscard]] EtiquetaDeResultado& Etiqueta() const {
    return *static_cast<EtiquetaDeResultado*>(widget());
  }
  // The text laid out as the label lays it out, with the offset of its top-left corner.
  [[nodiscard]] std::unique_ptr<QTextDocument> Disposicion(QPoint* OrigenAux) const;
};

// Built anew for each question, so it follows the label's text, font and size with nothing to keep
// in step. OrigenAux receives a screen position.
std::unique_ptr<QTextDocument> ResultadoAccesible::Disposicion(QPoint* OrigenAux) const {
  const EtiquetaDeResultado& etiqueta = Etiqueta();
  auto documento = std::make_unique<QTextDocument>();
  documento->setDefaultFont(etiqueta.font());
  documento->setDocumentMargin(0);
  QTextOption opciones(etiqueta.alignment());
  opciones.setWrapMode(QTextOption::WordWrap);
  documento->setDefaultTextOption(opciones);
  // The shown text, direction marks included, since they decide the order of the characters;
  // callers therefore convert offsets with Marca().
  documento->setPlainText(etiqueta.text());
  const QRect caja = etiqueta.contentsRect();
  documento->setTextWidth(caja.width());
  // The height counts only once the width is set, as it depends on the wrapping. Text 20 high in a
  // box of 40 starts 10 down; text taller than the box starts at its top.
  const int alto = static_cast<int>(documento->size().height());
  *OrigenAux =
      etiqueta.mapToGlobal(caja.topLeft() + QPoint(0, std::max(0, (caja.height() - alto) / 2)));
  return documento;
}

QRect ResultadoAccesible::characterRect(int OffsetAux) const {
  QPoint origen;
  const std::unique_ptr<QTextDocument> documento = Disposicion(&origen);
  // From an offset of Linea() to one of the document: behind an opening mark, offset 0 is position
  // 1.
  const int posicion = OffsetAux + Etiqueta().Marca();
  const QTextLayout& disposicion = *documento->begin().layout();
  const QTextLine linea = disposicion.lineForTextPosition(posicion);
  if (!linea.isValid()) return {};
  const double desde = linea.cursorToX(posicion);
  const double hasta = linea.cursorToX(posicion + 1);
  // In a right-to-left run the next caret position lies to the left, hence the minimum and the
  // absolute width. Rounding goes outwards, so the whole character is covered.
  return QRectF(std::min(desde, hasta), linea.y(), std::abs(hasta - desde), linea.height())
      .toAlignedRect()
      .translated(origen);
}

int ResultadoAccesible::offsetAtPoint(const QPoint& PuntoAux) const {
  QPoint origen;
  const std::unique_ptr<QTextDocument> documento = Disposicion(&origen);
  const int posicion = documento->documentLayout()->hitTest(PuntoAux - origen, Qt::ExactHit);
  if (posicion < 0) return -1;
  // A hit on an opening mark would give -1, which means no character, and one past the closing
  // mark would exceed the line; both are brought to its nearest end.
  return std::clamp(posicion - Etiqueta().Marca(), 0, characterCount());
}

}  // namespace

// Qt asks each installed factory by class name, so nullptr for other classes lets it go on to the
// next one. The name check is what makes the static_cast valid, here and in Etiqueta(). Qt takes
// ownership of the interface returned.
QAccessibleInterface* InterfazDelResultado(const QString& ClaseAux, QObject* ObjetoAux) {
  if (ClaseAux != QLatin1String(EtiquetaDeResultado::staticMetaObject.className())) return nullptr;
  return new ResultadoAccesible(static_cast<EtiquetaDeResultado*>(ObjetoAux));
}

}  // namespace velmaras::ui
