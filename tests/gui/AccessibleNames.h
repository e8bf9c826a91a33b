#pragma once
// Every control a person can reach in a window has a name a screen reader
// can say: its own text, or its label's.

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace lumvane::tests {

// Object names (or class names) of the controls in `window` without an
// accessible name.
inline QStringList ControlsWithoutName(QWidget* window) {
  QStringList nameless;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    const auto* label = qobject_cast<QLabel*>(child);
    const bool control = qobject_cast<QAbstractButton*>(child) != nullptr ||
                         qobject_cast<QLineEdit*>(child) != nullptr || qobject_cast<QComboBox*>(child) != nullptr ||
                         (label != nullptr && label->textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse));
    if (!control) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(child);
    if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty()) {
      nameless.append(child->objectName().isEmpty() ? QString::fromLatin1(child->metaObject()->className())
                                                    : child->objectName());
    }
  }
  return nameless;
}

}  // namespace lumvane::tests
