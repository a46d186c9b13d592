// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/EtiquetaDeResultado.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/controles/DeIzquierdaADerecha.h"
#include "ui/controles/ResultadoAccesible.h"

namespace velmaras::ui {

EtiquetaDeResultado::EtiquetaDeResultado(QWidget* PadreAux)
    : QLabel(PadreAux), Menu_(this), Copiar_(Menu_.addAction(QStringLiteral("Copiar"))) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment(Qt::AlignCenter);
  setContentsMargins(1, 1, 1, 1);  // the border's room
  setAutoFillBackground(true);
  Colorear();
  // Selectable by keys too: focused, the label shows a caret, the sign of its focus, and Shift
  // with the arrows selects part of the line for Ctrl+C.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The one output, one Tab away for keyboard and screen reader users; a click, as before,
  // selects text and leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  static const bool accesible = (QAccessible::installFactory(&InterfazDelResultado), true);
  (void)accesible;
  setAccessibleName(QStringLiteral("sin resultado"));
  connect(Copiar_, &QAction::triggered, this, [this] { Copiar(); });
  // Back from the menu, a screen reader is told where the focus is, or it stays on "Copiar".
  connect(
      &Menu_, &QMenu::aboutToHide, this,
      [this] {
        if (!hasFocus()) return;
        QAccessibleEvent foco(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&foco);
      },
      Qt::QueuedConnection);
}

void EtiquetaDeResultado::Escribir(const QString& MostradoAux, const QString& HabladoAux) {
  const QString antes = Linea();
  setText(MostradoAux);
  Ancla_ = Cursor_ = 0;  // a new text puts the caret at its start
  // An empty line is read as such: with no name at all, only the caption would be heard.
  const QString nombre = MostradoAux.isEmpty()  ? QStringLiteral("sin resultado")
                         : HabladoAux.isEmpty() ? Linea()
                                                : HabladoAux;
  if (nombre != accessibleName()) setAccessibleName(nombre);
  QAccessibleTextUpdateEvent cambio(this, 0, antes, Linea());
  QAccessible::updateAccessibility(&cambio);
  Ajustar();
  emit Escrito(Linea());
}

QString EtiquetaDeResultado::Linea() const { return SinDeIzquierdaADerecha(text()); }

QString EtiquetaDeResultado::TextoACopiar() const {
  return SinDeIzquierdaADerecha(hasSelectedText() ? selectedText() : text());
}

bool EtiquetaDeResultado::CopiarSeleccion() const {
  if (!hasSelectedText()) return false;
  Copiar();
  return true;
}

int EtiquetaDeResultado::Marca() const { return text().startsWith(QChar(0x202D)) ? 1 : 0; }

void EtiquetaDeResultado::Seleccionar(int AnclaAux, int CursorAux) {
  const auto dentro = [n = static_cast<int>(Linea().size())](int OffsetAux) {
    return std::clamp(OffsetAux, 0, n);
  };
  const int ancla = dentro(AnclaAux);
  const int cursor = dentro(CursorAux);
  const bool otroCursor = cursor != Cursor_;
  Ancla_ = ancla;
  Cursor_ = cursor;
  Aplicar();  // the label announces its new selection itself, but not its caret
  if (otroCursor) {
    QAccessibleTextCursorEvent movido(this, cursor);
    QAccessible::updateAccessibility(&movido);
  }
}

// The label's own caret and selection follow ours: Qt's are not to be read.
void EtiquetaDeResultado::Aplicar() { setSelection(Ancla_ + Marca(), Cursor_ - Ancla_); }

// After the mouse selected: the caret at the selection's end.
void EtiquetaDeResultado::LeerSeleccion() {
  if (!hasSelectedText()) {
    Seleccionar(Cursor_, Cursor_);
    return;
  }
  const int inicio = selectionStart() - Marca();  // a mark selected with the text falls out
  Seleccionar(inicio, inicio + static_cast<int>(selectedText().size()));
}

QSize EtiquetaDeResultado::EspacioDelTexto(const QFont& FuenteAux) const {
  const QMargins borde = contentsMargins() + QMargins(Holgura, Holgura, Holgura, Holgura);
  const int dosLineas = QFontMetrics(FuenteAux)
                            .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, QStringLiteral("0\n0"))
                            .height();
  return {borde.left() + borde.right(), dosLineas + borde.top() + borde.bottom()};
}

// Nothing to copy leaves the user's clipboard as it was.
void EtiquetaDeResultado::Copiar() const {
  const QString texto = TextoACopiar();
  if (!texto.isEmpty()) QGuiApplication::clipboard()->setText(texto);
}

// Opened from the keyboard, the menu stands over the label and starts on its item, which a
// screen reader then reads.
void EtiquetaDeResultado::AbrirMenu(const QPoint* RatonAux) {
  Copiar_->setEnabled(!TextoACopiar().isEmpty());
  Menu_.popup(RatonAux != nullptr ? *RatonAux : mapToGlobal(contentsRect().center()));
  if (RatonAux == nullptr && Copiar_->isEnabled()) Menu_.setActiveAction(Copiar_);
}

