// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/TextoDeResultado.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>
#include <cmath>

#include "ui/controles/TextoAccesible.h"

namespace velmaras::ui {
namespace {

// The characters the result writes a number with, besides its digits: the decimal marks of every
// locale, the signs, the exponent and the right-to-left mark before a minus.  The result's
// numbers are never grouped.
bool EsDeNumero(QChar CaracterAux) {
  return CaracterAux.isDigit() ||
         QStringView(u",.\u066b\u061c+-\u2212E").contains(CaracterAux);
}

}  // namespace

TextoDeResultado::TextoDeResultado(QWidget* PadreAux) : QTextEdit(PadreAux) {
  InstalarInterfazDeTexto();
  setReadOnly(true);
  setAcceptRichText(false);
  setUndoRedoEnabled(false);
  // Focused, Qt shows a caret, the sign of its focus, and Shift with the arrows selects.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  // The one output, one Tab away for keyboard and screen reader users; a click, as before,
  // selects text and leaves the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setFrameShape(QFrame::NoFrame);
  setViewportMargins(1, 1, 1, 1);  // the border's room
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QTextOption opciones(Qt::AlignHCenter);
  opciones.setWrapMode(QTextOption::WordWrap);
  // A number of a right-to-left locale opens with a mark of that direction, which would turn
  // the whole line around.
  opciones.setTextDirection(Qt::LeftToRight);
  document()->setDefaultTextOption(opciones);
  document()->setDocumentMargin(Holgura);
  setAutoFillBackground(true);
  Colorear(*this);
  setAccessibleName(QStringLiteral("sin resultado"));
}

void TextoDeResultado::Escribir(const QString& MostradoAux, const QString& HabladoAux) {
  // An empty line is read as such: with no name at all, only the caption would be heard.
  const QString nombre = MostradoAux.isEmpty()  ? QStringLiteral("sin resultado")
                         : HabladoAux.isEmpty() ? MostradoAux
                                                : HabladoAux;
  if (nombre != accessibleName()) setAccessibleName(nombre);
  setPlainText(MostradoAux);
  Ajustar();
  Centrar();
  emit Escrito(MostradoAux);
}

bool TextoDeResultado::CopiarSeleccion() {
  if (!textCursor().hasSelection()) return false;
  copy();
  return true;
}

// Selected, the line copied is seen, and a screen reader, finding the selection on the
// clipboard, says it was copied.  Nothing to copy leaves the user's clipboard as it was.
void TextoDeResultado::CopiarTodo() {
  if (toPlainText().isEmpty()) return;
  selectAll();
  copy();
}

QSize TextoDeResultado::EspacioDelTexto(const QFont& FuenteAux) const {
  const int borde = 1 + Holgura;
  const int dosLineas = QFontMetrics(FuenteAux)
                            .boundingRect(QRect(0, 0, 1 << 20, 1 << 20), 0, QStringLiteral("0\n0"))
                            .height();
  return {2 * borde, dosLineas + 2 * borde};
}

// Qt's menu, whose "Copiar" copies the whole line while nothing is selected.  Opened from the
// keyboard, it stands over the text and starts on that item, which a screen reader then reads;
// closed, the screen reader is told where the focus is, or it stays on "Copiar".
void TextoDeResultado::AbrirMenu(const QPoint* RatonAux) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->setAccessibleName(QStringLiteral("Resultado"));  // what a screen reader names it by
  auto* copiar = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
  if (copiar != nullptr && !textCursor().hasSelection()) {
    QObject::disconnect(copiar, &QAction::triggered, nullptr, nullptr);
    connect(copiar, &QAction::triggered, this, &TextoDeResultado::CopiarTodo);
    copiar->setEnabled(!toPlainText().isEmpty());
  }
  connect(
      menu, &QMenu::aboutToHide, this,
      [this] {
        if (!hasFocus()) return;
        QAccessibleEvent foco(this, QAccessible::Focus);
        QAccessible::updateAccessibility(&foco);
      },
      Qt::QueuedConnection);
  menu->popup(RatonAux != nullptr ? *RatonAux : mapToGlobal(rect().center()));
  if (RatonAux == nullptr && copiar != nullptr && copiar->isEnabled()) {
    menu->setActiveAction(copiar);
  }
}

void TextoDeResultado::contextMenuEvent(QContextMenuEvent* EventoAux) {
  const QPoint raton = EventoAux->globalPos();
  AbrirMenu(EventoAux->reason() == QContextMenuEvent::Mouse ? &raton : nullptr);
  EventoAux->accept();
}

void TextoDeResultado::keyPressEvent(QKeyEvent* EventoAux) {
  if (EventoAux->matches(QKeySequence::Copy) && !textCursor().hasSelection()) {
    CopiarTodo();
  } else if ((EventoAux->key() == Qt::Key_Menu && EventoAux->modifiers() == Qt::NoModifier) ||
             (EventoAux->key() == Qt::Key_F10 && EventoAux->modifiers() == Qt::ShiftModifier)) {
    AbrirMenu(nullptr);
  } else {
    QTextEdit::keyPressEvent(EventoAux);
    return;
  }
  EventoAux->accept();
}

