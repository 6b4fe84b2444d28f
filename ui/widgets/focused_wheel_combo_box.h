#pragma once

#include <QComboBox>

namespace overpin {

// A combo box that a mouse wheel changes only once it has the focus. In a
// window that scrolls, the wheel passing over a plain one would silently
// switch the unit or the reading method; here it scrolls the window.
class FocusedWheelComboBox : public QComboBox {
 public:
  explicit FocusedWheelComboBox(QWidget* parent = nullptr);

 protected:
  void wheelEvent(QWheelEvent* event) override;
};

}  // namespace overpin