void EtiquetaDeResultado::contextMenuEvent(QContextMenuEvent* EventoAux) {
  const QPoint raton = EventoAux->globalPos();
  AbrirMenu(EventoAux->reason() == QContextMenuEvent::Mouse ? &raton : nullptr);
  EventoAux->accept();
}

namespace {

enum class Paso { Caracter, Palabra, Todo };

struct Movimiento {
  QKeySequence::StandardKey Tecla;
  Paso Cuanto;
  int Sentido;  // -1 back, +1 forward
  bool Extiende;
};

// One line on screen or two, the result is one line of text: Up and Down go to its ends.
constexpr std::array<Movimiento, 18> Movimientos{{
    {QKeySequence::MoveToPreviousChar, Paso::Caracter, -1, false},
    {QKeySequence::MoveToNextChar, Paso::Caracter, 1, false},
    {QKeySequence::MoveToPreviousWord, Paso::Palabra, -1, false},
    {QKeySequence::MoveToNextWord, Paso::Palabra, 1, false},
    {QKeySequence::MoveToStartOfLine, Paso::Todo, -1, false},
    {QKeySequence::MoveToEndOfLine, Paso::Todo, 1, false},
    {QKeySequence::MoveToPreviousLine, Paso::Todo, -1, false},
    {QKeySequence::MoveToNextLine, Paso::Todo, 1, false},
    {QKeySequence::MoveToStartOfDocument, Paso::Todo, -1, false},
    {QKeySequence::MoveToEndOfDocument, Paso::Todo, 1, false},
    {QKeySequence::SelectPreviousChar, Paso::Caracter, -1, true},
    {QKeySequence::SelectNextChar, Paso::Caracter, 1, true},
    {QKeySequence::SelectPreviousWord, Paso::Palabra, -1, true},
    {QKeySequence::SelectNextWord, Paso::Palabra, 1, true},
    {QKeySequence::SelectStartOfLine, Paso::Todo, -1, true},
    {QKeySequence::SelectEndOfLine, Paso::Todo, 1, true},
    {QKeySequence::SelectPreviousLine, Paso::Todo, -1, true},
    {QKeySequence::SelectNextLine, Paso::Todo, 1, true},
}};

// A word is a run of characters between spaces.
int Mover(const QString& LineaAux, int DesdeAux, Paso CuantoAux, int SentidoAux) {
  const int n = static_cast<int>(LineaAux.size());
  switch (CuantoAux) {
    case Paso::Caracter:
      return DesdeAux + SentidoAux;
    case Paso::Todo:
      return SentidoAux < 0 ? 0 : n;
    case Paso::Palabra:
      break;
  }
  const auto espacio = [&](int PosicionAux) { return LineaAux.at(PosicionAux).isSpace(); };
  int i = DesdeAux;
  if (SentidoAux > 0) {
    while (i < n && !espacio(i)) ++i;
    while (i < n && espacio(i)) ++i;
  } else {
    while (i > 0 && espacio(i - 1)) --i;
    while (i > 0 && !espacio(i - 1)) --i;
  }
  return i;
}

// The characters the result writes a number with, besides its digits: the decimal marks of every
// locale, the signs, the exponent and the right-to-left mark before a minus.  The result's
// numbers are never grouped.
bool EsDeNumero(QChar CaracterAux) {
  return CaracterAux.isDigit() ||
         QStringView(u",.\u066b\u061c+-\u2212E").contains(CaracterAux);
}

}  // namespace

void EtiquetaDeResultado::keyPressEvent(QKeyEvent* EventoAux) {
  for (const Movimiento& movimiento : Movimientos) {
    if (!EventoAux->matches(movimiento.Tecla)) continue;
    const int cursor = Mover(Linea(), Cursor_, movimiento.Cuanto, movimiento.Sentido);
    Seleccionar(movimiento.Extiende ? Ancla_ : cursor, cursor);
    EventoAux->accept();
    return;
  }
  if (EventoAux->matches(QKeySequence::SelectAll)) {
    Seleccionar(0, static_cast<int>(Linea().size()));
  } else if (EventoAux->matches(QKeySequence::Copy)) {
    Copiar();
  } else if ((EventoAux->key() == Qt::Key_Menu && EventoAux->modifiers() == Qt::NoModifier) ||
             (EventoAux->key() == Qt::Key_F10 && EventoAux->modifiers() == Qt::ShiftModifier)) {
    AbrirMenu(nullptr);
  } else {
    QLabel::keyPressEvent(EventoAux);
    return;
  }
  EventoAux->accept();
}

