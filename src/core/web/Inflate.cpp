/*
 * Inflates a deflate-family stream into a growing QByteArray in output steps of at most 8 KB,
 * feeding the input in pieces that zlib's 32-bit counters can hold, and classifies how the stream
 * ended. DecodeCompressedBody first tries the gzip/zlib auto-detected form. For a body marked
 * deflate that was no such stream, it tries a headerless stream next, and otherwise keeps the
 * bytes as they came.
 */
#include "web/Inflate.h"

#include <zlib.h>

#include <algorithm>

namespace lumvane {
namespace {

constexpr int kAutoHeaderWindowBits = 47;  // 32 KB window, gzip or zlib header
constexpr int kRawWindowBits = -15;        // 32 KB window, no header
constexpr qsizetype kStep = 8192;
constexpr qsizetype kInputPiece = qsizetype(1) << 30;  // avail_in is 32-bit

}  // namespace

InflateResult InflateStream(QByteArrayView bytes, QByteArray& out, bool rawDeflate, qsizetype limit) {
  z_stream stream{};
  if (inflateInit2(&stream, rawDeflate ? kRawWindowBits : kAutoHeaderWindowBits) != Z_OK)
    return InflateResult::NoStream;
  const char* next = bytes.data();
  qsizetype left = bytes.size();
  const qsizetype start = out.size();
  InflateResult result = InflateResult::Partial;
  for (;;) {
    if (stream.avail_in == 0 && left > 0) {
      const qsizetype piece = std::min(left, kInputPiece);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
      stream.avail_in = static_cast<uInt>(piece);
      next += piece;
      left -= piece;
    }
    const qsizetype used = out.size();
    // One byte more than the limit allows tells a body of exactly the limit
    // from one that passes it.
    const qsizetype room = std::min(kStep, start + limit + 1 - used);
    // out grows before each call and shrinks to what zlib wrote right after it. Example: with
    // limit 100, start 0 and 95 bytes used, room is 6, so a 101st byte trips TooLarge.
    out.resize(used + room);
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
    stream.avail_out = static_cast<uInt>(room);
    const int status = inflate(&stream, Z_NO_FLUSH);
    out.resize(used + room - stream.avail_out);
    if (out.size() - start > limit) {
      result = InflateResult::TooLarge;
      break;
    }
    if (status == Z_STREAM_END) {
      result = InflateResult::Complete;
      break;
    }
    if (status != Z_OK) {
      // Refused before one byte came out: for gzip or zlib at the header.
      if (status == Z_DATA_ERROR && out.size() == start && (rawDeflate || stream.total_in <= 2)) {
        result = InflateResult::NoStream;
      }
      break;
    }
  }
  inflateEnd(&stream);
  // The extra byte that proved the overflow is cut, leaving exactly limit new bytes.
  if (result == InflateResult::TooLarge) out.truncate(start + limit);
  return result;
}

bool DecodeCompressedBody(QByteArrayView bytes, bool deflateMarked, QByteArray& out, qsizetype limit, bool* broken) {
  QByteArray inflated;
  InflateResult result = InflateStream(bytes, inflated, false, limit);
  // The headerless retry starts from an empty buffer so the two attempts never mix.
  if (result == InflateResult::NoStream && deflateMarked) {
    inflated.clear();
    result = InflateStream(bytes, inflated, true, limit);
  }
  if (broken) *broken = result == InflateResult::Partial;
  switch (result) {
    case InflateResult::TooLarge:
      return false;
    case InflateResult::NoStream:
      out.append(bytes);
      return true;
    case InflateResult::Complete:
    case InflateResult::Partial:
      break;
  }
  out.append(inflated);
  return true;
}

}  // namespace lumvane
