/*
 * Runs requests through CurlTransfer and a ResponseReceiver and keeps the outcome in public
 * fields. Attempt resets those fields, runs one transfer, copies the receiver's results, picks a
 * failure reason and inflates a compressed page body. Get repeats Attempt under the optional gate,
 * pausing after failures and waiting out 429/503 answers, then applies the content checks. GetText
 * turns the kept body into decoded text.
 */
#include "web/UrlSource.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <algorithm>

#include "text/HtmlText.h"
#include "web/BodyMarkers.h"
#include "web/CurlTransfer.h"
#include "web/Inflate.h"
#include "web/RequestGate.h"
#include "web/ResponseReceiver.h"
#include "web/SlowDown.h"

namespace lumvane {

UrlSource::UrlSource(HttpSession& session) : session_(session), transfer_(std::make_unique<CurlTransfer>(session)) {}

UrlSource::~UrlSource() = default;

bool UrlSource::Request(const UrlRequest& request, unsigned flags) { return Attempt(request, flags, false); }

bool UrlSource::Attempt(const UrlRequest& request, unsigned flags, bool checkContent) {
  // Resetting first keeps a failed attempt from showing data of the previous request.
  body.clear();
  inflated_.clear();
  responseHeaders.clear();
  receivedLength = 0;
  gzip = false;
  deflate = false;
  bodyBroken = false;
  startMarker = request.startMarker;
  endMarker = request.endMarker;

  ResponseReceiver receiver(request, checkContent);
  receiver.CountBytesInto(byteCounter_);
  const bool transferred = transfer_->Run(request, flags, receiver);
  // Finish runs only after a transfer that ended well.
  const bool good = transferred && receiver.Finish();
  responseHeaders = std::move(receiver.responseHeaders);
  body = std::move(receiver.body);
  gzip = receiver.gzip;
  deflate = receiver.deflate;
  receivedLength = receiver.receivedLength;
  httpStatus = receiver.status;
  // The receiver's own refusal (size limit, page instead of picture) wins over the transfer's
  // reason, and an unnamed failure becomes Connection, so a failed attempt never reports None.
  failure = good ? TransferFailure::None
                 : (receiver.failure != TransferFailure::None ? receiver.failure : transfer_->Failure());
  if (!good && failure == TransferFailure::None) failure = TransferFailure::Connection;
  // The detail text is kept only for failures the transfer itself reported.
  failureDetail = good || receiver.failure != TransferFailure::None ? QString() : transfer_->FailureDetail();
  finalUrl = transfer_->EffectiveUrl();
  // Cookies are saved whenever any response set one, even when the attempt failed.
  if (receiver.setCookie) session_.SaveCookies();
  // Only page bodies are inflated, up to kMaxPageBody; a body DecodeCompressedBody refuses makes
  // the attempt return false.
  if (request.outFile.isEmpty() && Compressed() && !DecodeCompressedBody(body, deflate, inflated_, kMaxPageBody, &bodyBroken))
    return false;
  return good;
}

bool UrlSource::Get(const UrlRequest& request, unsigned flags) {
  failure = TransferFailure::None;
  int slowDowns = 0;
  // The attempt counter grows only on ordinary failures; slow-down answers continue without it.
  for (int attempt = 0; attempt < request.retryCount;) {
    RequestGate::Ticket ticket;
    if (gate_ && !gate_->Enter(ticket)) {
      failure = TransferFailure::NotStarted;
      return false;
    }
    bool good = Attempt(request, flags, true);
    // Without a gate, or without polite back-off, a 429 or 503 takes the ordinary retry path.
    const bool slowDown = gate_ && gate_->PoliteBackOff() && IsSlowDownStatus(httpStatus);
    if (gate_) {
      // Every successful Enter is matched by a Leave carrying the outcome.
      gate_->Leave(ticket, slowDown ? RequestGate::Outcome::SlowDown
                                    : (good ? RequestGate::Outcome::Answered : RequestGate::Outcome::Failed));
    }
    if (slowDown) {
      // Not a page to read nor a picture: the site asks to come back later.
      failure = TransferFailure::HttpStatus;
      // slowDowns counts from 1, so the sixth such answer fails the request after at most five
      // waits, with bases of 1, 2, 4, 8 and 16 s.
      if (++slowDowns >= kSlowDownTries || !WaitForSlowDown(slowDowns - 1)) return false;
      continue;
    }
    if (good) {
      if (PassesContentChecks(request, flags)) return true;
      // A body that fails the content checks counts as a failed attempt and is paused after like
      // one.
      failure = TransferFailure::ContentCheck;
    }
    ++attempt;
    // The pause follows every failed attempt, including the last; an abort during it ends Get as
    // Aborted.
    if (!session_.Pause(quint32(request.retryDelaySec) * 1000)) {
      failure = TransferFailure::Aborted;
      return false;
    }
  }
  // All attempts used: failure keeps the last attempt's reason.
  return false;
}

bool UrlSource::WaitForSlowDown(int retry) {
  // The headers are those of the 429/503 answer just received.
  const std::optional<qint64> asked = RetryAfterSeconds(responseHeaders, QDateTime::currentDateTimeUtc());
  qint64 left = SlowDownPauseMs(retry, asked, QRandomGenerator::global()->generateDouble());
  // The wait is announced in whole seconds, rounded up: 1500 ms is shown as 2.
  gate_->NoticeSlowDown(static_cast<int>((left + 999) / 1000));
  // In short steps, so that both a stop and an abort end the wait at once.
  constexpr qint64 kStep = 100;
  while (left > 0) {
    const qint64 step = std::min(left, kStep);
    // A stop from the gate ends the wait as NotStarted, an abort as Aborted.
    if (!gate_->Sleep(step)) {
      failure = TransferFailure::NotStarted;
      return false;
    }
    if (session_.Aborted()) {
      failure = TransferFailure::Aborted;
      return false;
    }
    left -= step;
  }
  return true;
}

bool UrlSource::PassesContentChecks(const UrlRequest& request, unsigned flags) const {
  // A file body was checked before it was put in place.
  if (!request.outFile.isEmpty() || (request.minBodyLength == 0 && request.requiredText.isEmpty())) return true;
  // With REQ_CACHE_WRITE and a compressed response the inflated bytes are checked, otherwise the
  // body as kept.
  const QByteArray& bytes = (flags & REQ_CACHE_WRITE) && Compressed() ? inflated_ : body;
  // Strictly longer: minBodyLength 100 needs at least 101 bytes.
  return quint64(bytes.size()) > request.minBodyLength &&
         (request.requiredText.isEmpty() || bytes.contains(request.requiredText));
}

void UrlSource::GetText(QString& text, unsigned mode) const {
  // A copy, because the marker cuts below must not change the stored body.
  QByteArray bytes = (mode & TEXT_INFLATE) && Compressed() ? inflated_ : body;
  // The transfer leaves compressed bodies uncut.
  if (Compressed()) {
    DropThroughStartMarker(bytes, startMarker);
    CutAtEndMarker(bytes, endMarker);
  }
  // The charset is chosen from the response headers and `mode`, and entities are decoded
  // afterwards.
  text = DecodeBodyCharset(std::move(bytes), responseHeaders, mode);
  DecodeEntities(text);
}

}  // namespace lumvane
