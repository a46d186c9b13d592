// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#include "ui/controles/TextoAccesible.h"

#include <QAccessible>
#include <QMenu>
#include <QTextBoundaryFinder>

#include "ui/controles/CajaDeValor.h"
#include "ui/controles/DeQt.h"
#include "ui/controles/TextoDeResultado.h"

namespace velmaras::ui {
namespace {

constexpr QTextBoundaryFinder::BoundaryReasons Limite =
    QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;

// The piece of the text around an offset, from the item's boundary at or before it to the next
// one; at the text's end, its last piece.  Qt's finder returns -1 and stays lost once asked past
// either end, so it is never asked there.
void Pieza(const QString& TextoAux, QTextBoundaryFinder::BoundaryType TipoAux, int OffsetAux,
           int* InicioAux, int* FinAux) {
  const auto n = static_cast<int>(TextoAux.size());
  QTextBoundaryFinder buscador(TipoAux, TextoAux);
  buscador.setPosition(OffsetAux);
  if (OffsetAux == n && n > 0) buscador.toPreviousBoundary();
  while (buscador.position() > 0 && !(buscador.boundaryReasons() & Limite)) {
    buscador.toPreviousBoundary();
  }
  *InicioAux = static_cast<int>(buscador.position());
  do {
    if (buscador.position() >= n) break;
    buscador.toNextBoundary();
  } while (!(buscador.boundaryReasons() & Limite));
  *FinAux = static_cast<int>(buscador.position());
}

// A text control's menu, a window, which Qt hangs from the application, where no window of its
// kind is listed: it hangs from its control instead, which lists it.
class MenuAccesible : public DeQt {
 public:
  using DeQt::DeQt;

  [[nodiscard]] QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
};

// Qt's own interface of a text control, answering for it but where a subclass says otherwise:
// the pieces of text and their attributes.  Its open menu is its last child.
class DeQtSalvo : public DeQt, public QAccessibleTextInterface {
 public:
  explicit DeQtSalvo(QAccessibleInterface& DeQtAux)
      : DeQt(DeQtAux), TextoDeQt_(*DeQtAux.textInterface()) {}

  using DeQt::text;

  [[nodiscard]] int childCount() const override {
    return DeQt::childCount() + (Menu() != nullptr ? 1 : 0);
  }
  [[nodiscard]] QAccessibleInterface* child(int IndiceAux) const override {
    QMenu* menu = Menu();
    if (menu != nullptr && IndiceAux == DeQt::childCount()) {
      return QAccessible::queryAccessibleInterface(menu);
    }
    return DeQt::child(IndiceAux);
  }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* HijoAux) const override {
    QMenu* menu = Menu();
    if (menu != nullptr && HijoAux != nullptr && HijoAux->object() == menu) {
      return DeQt::childCount();
    }
    return DeQt::indexOfChild(HijoAux);
  }
  void* interface_cast(QAccessible::InterfaceType TipoAux) override {
    if (TipoAux == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return DeQt::interface_cast(TipoAux);
  }

  void selection(int IndiceAux, int* InicioAux, int* FinAux) const override {
    TextoDeQt_.selection(IndiceAux, InicioAux, FinAux);
  }
  [[nodiscard]] int selectionCount() const override { return TextoDeQt_.selectionCount(); }
  void addSelection(int InicioAux, int FinAux) override {
    TextoDeQt_.addSelection(InicioAux, FinAux);
  }
  void removeSelection(int IndiceAux) override { TextoDeQt_.removeSelection(IndiceAux); }
  void setSelection(int IndiceAux, int InicioAux, int FinAux) override {
    TextoDeQt_.setSelection(IndiceAux, InicioAux, FinAux);
  }
  [[nodiscard]] int cursorPosition() const override { return TextoDeQt_.cursorPosition(); }
  void setCursorPosition(int PosicionAux) override { TextoDeQt_.setCursorPosition(PosicionAux); }
  [[nodiscard]] QString text(int InicioAux, int FinAux) const override {
    return TextoDeQt_.text(InicioAux, FinAux);
  }
  [[nodiscard]] int characterCount() const override { return TextoDeQt_.characterCount(); }
  [[nodiscard]] QRect characterRect(int OffsetAux) const override {
    return TextoDeQt_.characterRect(OffsetAux);
  }
  [[nodiscard]] int offsetAtPoint(const QPoint& PuntoAux) const override {
    return TextoDeQt_.offsetAtPoint(PuntoAux);
  }
  void scrollToSubstring(int InicioAux, int FinAux) override {
    TextoDeQt_.scrollToSubstring(InicioAux, FinAux);
  }

 private:
  [[nodiscard]] QMenu* Menu() const {
    for (QMenu* menu : object()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
      if (menu->isVisible()) return menu;
    }
    return nullptr;
  }

  QAccessibleTextInterface& TextoDeQt_;
};

// The value box and the result: their pieces of text by word and sentence, and their attributes,
// one run over the whole text, since each writes in one font and one colour.
class CajaAccesible : public DeQtSalvo {
 public:
  using DeQtSalvo::DeQtSalvo;

