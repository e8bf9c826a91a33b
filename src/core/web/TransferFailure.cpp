/*
 * Turns a TransferFailure into the short text the command line and logs show, and sorts failures
 * of the network from failures of what the server answered.
 */
#include "web/TransferFailure.h"

namespace lumvane {

QString DescribeFailure(TransferFailure failure, int httpStatus, const QString& detail) {
  QString text;
  // Only TimedOut and Connection fall through to gain the detail; every other case returns at once
  // and ignores `detail`, and only HttpStatus uses `httpStatus`.
  switch (failure) {
    case TransferFailure::None:
      return QStringLiteral("no failure");
    case TransferFailure::TimedOut:
      text = QStringLiteral("timed out");
      break;
    case TransferFailure::Connection:
      text = QStringLiteral("connection failed");
      break;
    case TransferFailure::HttpStatus:
      return QStringLiteral("HTTP status ") + QString::number(httpStatus);
    case TransferFailure::NotAPicture:
      return QStringLiteral("not a picture (a page was served)");
    case TransferFailure::Truncated:
      return QStringLiteral("picture cut short");
    case TransferFailure::SizeLimit:
      return QStringLiteral("outside the size limits");
    case TransferFailure::ContentCheck:
      return QStringLiteral("content check failed");
    case TransferFailure::DiskFull:
      return QStringLiteral("disk full");
    case TransferFailure::NotWritable:
      return QStringLiteral("file not writable");
    case TransferFailure::BadAddress:
      return QStringLiteral("not an http or https address");
    case TransferFailure::Aborted:
      return QStringLiteral("aborted");
    case TransferFailure::NotStarted:
      return QStringLiteral("not fetched (stopped)");
  }
  // An empty detail leaves the bare text, e.g. "timed out".
  return detail.isEmpty() ? text : text + u" (" + detail + u')';
}

bool IsNetworkFailure(TransferFailure failure) {
  // Exactly these two count; HttpStatus and the content failures do not.
  return failure == TransferFailure::TimedOut || failure == TransferFailure::Connection;
}

}  // namespace lumvane
