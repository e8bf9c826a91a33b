#pragma once
// Inflating compressed bodies.

#include <QByteArray>
#include <QByteArrayView>

#include "web/TransferLimits.h"

namespace lumvane {

enum class InflateResult {
  Complete,  // the end of the stream was reached
  Partial,   // corrupt or truncated after some data: what inflated is kept
  NoStream,  // not one byte inflated: the input is no such stream
  TooLarge,  // the output would pass the limit
};

// Appends the inflated data of a gzip or zlib stream to `out`, at most
// `limit` bytes (after that: TooLarge). With `rawDeflate` a headerless
// deflate stream is read instead.
InflateResult InflateStream(QByteArrayView bytes, QByteArray& out, bool rawDeflate = false,
                            qsizetype limit = kMaxPageBody);

// The gzip or zlib stream of `bytes` appended to `out`. True only when the
// end of the stream was reached; corrupt or truncated input keeps what
// inflated before the fault.
inline bool Inflate(QByteArrayView bytes, QByteArray& out) {
  return InflateStream(bytes, out) == InflateResult::Complete;
}

// A body the response marked compressed, as the readers want it: gzip or
// zlib, and for "deflate" also a raw deflate stream as browsers accept it.
// A body that is no such stream is taken as it arrived. False only when the
// inflated body would pass `limit`. `broken`, when given, tells whether the
// stream broke off (corrupt or truncated) before its end.
bool DecodeCompressedBody(QByteArrayView bytes, bool deflateMarked, QByteArray& out, qsizetype limit = kMaxPageBody,
                          bool* broken = nullptr);

}  // namespace lumvane
