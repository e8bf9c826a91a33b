#include "web/WebAddress.h"

namespace lumvane {

bool ContainsWebAddress(QStringView text) {
  return text.contains(u"http://", Qt::CaseInsensitive) || text.contains(u"https://", Qt::CaseInsensitive);
}

}  // namespace lumvane