void EtiquetaDeResultado::mouseReleaseEvent(QMouseEvent* EventoAux) {
  QLabel::mouseReleaseEvent(EventoAux);
  LeerSeleccion();
}

// A double-click on a number selects all of it: Qt's word would stop at its decimal mark.
void EtiquetaDeResultado::mouseDoubleClickEvent(QMouseEvent* EventoAux) {
  QLabel::mouseDoubleClickEvent(EventoAux);
  LeerSeleccion();
  const QString linea = Linea();
  int inicio = std::min(Ancla_, Cursor_);
  int fin = std::max(Ancla_, Cursor_);
  while (inicio > 0 && EsDeNumero(linea.at(inicio - 1))) --inicio;
  while (fin < linea.size() && EsDeNumero(linea.at(fin))) ++fin;
  Seleccionar(inicio, fin);
}

// Tab finds the caret where the keys left it.
void EtiquetaDeResultado::focusInEvent(QFocusEvent* EventoAux) {
  QLabel::focusInEvent(EventoAux);
  Aplicar();
}

void EtiquetaDeResultado::resizeEvent(QResizeEvent* EventoAux) {
  QLabel::resizeEvent(EventoAux);
  Ajustar();
}

// A new font for the window, or for the whole program, is the new size to start from.
void EtiquetaDeResultado::changeEvent(QEvent* EventoAux) {
  QLabel::changeEvent(EventoAux);
  if (EventoAux->type() == QEvent::FontChange && !Ajustando_) Ajustar();
  if (EventoAux->type() == QEvent::PaletteChange) Colorear();
}

// Black on white whatever the theme, whose light text would vanish there.  Set again at every
// change of the label's palette: a theme tool may set its palette on each widget, in any order.
void EtiquetaDeResultado::Colorear() {
  QPalette paleta = palette();
  paleta.setColor(backgroundRole(), Qt::white);
  paleta.setColor(foregroundRole(), Qt::black);
  if (paleta != palette()) setPalette(paleta);
}

// Drawn in the device's own pixels: the label covers those between its edges times the scale,
// each rounded, as Qt clips it; each side fills the outermost of them, as many as the scale
// rounds one pixel to, and at least one.
void EtiquetaDeResultado::paintEvent(QPaintEvent* EventoAux) {
  QLabel::paintEvent(EventoAux);
  QPainter pintor(this);
  const QTransform aDispositivo = pintor.deviceTransform();
  const double escala = devicePixelRatioF();
  const QPointF origen = aDispositivo.map(QPointF(0, 0));
  const auto pixel = [](double DispositivoAux) {
    return static_cast<int>(std::lround(DispositivoAux));
  };
  const QRect cubierto(
      QPoint(pixel(origen.x()), pixel(origen.y())),
      QPoint(pixel(origen.x() + width() * escala) - 1, pixel(origen.y() + height() * escala) - 1));
  const int grosor = std::max(1, static_cast<int>(std::lround(escala)));
  const QColor color = palette().color(foregroundRole());
  const QTransform aLocal = aDispositivo.inverted();
  for (const QRect& lado :
       {QRect(cubierto.left(), cubierto.top(), cubierto.width(), grosor),
        QRect(cubierto.left(), cubierto.bottom() - grosor + 1, cubierto.width(), grosor),
        QRect(cubierto.left(), cubierto.top(), grosor, cubierto.height()),
        QRect(cubierto.right() - grosor + 1, cubierto.top(), grosor, cubierto.height())}) {
    pintor.fillRect(aLocal.mapRect(QRectF(lado)), color);
  }
}

void EtiquetaDeResultado::Ajustar() {
  const QFont deLaVentana = parentWidget() != nullptr ? parentWidget()->font() : QFont();
  QFont fuente = deLaVentana;
  if (fuente.pointSizeF() > 0) {  // a font sized in pixels is left as it is
    while (!Cabe(fuente) && fuente.pointSizeF() - 0.5 >= Minimo) {
      fuente.setPointSizeF(fuente.pointSizeF() - 0.5);
    }
  }
  if (fuente == font()) return;
  Ajustando_ = true;
  // The window's own font is left to be inherited, so that a later change of it reaches here.
  setFont(fuente == deLaVentana ? QFont() : fuente);
  Ajustando_ = false;
}

bool EtiquetaDeResultado::Cabe(const QFont& FuenteAux) const {
  const QRect caja = contentsRect().adjusted(Holgura, Holgura, -Holgura, -Holgura);
  const QFontMetrics medidas(FuenteAux);
  // Most results take one line: that is cheap to tell, and each keystroke asks.
  if (medidas.horizontalAdvance(text()) <= caja.width() && medidas.height() <= caja.height())
    return true;
  const QRect medida = medidas.boundingRect(caja, Qt::TextWordWrap | Qt::AlignCenter, text());
  return medida.width() <= caja.width() && medida.height() <= caja.height();
}

}  // namespace velmaras::ui
