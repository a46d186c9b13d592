// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/disposicion/VentanaFija.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/controles/Linea.h"
#include "ui/disposicion/BarraDeTareas.h"
#include "ui/disposicion/Twips.h"

namespace velmaras::ui {
namespace {

// The program's window that a window about to open belongs with: the active one, or else another
// of its fixed windows that is showing.
const QWidget* Vecina(const QWidget& VentanaAux) {
  const QWidget* activa = QApplication::activeWindow();
  if (activa != nullptr && activa != &VentanaAux) return activa;
  for (const QWidget* otra : QApplication::topLevelWidgets()) {
    if (otra != &VentanaAux && otra->isVisible() && dynamic_cast<const VentanaFija*>(otra)) {
      return otra;
    }
  }
  return nullptr;
}

// The screen that holds most of a shown window: its centre's.
QScreen* PantallaDe(const QWidget& VentanaAux) {
  QScreen* pantalla = QGuiApplication::screenAt(VentanaAux.frameGeometry().center());
  return pantalla != nullptr ? pantalla : VentanaAux.screen();
}

// The window manager's frame around a shown window; none where it has not been shown or has no
// frame yet.
QMargins MarcoDe(const QWidget& VentanaAux) {
  const QRect fuera = VentanaAux.frameGeometry();
  const QRect dentro = VentanaAux.geometry();
  return {dentro.left() - fuera.left(), dentro.top() - fuera.top(), fuera.right() - dentro.right(),
          fuera.bottom() - dentro.bottom()};
}

}  // namespace

VentanaFija::VentanaFija(int AnchoTwipsAux, int AltoTwipsAux)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      Twips_(AnchoTwipsAux, AltoTwipsAux) {
  setSizeGripEnabled(false);
  // A new available area, where the task bar or the screen's size changed, is laid out as a
  // fresh start there would be.
  const auto vigilar = [this](QScreen* PantallaAux) {
    connect(PantallaAux, &QScreen::availableGeometryChanged, this, [this, PantallaAux] {
      if (PantallaAux == screen() && Escala_) Disponer();
    });
  };
  for (QScreen* pantalla : QGuiApplication::screens()) vigilar(pantalla);
  connect(qApp, &QGuiApplication::screenAdded, this, vigilar);
}

void VentanaFija::Colocar(QWidget& ControlAux, QRect TwipsAux,
                          std::function<double(const QFont&, QSizeF)> EscalaAux) {
  Colocados_.push_back({&ControlAux, TwipsAux, std::move(EscalaAux)});
  Ubicar(Colocados_.back());
}

void VentanaFija::Colocar(Linea& LineaAux, const QString& NombreAux, QPoint DesdeAux,
                          QPoint HastaAux) {
  LineaAux.setObjectName(NombreAux);
  Lineas_.push_back({&LineaAux, DesdeAux, HastaAux});
  Ubicar(Lineas_.back());
}

void VentanaFija::Ubicar(const LineaColocada& LineaAux) const {
  LineaAux.Trazo->Unir(PuntoDeTwips(LineaAux.Desde.x(), LineaAux.Desde.y(), PuntosX(), PuntosY()),
                       PuntoDeTwips(LineaAux.Hasta.x(), LineaAux.Hasta.y(), PuntosX(), PuntosY()));
}

void VentanaFija::Ubicar(const Colocado& ColocadoAux) const {
  const QRect& twips = ColocadoAux.Twips;
  ColocadoAux.Control->setGeometry(
      RectanguloDeTwips(twips.x(), twips.y(), twips.width(), twips.height(), PuntosX(), PuntosY()));
  auto* etiqueta = qobject_cast<QLabel*>(ColocadoAux.Control);
  if (etiqueta != nullptr && !etiqueta->wordWrap()) etiqueta->adjustSize();
}

void VentanaFija::Disponer() {
  Ajustar();
  if (isVisible()) Centrar();
}

// Lays the window out where it stands.
void VentanaFija::Ajustar() {
  const QScopedValueRollback<bool> disponiendo(Disponiendo_, true);
  QScreen* pantalla = PantallaDeDestino();
  if (pantalla != nullptr && pantalla != screen()) setScreen(pantalla);

  const QFont base = Base_ ? Base_->resolve(QApplication::font()) : font();
  const double necesaria = EscalaNecesaria(base);
  double escala = std::max(1.0, necesaria);
  const double cabe = pantalla != nullptr ? EscalaQueCabe(*pantalla) : escala;
  if (escala <= cabe) {
    if (Base_) setFont(*std::exchange(Base_, std::nullopt));
  } else {
    escala = cabe;
    QFont fuente = FuenteQueCabe(base, cabe);
    if (!Base_) Base_ = font();  // what is set on it; nothing set for the program's
    // Every property set, so that a change of the program's font arrives as that, not as a
    // change of some property of this one.
    fuente.setResolveMask(QFont::AllPropertiesResolved);
    setFont(fuente);
  }

  Escala_ = escala;
  setFixedSize(TwipsAPixeles(Twips_.width(), PuntosX()), TwipsAPixeles(Twips_.height(), PuntosY()));
  for (const Colocado& colocado : Colocados_) Ubicar(colocado);
  for (const LineaColocada& linea : Lineas_) Ubicar(linea);
  Colorear();
}

// The largest font, by quarter points (by pixels), whose texts fit at the given scale, found by
// halving the sizes from the smallest to the font's own: text widths do not scale exactly with
// the size.
QFont VentanaFija::FuenteQueCabe(const QFont& BaseAux, double CabeAux) const {
  QFont fuente = BaseAux;
  const bool enPuntos = BaseAux.pointSizeF() > 0;
  const double paso = enPuntos ? 0.25 : 1.0;
  const double original = enPuntos ? BaseAux.pointSizeF() : BaseAux.pixelSize();
  const auto medir = [&](int PasosAux) {
    const double tamano = std::min(original, PasosAux * paso);
    if (enPuntos) {
      fuente.setPointSizeF(tamano);
    } else {
      fuente.setPixelSize(static_cast<int>(tamano));
    }
  };
  int cabe = 1;  // the smallest, whether it fits or not
  int noCabe = static_cast<int>(std::ceil(original / paso)) + 1;
  while (noCabe - cabe > 1) {
    const int medio = (cabe + noCabe) / 2;
    medir(medio);
    (EscalaNecesaria(fuente) <= CabeAux ? cabe : noCabe) = medio;
  }
  medir(cabe);
  return fuente;
}

double VentanaFija::EscalaNecesaria(const QFont& FuenteAux) const {
  double escala = 0;
  for (const Colocado& colocado : Colocados_) {
    const QSizeF caja(colocado.Twips.width() * logicalDpiX() / 1440.0,
                      colocado.Twips.height() * logicalDpiY() / 1440.0);
    escala = std::max(escala, colocado.EscalaParaSuTexto(FuenteAux, caja));
  }
  return escala;
}

// The window manager's frame as far as it is known: the window's own once it has shown with one,
// or else the other window's; none without either.
QMargins VentanaFija::MarcoConocido() const {
  if (MarcoReal_) return *MarcoReal_;
  const QWidget* vecina = Vecina(*this);
  return vecina != nullptr ? MarcoDe(*vecina) : QMargins();
}

// Until a frame is known, room is kept for a title bar's height and a thin border, so that the
// window chosen fits with the frame it is likely to get.
QMargins VentanaFija::MarcoPrevisto() const {
  const QMargins conocido = MarcoConocido();
  if (!conocido.isNull()) return conocido;
  const int titulo = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
  return {4, titulo + 4, 4, 4};
}

// The window manager gives the frame once the window shows, on some systems a moment later: from
// then on the real one is kept, and the window placed, or laid out, for it.
void VentanaFija::ConocerMarco() {
  const QMargins marco = MarcoDe(*this);
  if (!isVisible() || marco.isNull() || (MarcoReal_ && *MarcoReal_ == marco)) return;
  MarcoReal_ = marco;
  const QRect zona = PantallaDe(*this)->availableGeometry() - marco;
  if (Base_ || width() > zona.width() || height() > zona.height()) {
    Disponer();
  } else {
    Centrar();
  }
}

void VentanaFija::moveEvent(QMoveEvent* EventoAux) {
  QDialog::moveEvent(EventoAux);
  ConocerMarco();
}

// The window manager's frame is reserved around the window; at this scale the window's size,
// rounded, is the area's in one direction.
double VentanaFija::EscalaQueCabe(const QScreen& PantallaAux) const {
  const QRect zona = PantallaAux.availableGeometry() - MarcoPrevisto();
  return std::min(zona.width() * 1440.0 / (Twips_.width() * logicalDpiX()),
                  zona.height() * 1440.0 / (Twips_.height() * logicalDpiY()));
}

// A window that shows stays on its screen; one about to open goes to the screen of the window it
// belongs with, or else to its own.
QScreen* VentanaFija::PantallaDeDestino() const {
  if (isVisible()) return PantallaDe(*this);
  const QWidget* vecina = Vecina(*this);
  return vecina != nullptr ? PantallaDe(*vecina) : screen();
}

void VentanaFija::FijarBotones(QPushButton* PorDefectoAux, QPushButton* CancelarAux) {
  for (QPushButton* boton : findChildren<QPushButton*>()) boton->setDefault(boton == PorDefectoAux);
  Cancelar_ = CancelarAux;
}

void VentanaFija::setVisible(bool VisibleAux) {
  if (VisibleAux && !isVisible()) {
    if (!std::exchange(Cargada_, true)) Cargar();
    // In a dialog every push button is an auto-default one, and QDialog makes the first of them
    // the default button when none is: only the one named in FijarBotones may be it.
    for (QPushButton* boton : findChildren<QPushButton*>()) boton->setAutoDefault(false);
    Centrar();
    OmitirBarraDeTareas(*this);
  }
  QDialog::setVisible(VisibleAux);
  if (VisibleAux) ConocerMarco();
}

// On another screen the window is laid out for it where the user put it, once Qt has moved it
// there: a size set while Qt delivers the move would be lost to it.  The program's new font is the
// one to lay out from; Qt's handling would raise a FontChange too: one layout does for both.
bool VentanaFija::event(QEvent* EventoAux) {
  if (Escala_ && EventoAux->type() == QEvent::ScreenChangeInternal && !Disponiendo_) {
    QMetaObject::invokeMethod(this, [this] { Ajustar(); }, Qt::QueuedConnection);
  }
  if (!Escala_ || EventoAux->type() != QEvent::ApplicationFontChange) {
    return QDialog::event(EventoAux);
  }
  bool atendido = false;
  {
    const QScopedValueRollback<bool> disponiendo(Disponiendo_, true);
    atendido = QDialog::event(EventoAux);
  }
  Disponer();
  return atendido;
}

// A font set on the window replaces its shrunk one; a new style or palette changes the sizes of
// the controls' frames and what colours read.
void VentanaFija::changeEvent(QEvent* EventoAux) {
  QDialog::changeEvent(EventoAux);
  if (!Escala_ || Disponiendo_) return;
  switch (EventoAux->type()) {
    case QEvent::FontChange:
      Base_.reset();
      Disponer();
      break;
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
      Disponer();
      break;
    case QEvent::ActivationChange:  // a window manager that frames a window without moving it
      ConocerMarco();
      break;
    default:
      break;
  }
}

void VentanaFija::keyPressEvent(QKeyEvent* EventoAux) {
  // Return on a focused push button clicks it, as on every desktop; it reaches the window because
  // no button here is an auto-default one.  Anywhere else it clicks the default button, if any.
  const bool intro = (EventoAux->key() == Qt::Key_Return || EventoAux->key() == Qt::Key_Enter) &&
                     (EventoAux->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (auto* enfocado = qobject_cast<QPushButton*>(focusWidget()); intro && enfocado != nullptr) {
    if (enfocado->isEnabled()) enfocado->click();
    return;
  }
  if (EventoAux->matches(QKeySequence::Cancel)) {
    if (Cancelar_ != nullptr && Cancelar_->isEnabled()) Cancelar_->click();
    return;  // QDialog would reject, closing the window with no click
  }
  QDialog::keyPressEvent(EventoAux);
}

// The window and its frame are centred in the available area, with the frame as far as it is
// known: without a window manager there is none, and a frame that comes later centres the window
// again (ConocerMarco).  Should the window still be larger, its frame's corner stays
// inside the area, so that the title bar stays within reach.  Without any screen nothing is
// placed (Qt then refuses to create the window; the program's start ends before that, in
// the start-up watch).
void VentanaFija::Centrar() {
  const QScreen* pantalla = PantallaDeDestino();
  if (pantalla == nullptr) return;
  const QRect zona = pantalla->availableGeometry() - MarcoConocido();
  const QPoint centrada(zona.left() + (zona.width() - width()) / 2,
                        zona.top() + (zona.height() - height()) / 2);
  setGeometry(QRect(QPoint(std::max(centrada.x(), zona.left()), std::max(centrada.y(), zona.top())),
                    size()));
}

}  // namespace velmaras::ui