  [[nodiscard]] QString attributes(int, int* InicioAux, int* FinAux) const override {
    *InicioAux = 0;
    *FinAux = characterCount();
    return {};
  }

  [[nodiscard]] QString textAtOffset(int OffsetAux, QAccessible::TextBoundaryType TipoAux,
                                     int* InicioAux, int* FinAux) const override {
    return Leer(OffsetAux, TipoAux, 0, InicioAux, FinAux);
  }
  [[nodiscard]] QString textBeforeOffset(int OffsetAux, QAccessible::TextBoundaryType TipoAux,
                                         int* InicioAux, int* FinAux) const override {
    return Leer(OffsetAux, TipoAux, -1, InicioAux, FinAux);
  }
  [[nodiscard]] QString textAfterOffset(int OffsetAux, QAccessible::TextBoundaryType TipoAux,
                                        int* InicioAux, int* FinAux) const override {
    return Leer(OffsetAux, TipoAux, 1, InicioAux, FinAux);
  }

 private:
  // The piece at the offset, or the one just before (-1) or after (+1) it; a piece before the
  // first or after the last is the empty text at that end.  A line or a paragraph is the whole
  // text, one line.
  QString Leer(int OffsetAux, QAccessible::TextBoundaryType TipoAux, int CualAux, int* InicioAux,
               int* FinAux) const {
    const QString texto = text(0, characterCount());
    const auto n = static_cast<int>(texto.size());
    if (OffsetAux == -2) OffsetAux = cursorPosition();
    if (OffsetAux == -1) OffsetAux = n;
    *InicioAux = *FinAux = -1;
    if (OffsetAux < 0 || OffsetAux > n) return {};
    QTextBoundaryFinder::BoundaryType tipo = QTextBoundaryFinder::Grapheme;
    switch (TipoAux) {
      case QAccessible::CharBoundary:
        break;
      case QAccessible::WordBoundary:
        tipo = QTextBoundaryFinder::Word;
        break;
      case QAccessible::SentenceBoundary:
        tipo = QTextBoundaryFinder::Sentence;
        break;
      default:
        *InicioAux = CualAux == 1 ? n : 0;
        *FinAux = CualAux == -1 ? 0 : n;
        return texto.mid(*InicioAux, *FinAux - *InicioAux);
    }
    Pieza(texto, tipo, OffsetAux, InicioAux, FinAux);
    if (CualAux == -1) {
      if (*InicioAux == 0) *FinAux = 0;
      else Pieza(texto, tipo, *InicioAux - 1, InicioAux, FinAux);
    } else if (CualAux == 1) {
      if (*FinAux == n) *InicioAux = n;
      else Pieza(texto, tipo, *FinAux, InicioAux, FinAux);
    }
    return texto.mid(*InicioAux, *FinAux - *InicioAux);
  }
};

// The result, a text that is read, not written: as a label, a screen reader speaks its name, the
// line with the units' names, where as an edit it would speak the shown line.
class ResultadoAccesible : public CajaAccesible {
 public:
  using CajaAccesible::CajaAccesible;

  [[nodiscard]] QAccessible::Role role() const override { return QAccessible::StaticText; }

  // Empty, it reads as its name, "sin resultado", which braille builds its line from, as speech
  // does; the screen shows nothing.
  using CajaAccesible::text;
  [[nodiscard]] QString text(int InicioAux, int FinAux) const override {
    return Leido().mid(InicioAux, FinAux - InicioAux);
  }
  [[nodiscard]] int characterCount() const override { return static_cast<int>(Leido().size()); }

 private:
  [[nodiscard]] QString Leido() const {
    const int mostrados = CajaAccesible::characterCount();
    return mostrados == 0 ? text(QAccessible::Name) : CajaAccesible::text(0, mostrados);
  }
};

QAccessibleInterface* InterfazDeTexto(const QString&, QObject* ObjetoAux) {
  thread_local bool preguntando = false;
  const auto esTexto = [](const QObject* CualAux) {
    return dynamic_cast<const CajaDeValor*>(CualAux) != nullptr ||
           dynamic_cast<const TextoDeResultado*>(CualAux) != nullptr;
  };
  const bool esMenu = qobject_cast<QMenu*>(ObjetoAux) != nullptr && esTexto(ObjetoAux->parent());
  if (preguntando || (!esMenu && !esTexto(ObjetoAux))) return nullptr;
  return EnvolverLaDeQt(ObjetoAux, preguntando, [&](QAccessibleInterface& DeQtAux) -> DeQt* {
    if (esMenu) return new MenuAccesible(DeQtAux);
    if (DeQtAux.textInterface() == nullptr) return nullptr;
    if (dynamic_cast<CajaDeValor*>(ObjetoAux) != nullptr) return new CajaAccesible(DeQtAux);
    return new ResultadoAccesible(DeQtAux);
  });
}

}  // namespace

void InstalarInterfazDeTexto() {
  [[maybe_unused]] static const bool instalada =
      (QAccessible::installFactory(&InterfazDeTexto), true);
}

}  // namespace velmaras::ui
