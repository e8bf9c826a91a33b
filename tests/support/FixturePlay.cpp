/*
 * Plays one FixtureScript through an HttpResponder so a test server can answer a request in a
 * controlled way. The script can hold the request unanswered or send a plain response in one call.
 * It can also build the status line, headers and an optional Content-Length by hand, write the
 * body in paced chunks, and then reset or close the connection. The finishing callback runs just
 * before the last bytes go out.
 */
#include "support/FixturePlay.h"

#include <algorithm>

namespace lumvane {

FixturePlayed PlayFixtureScript(const FixtureScript& script, HttpResponder& responder,
                                const std::function<void()>& finishing) {
  if (script.neverAnswer) return {responder.Hold(), 0};
  // The plain path applies only when there is no header delay, no chunking, no cut, and the
  // announced length is the real one.
  const bool plain = script.headerDelayMs == 0 && script.chunkSize == 0 && script.cutAfter < 0 &&
                     script.announcedLength == FixtureScript::kTrueLength;
  if (plain) {
    finishing();
    return {!responder.Send(script.status, script.headers, script.body), 0};
  }

  if (script.headerDelayMs > 0 && !responder.Sleep(script.headerDelayMs)) return {};
  // end is the body size, or cutAfter clamped to it.
  const qint64 end = script.cutAfter >= 0 ? std::min<qint64>(script.cutAfter, script.body.size()) : script.body.size();
  QByteArray head = HttpStatusLine(script.status);
  for (const HttpHeader& header : script.headers) head += header.name + ": " + header.value + "\r\n";
  if (script.announcedLength != FixtureScript::kNoLength) {
    const qint64 length =
        script.announcedLength == FixtureScript::kTrueLength ? script.body.size() : script.announcedLength;
    head += "Content-Length: " + QByteArray::number(length) + "\r\n";
  }
  head += "\r\n";
  // With nothing of the body to send, the header is the last write, so finishing runs before it.
  if (end == 0) finishing();
  if (responder.ClientGone() || !responder.WriteRaw(head)) return {true, 0};

  // Without a chunk size the body goes in one step. For example, a 10-byte body in chunks of 4 is
  // written as 4, 4 and 2 bytes, and finishing runs before the last write.
  const qint64 step = script.chunkSize > 0 ? script.chunkSize : std::max<qint64>(end, 1);
  for (qint64 at = 0; at < end; at += step) {
    if (script.chunkPauseMs > 0 && !responder.Sleep(script.chunkPauseMs)) return {};
    if (at + step >= end) finishing();
    if (responder.ClientGone() ||
        !responder.WriteRaw(QByteArrayView(script.body).sliced(at, std::min(step, end - at)))) {
      return {true, at};
    }
  }
  // Without a cut the connection is left open; otherwise it is reset or closed after the last
  // byte.
  if (script.cutAfter < 0) return {};
  if (script.cutWithReset) {
    responder.Reset();
  } else {
    responder.Close();
  }
  return {};
}

}  // namespace lumvane
