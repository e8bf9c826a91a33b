/*
 * Reads HTTP requests one at a time from a LoopbackSocket into a buffer. Bytes past the current
 * request stay in the buffer for the next call. Next reads until the blank line that ends the
 * head. ParseHead then splits the request line and headers, and works out the host and body
 * length. Next then sends "100 Continue" when the client asked for it, and waits for the whole
 * body.
 */
#include "samplesite/HttpRequestReader.h"

namespace lumvane {
namespace {

// A target in absolute form ("GET http://host/path", as a client sends it
// to a proxy) names the host itself, which then counts instead of the Host
// header; the target becomes the path.
void TakeAbsoluteForm(HttpRequest& request) {
  const QByteArray& target = request.target;
  const qsizetype schemeEnd = target.indexOf("://");
  // A target starting with "/" stays in origin form even if "://" appears later in it.
  if (schemeEnd <= 0 || target.startsWith('/')) return;
  const QByteArray scheme = target.left(schemeEnd).toLower();
  if (scheme != "http" && scheme != "https") return;
  const qsizetype authorityStart = schemeEnd + 3;
  const qsizetype pathStart = target.indexOf('/', authorityStart);
  QByteArray authority = target.mid(authorityStart, pathStart < 0 ? -1 : pathStart - authorityStart);
  const qsizetype at = authority.lastIndexOf('@');
  // Anything up to the last '@' is user info and is dropped from the host.
  if (at >= 0) authority.remove(0, at + 1);
  request.host = authority;
  request.target = pathStart < 0 ? QByteArray("/") : target.mid(pathStart);
}

constexpr qsizetype kMaxHeadBytes = qsizetype(64) * 1024;
constexpr qint64 kMaxBodyBytes = qint64(64) * 1024 * 1024;
constexpr qsizetype kReadStep = qsizetype(64) * 1024;

bool ParseLength(QByteArrayView text, qint64& length) {
  // At most 18 digits, so length stays below 10^18 and cannot overflow. Empty text, signs and
  // spaces are rejected.
  if (text.isEmpty() || text.size() > 18) return false;
  length = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    length = length * 10 + (c - '0');
  }
  return true;
}

}  // namespace

HttpRequestReader::HttpRequestReader(LoopbackSocket& socket) : socket_(socket) {}

bool HttpRequestReader::Fill() {
  const qsizetype used = buffer_.size();
  // Grows the buffer by one step, then shrinks it back to the bytes actually received. Zero or a
  // failure counts as closed.
  buffer_.resize(used + kReadStep);
  const qint64 received = socket_.Receive(buffer_.data() + used, kReadStep);
  buffer_.resize(used + (received > 0 ? received : 0));
  return received > 0;
}

RequestReadResult HttpRequestReader::Next(HttpRequest& request) {
  qsizetype headEnd;
  qsizetype searchFrom = 0;
  while ((headEnd = buffer_.indexOf("\r\n\r\n", searchFrom)) < 0) {
    // The limit is checked before each read, so the buffer can pass it by up to one read step
    // before TooLarge is returned.
    if (buffer_.size() > kMaxHeadBytes) return RequestReadResult::TooLarge;
    // The search restarts three bytes back, so a "\r\n\r\n" split across two reads is still found.
    searchFrom = qMax<qsizetype>(0, buffer_.size() - 3);
    if (!Fill()) return RequestReadResult::Closed;
  }
  qint64 bodyLength = 0;
  const RequestReadResult head = ParseHead(headEnd, request, bodyLength);
  if (head != RequestReadResult::Request) return head;
  buffer_.remove(0, headEnd + 4);

  // "100 Continue" is sent only when the body is not fully buffered yet.
  if (bodyLength > 0 && buffer_.size() < bodyLength &&
      request.Header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0 &&
      !socket_.SendAll(QByteArrayView("HTTP/1.1 100 Continue\r\n\r\n"))) {
    return RequestReadResult::Closed;
  }
  while (buffer_.size() < bodyLength) {
    if (!Fill()) return RequestReadResult::Closed;
  }
  request.body = buffer_.left(bodyLength);
  buffer_.remove(0, bodyLength);
  return RequestReadResult::Request;
}

RequestReadResult HttpRequestReader::ParseHead(qsizetype headEnd, HttpRequest& request, qint64& bodyLength) const {
  const QByteArrayView head(buffer_.constData(), headEnd);
  qsizetype lineEnd = head.indexOf("\r\n");
  if (lineEnd < 0) lineEnd = head.size();
  // The request line needs exactly three space-separated parts; a doubled space makes an empty
  // part and fails.
  const QList<QByteArray> parts = head.first(lineEnd).toByteArray().split(' ');
  if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty() || !parts[2].startsWith("HTTP/")) {
    return RequestReadResult::Malformed;
  }
  // Overwrites the whole request, so no header from an earlier request remains.
  request = HttpRequest{parts[0], parts[1], parts[2], {}, {}, {}};

  qsizetype lineStart = lineEnd + 2;
  while (lineStart < head.size()) {
    qsizetype next = head.indexOf("\r\n", lineStart);
    if (next < 0) next = head.size();
    const QByteArrayView line = head.sliced(lineStart, next - lineStart);
    const qsizetype colon = line.indexOf(':');
    // A header line without a colon, or starting with one, makes the head malformed.
    if (colon <= 0) return RequestReadResult::Malformed;
    request.headers.append({line.first(colon).trimmed().toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
    lineStart = next + 2;
  }
  request.host = request.Header("Host");
  TakeAbsoluteForm(request);

  // Any Transfer-Encoding is refused, whatever its value, so chunked bodies are never read.
  if (!request.Header("Transfer-Encoding").isNull()) return RequestReadResult::Unsupported;
  bodyLength = 0;
  bool seenLength = false;
  for (const HttpHeader& header : request.headers) {
    if (header.name.compare("Content-Length", Qt::CaseInsensitive) != 0) continue;
    qint64 length;
    // Repeated Content-Length headers are accepted only when all carry the same value.
    if (!ParseLength(header.value, length) || (seenLength && length != bodyLength)) {
      return RequestReadResult::Malformed;
    }
    bodyLength = length;
    seenLength = true;
  }
  return bodyLength > kMaxBodyBytes ? RequestReadResult::TooLarge : RequestReadResult::Request;
}

}  // namespace lumvane
