#pragma once
// Whether a typed text holds a web address the jobs can read.

#include <QStringView>

namespace lumvane {

// True when `text` holds "http://" or "https://" anywhere, the scheme in any
// letter case.
bool ContainsWebAddress(QStringView text);

}  // namespace lumvane
