// SPDX-FileCopyrightText: 2026 El equipo de Velmaras metricas
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>
#include <QAccessibleInterface>

namespace velmaras::ui {

// Qt's own interface of a control, answering for it but where a subclass says otherwise.
class DeQt : public QAccessibleInterface {
 public:
  explicit DeQt(QAccessibleInterface& DeQtAux) : DeQt_(DeQtAux) {}
  ~DeQt() override { QAccessible::deleteAccessibleInterface(IdDeQt_); }
  DeQt(const DeQt&) = delete;
  DeQt& operator=(const DeQt&) = delete;

  [[nodiscard]] bool isValid() const override { return DeQt_.isValid(); }
  [[nodiscard]] QObject* object() const override { return DeQt_.object(); }
  [[nodiscard]] QWindow* window() const override { return DeQt_.window(); }
  [[nodiscard]] QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation RelacionAux) const override {
    return DeQt_.relations(RelacionAux);
  }
  [[nodiscard]] QAccessibleInterface* focusChild() const override { return DeQt_.focusChild(); }
  [[nodiscard]] QAccessibleInterface* childAt(int XAux, int YAux) const override {
    return DeQt_.childAt(XAux, YAux);
  }
  [[nodiscard]] QAccessibleInterface* parent() const override { return DeQt_.parent(); }
  [[nodiscard]] QAccessibleInterface* child(int IndiceAux) const override {
    return DeQt_.child(IndiceAux);
  }
  [[nodiscard]] int childCount() const override { return DeQt_.childCount(); }
  [[nodiscard]] int indexOfChild(const QAccessibleInterface* HijoAux) const override {
    return DeQt_.indexOfChild(HijoAux);
  }
  [[nodiscard]] QString text(QAccessible::Text TipoAux) const override {
    return DeQt_.text(TipoAux);
  }
  void setText(QAccessible::Text TipoAux, const QString& TextoAux) override {
    DeQt_.setText(TipoAux, TextoAux);
  }
  [[nodiscard]] QRect rect() const override { return DeQt_.rect(); }
  [[nodiscard]] QAccessible::Role role() const override { return DeQt_.role(); }
  [[nodiscard]] QAccessible::State state() const override { return DeQt_.state(); }
  void* interface_cast(QAccessible::InterfaceType TipoAux) override {
    return DeQt_.interface_cast(TipoAux);
  }
  QAccessible::Id IdDeQt_ = 0;

 private:
  QAccessibleInterface& DeQt_;
};

// Qt's own interface of an object, asked for by asking Qt once more with the calling factory
// silent (its flag set), then given to the wrapper Hacer makes of it; nullptr where Qt has none or
// Hacer declines.  Qt keeps its own interface registered under its own id, which goes with ours.
template <typename HacerT>
QAccessibleInterface* EnvolverLaDeQt(QObject* ObjetoAux, bool& PreguntandoAux, HacerT&& HacerAux) {
  PreguntandoAux = true;
  QAccessibleInterface* deQt = QAccessible::queryAccessibleInterface(ObjetoAux);
  PreguntandoAux = false;
  if (deQt == nullptr) return nullptr;
  DeQt* propia = HacerAux(*deQt);
  if (propia != nullptr) propia->IdDeQt_ = QAccessible::uniqueId(deQt);
  return propia;
}

}  // namespace velmaras::ui
