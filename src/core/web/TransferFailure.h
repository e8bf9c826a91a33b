#pragma once
// Why a transfer failed, as far as the client can tell: what the download
// engine counts and the command line names for each picture that failed.

#include <QString>
#include <QtGlobal>

namespace lumvane {

enum class TransferFailure : quint8 {
  None,
  TimedOut,      // a wait for the server ran out
  Connection,    // no connection, or it broke before the answer was complete
  HttpStatus,    // the final status was outside 2xx (file requests)
  NotAPicture,   // a page came where a file was expected
  Truncated,     // a picture that ends before its format's end
  SizeLimit,     // shorter than minSizeKB or longer than maxSizeKB
  ContentCheck,  // not longer than minBodyLength, or without requiredText
  DiskFull,
  NotWritable,
  BadAddress,  // no http or https address
  Aborted,     // the session was aborted
  NotStarted,  // a stop came before the request was made (or made again)
};

// A short English description for the command line and logs, such as
// "HTTP status 404" or "connection failed (Connection refused)".
QString DescribeFailure(TransferFailure failure, int httpStatus = 0, const QString& detail = {});

// True for the failures of the network itself (no answer from the server),
// not of what it answered.
bool IsNetworkFailure(TransferFailure failure);

}  // namespace lumvane