// A double-click on a number selects all of it: Qt's word would stop at its decimal mark.
void TextoDeResultado::mouseDoubleClickEvent(QMouseEvent* EventoAux) {
  QTextEdit::mouseDoubleClickEvent(EventoAux);
  QTextCursor cursor = textCursor();
  const QString linea = toPlainText();
  int inicio = cursor.selectionStart();
  int fin = cursor.selectionEnd();
  while (inicio > 0 && EsDeNumero(linea.at(inicio - 1))) --inicio;
  while (fin < linea.size() && EsDeNumero(linea.at(fin))) ++fin;
  cursor.setPosition(inicio);
  cursor.setPosition(fin, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TextoDeResultado::resizeEvent(QResizeEvent* EventoAux) {
  QTextEdit::resizeEvent(EventoAux);
  Ajustar();
  Centrar();
}

// A new font for the window, or for the whole program, is the new size to start from.
void TextoDeResultado::changeEvent(QEvent* EventoAux) {
  QTextEdit::changeEvent(EventoAux);
  if (EventoAux->type() == QEvent::FontChange && !Ajustando_) {
    Ajustar();
    Centrar();
  }
  if (EventoAux->type() == QEvent::PaletteChange) Colorear(*this);
}

bool TextoDeResultado::viewportEvent(QEvent* EventoAux) {
  if (EventoAux->type() == QEvent::PaletteChange) Colorear(*viewport());
  return QTextEdit::viewportEvent(EventoAux);
}

// The border goes over what Qt paints of the widget itself, around the text's viewport.
bool TextoDeResultado::event(QEvent* EventoAux) {
  const bool atendido = QTextEdit::event(EventoAux);
  if (EventoAux->type() == QEvent::Paint) PintarBorde();
  return atendido;
}

// Black on white whatever the theme, whose light text would vanish there.  Set again at every
// change of the palette, the widget's or its viewport's: a theme tool may set its palette on each
// widget, in any order.
void TextoDeResultado::Colorear(QWidget& ControlAux) {
  QPalette paleta = ControlAux.palette();
  for (const QPalette::ColorRole fondo : {QPalette::Base, QPalette::Window}) {
    paleta.setColor(fondo, Qt::white);
  }
  for (const QPalette::ColorRole tinta : {QPalette::Text, QPalette::WindowText}) {
    paleta.setColor(tinta, Qt::black);
  }
  if (paleta != ControlAux.palette()) ControlAux.setPalette(paleta);
}

// Drawn in the device's own pixels: the widget covers those between its edges times the scale,
// each rounded, as Qt clips it; each side fills the outermost of them, as many as the scale
// rounds one pixel to, and at least one.
void TextoDeResultado::PintarBorde() {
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
  const QColor color = palette().color(QPalette::Text);
  const QTransform aLocal = aDispositivo.inverted();
  for (const QRect& lado :
       {QRect(cubierto.left(), cubierto.top(), cubierto.width(), grosor),
        QRect(cubierto.left(), cubierto.bottom() - grosor + 1, cubierto.width(), grosor),
        QRect(cubierto.left(), cubierto.top(), grosor, cubierto.height()),
        QRect(cubierto.right() - grosor + 1, cubierto.top(), grosor, cubierto.height())}) {
    pintor.fillRect(aLocal.mapRect(QRectF(lado)), color);
  }
}

void TextoDeResultado::Ajustar() {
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

// The text between the viewport's edges less the clearance, as the document lays it out.
bool TextoDeResultado::Cabe(const QFont& FuenteAux) const {
  const QRect caja = viewport()->rect().adjusted(Holgura, Holgura, -Holgura, -Holgura);
  const QFontMetrics medidas(FuenteAux);
  // Most results take one line: that is cheap to tell, and each keystroke asks.
  if (medidas.horizontalAdvance(toPlainText()) <= caja.width() &&
      medidas.height() <= caja.height())
    return true;
  QTextDocument prueba;
  prueba.setDefaultFont(FuenteAux);
  prueba.setDocumentMargin(Holgura);
  prueba.setDefaultTextOption(document()->defaultTextOption());
  prueba.setPlainText(toPlainText());
  prueba.setTextWidth(viewport()->width());
  return prueba.idealWidth() <= viewport()->width() &&
         prueba.size().height() <= viewport()->height();
}

// Qt's text starts at the top: the space left under it is shared above and below.
void TextoDeResultado::Centrar() {
  QTextFrame& raiz = *document()->rootFrame();
  QTextFrameFormat formato = raiz.frameFormat();
  const double texto = document()->size().height() - formato.topMargin() - formato.bottomMargin();
  const double libre = viewport()->height() - 2 * Holgura - texto;
  const double arriba = Holgura + std::max(0.0, std::floor(libre / 2));
  if (formato.topMargin() == arriba) return;
  formato.setTopMargin(arriba);
  raiz.setFrameFormat(formato);
}

}  // namespace velmaras::ui
