#pragma once
// One libcurl easy handle driven by its own multi handle and poll loop, so
// that every wait is bounded: the connection by connectTimeoutMs, the wait
// for the response headers after sending (and each redirect's next hop) by
// connectTimeoutMs, each wait for body data by readTimeoutMs, and the body as
// a whole by a minimal rate; the session's abort switch ends it at once.
// The handles (and so the open connection) are kept from one transfer to the
// next.

#include <QString>
#include <chrono>

#include "web/HttpSession.h"
#include "web/ResponseReceiver.h"
#include "web/TransferFailure.h"
#include "web/UrlRequest.h"

namespace lumvane {

class CurlTransfer {
 public:
  explicit CurlTransfer(HttpSession& session);
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // True when the transfer completed (or stopped at the end marker) and the
  // receiver took every part of it.
  bool Run(const UrlRequest& request, unsigned flags, ResponseReceiver& receiver);
  // Why the last Run failed on the transfer's side (None when the receiver
  // refused the response, or nothing failed), and curl's words for it.
  TransferFailure Failure() const { return failure_; }
  const QString& FailureDetail() const { return failureDetail_; }
  // The address the last Run's final answer came from, after redirects.
  const QString& EffectiveUrl() const { return effectiveUrl_; }

 private:
  using Clock = std::chrono::steady_clock;
  enum class Phase { Connecting, AwaitingHeaders, Body };

  bool Configure(const UrlRequest& request, unsigned flags);
  bool Drive();
  bool Fail(TransferFailure failure, const QString& detail = {});
  Clock::duration TimeLeft(Clock::time_point now) const;
  void StartBody(Clock::time_point now);
  // False when the body fell below the minimal rate over the last window.
  bool KeepsMinimalRate(Clock::time_point now);

  void FreeLists();

  struct Callbacks;  // libcurl's callbacks, defined where curl.h is known
  friend struct Callbacks;

  HttpSession& session_;
  void* multi_;
  void* easy_;
  void* headerList_ = nullptr;
  void* connectToList_ = nullptr;

  // State of the running transfer.
  ResponseReceiver* receiver_ = nullptr;
  Phase phase_ = Phase::Connecting;
  Clock::duration connectTimeout_{};
  Clock::duration readTimeout_{};
  Clock::time_point headerDeadline_;
  Clock::time_point lastBodyData_;
  Clock::time_point rateWindowStart_;
  qint64 rateWindowBytes_ = 0;  // bodyBytes_ when the window started
  qint64 bodyBytes_ = 0;        // of the final response
  qint64 uploaded_ = 0;
  qint64 downloaded_ = 0;
  bool endMarkerSeen_ = false;
  TransferFailure failure_ = TransferFailure::None;
  QString failureDetail_;
  QString effectiveUrl_;
  char errorText_[256] = {};  // curl's CURL_ERROR_SIZE
};

}  // namespace lumvane
