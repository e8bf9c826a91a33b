#pragma once
// The start-up configuration: the fields the configuration service sent
// (newest version, update page).

#include <QString>
#include <QStringList>

namespace lumvane {

class RemoteConfig {
 public:
  QString GetField(int index) const { return fields_.value(index); }
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  int EndpointNumber() const { return 0; }
  int EntryNumber() const { return 0; }

 private:
  QStringList fields_;
};

}  // namespace lumvane
