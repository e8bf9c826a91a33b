#pragma once
// What a port remembers of one control, so that a job reads it without
// waiting for the window.

#include <QString>
#include <QStringList>

namespace lumvane {

struct ControlState {
  QString text;
  bool enabled = true;
  bool visible = true;
  bool checked = false;
  int currentIndex = -1;
  QStringList items;       // a list box's entries
  QStringList candidates;  // a suggesting box's remembered texts
};

}  // namespace lumvane
