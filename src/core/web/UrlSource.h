#pragma once
// The program's HTTP client. One object per task and thread: a page reader
// or a download worker fills a UrlRequest, calls Get, and reads the body
// (GetText) or finds it saved in the request's outFile. Calls block the
// calling thread; every wait is bounded by the request's time-outs.

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>

#include "web/BodyCharset.h"
#include "web/HttpSession.h"
#include "web/RequestFlags.h"
#include "web/TransferFailure.h"
#include "web/UrlRequest.h"

namespace lumvane {

class CurlTransfer;
class RequestGate;

class UrlSource {
 public:
  explicit UrlSource(HttpSession& session);
  ~UrlSource();
  UrlSource(const UrlSource&) = delete;
  UrlSource& operator=(const UrlSource&) = delete;

  // One attempt (RequestFlag bits in `flags`).
  bool Request(const UrlRequest& request, unsigned flags);
  // Up to retryCount attempts, with a pause of retryDelaySec after every
  // failed one (through the gate, when one is set: answers 429 and 503 are
  // then tried again after the pause the site asks for, up to
  // kSlowDownTries in all, without counting as attempts), and the content checks: the body must be longer than
  // minBodyLength and hold requiredText (for pages the body as kept, and
  // inflated when REQ_CACHE_WRITE is set and the response is gzip; for
  // outFile requests the bytes as received, checked before the file is put
  // in place).
  bool Get(const UrlRequest& request, unsigned flags);
  // The body as text (TextMode bits in `mode`); never fails. A compressed
  // body is inflated when the mode asks; one that is no compressed stream
  // is taken as it arrived.
  void GetText(QString& text, unsigned mode) const;
  // Body bytes of every later request are also added to `counter` as they
  // arrive (for a progress display); null stops it.
  void CountBytesInto(std::atomic<qint64>* counter) { byteCounter_ = counter; }
  // Every later Get passes `gate` (null: none), which must outlive its use.
  void SetGate(RequestGate* gate) { gate_ = gate; }

  // Of the last request.
  QByteArray responseHeaders;  // of the final response, as received (CR LF lines)
  QByteArray body;             // page bodies, after the marker cuts; empty for outFile requests
  QByteArray startMarker;
  QByteArray endMarker;
  bool gzip = false;          // the response headers hold "gzip"
  bool deflate = false;       // the response's Content-Encoding names deflate
  qint64 receivedLength = 0;  // body bytes as they arrived, also when saved to a file
  // Why the last attempt failed (None after a success), the final HTTP
  // status (0 when no response came) and the transfer's own words.
  TransferFailure failure = TransferFailure::None;
  int httpStatus = 0;
  QString failureDetail;
  QString finalUrl;  // where the final answer came from, after redirects
  // The compressed body broke off before its end: the text holds what
  // inflated before the fault.
  bool bodyBroken = false;

 private:
  bool Attempt(const UrlRequest& request, unsigned flags, bool checkContent);
  bool PassesContentChecks(const UrlRequest& request, unsigned flags) const;
  bool Compressed() const { return gzip || deflate; }
  // Waits as the site asked before try `retry` + 1; false when a stop or
  // an abort ended the wait (failure says which).
  bool WaitForSlowDown(int retry);

  HttpSession& session_;
  const std::unique_ptr<CurlTransfer> transfer_;
  std::atomic<qint64>* byteCounter_ = nullptr;
  RequestGate* gate_ = nullptr;
  // A compressed page body inflated when it arrived, so that a body that
  // inflates past the page limit fails the request.
  QByteArray inflated_;
};

}  // namespace lumvane
