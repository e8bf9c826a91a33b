#pragma once
// Whether a typed text holds a web address the jobs can read, and the form
// an address goes out in.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace lumvane {

// True when `text` holds "http://" or "https://" anywhere, the scheme in any
// letter case.
bool ContainsWebAddress(QStringView text);

// The address percent-encoded for the wire, or empty when it is no http or
// https address with a host.
QByteArray EncodedHttpUrl(const QString& text);

}  // namespace lumvane
