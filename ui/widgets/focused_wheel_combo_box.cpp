#include "focused_wheel_combo_box.h"

#include <QWheelEvent>

namespace overpin {

FocusedWheelComboBox::FocusedWheelComboBox(QWidget* parent) : QComboBox(parent) {
  // Without this a wheel turn would first give it the focus.
  setFocusPolicy(Qt::StrongFocus);
}

void FocusedWheelComboBox::wheelEvent(QWheelEvent* event) {
  if (hasFocus()) {
    QComboBox::wheelEvent(event);
  } else {
    event->ignore();  // left to the scroll area around it
  }
}

}  // namespace overpin
