/*
 * Runs one HTTP request through libcurl's multi interface and lays its own timing rules over
 * curl's. Run resets the reused easy handle, configures it, adds it to a private multi handle and
 * lets Drive poll it. The loop ends when curl reports the request done, the session aborts or a
 * deadline passes. The Callbacks struct hands header lines and body bytes to the caller's
 * ResponseReceiver and moves the transfer through three phases. Connecting is bounded by curl's
 * connect time-out, AwaitingHeaders by headerDeadline_, and Body by the read time-out and a
 * minimal rate. The header and connect-to lists handed to curl stay alive until the run ends.
 */
#include "web/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>

#include "web/RequestFlags.h"
#include "web/TransferLimits.h"
#include "web/UserAgent.h"
#include "web/WebAddress.h"

namespace lumvane {
namespace {

constexpr long kMaxRedirects = 10;
// This is the receive buffer size asked of curl, which bounds how many bytes one Body callback
// gets.
constexpr long kReadPiece = 102400;
// Each poll wait is capped at this, so the abort and rate checks run at least about once a second.
constexpr auto kLongestPoll = std::chrono::milliseconds(1000);

// Builds curl's header list from newline-separated lines, dropping a trailing CR and skipping
// blank lines; FreeLists frees the list.
curl_slist* HeaderList(const QString& headers, unsigned flags) {
  curl_slist* list = nullptr;
  bool hasExpect = false;
  for (QStringView line : QStringView(headers).split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.isEmpty()) continue;
    // A caller's own Expect header is kept, and the empty one below is then left out.
    hasExpect = hasExpect || line.startsWith(u"Expect:", Qt::CaseInsensitive);
    list = curl_slist_append(list, line.toUtf8().constData());
  }
  // The body goes out with the request, without waiting for "100 Continue".
  if (!hasExpect) list = curl_slist_append(list, "Expect:");
  // Unless REQ_NO_RELOAD is set, both headers ask the caches on the way for a fresh copy.
  if (!(flags & REQ_NO_RELOAD)) {
    list = curl_slist_append(list, "Cache-Control: no-cache");
    list = curl_slist_append(list, "Pragma: no-cache");
  }
  return list;
}

curl_slist* ConnectToList(const QStringList& mappings) {
  curl_slist* list = nullptr;
  // Each session mapping is passed to CURLOPT_CONNECT_TO as it stands.
  for (const QString& mapping : mappings) list = curl_slist_append(list, mapping.toUtf8().constData());
  return list;
}

// The method and the request body. POST goes through curl's own POST so
// that a 301, 302 or 303 continues with GET, as browsers do.
void SetMethod(CURL* easy, const UrlRequest& request) {
  QByteArray verb = request.verb.toUtf8();
  if (verb.isEmpty()) verb = "GET";
  QByteArray post = request.postData;
  // The body ends at its first NUL byte; nothing after it is sent.
  const qsizetype zero = post.indexOf('\0');
  if (zero >= 0) post.truncate(zero);
  // Any verb that has a body goes through curl's POST handling, with a non-POST verb put back as a
  // custom method; for example, PUT with data is sent as PUT.
  if (verb == "POST" || !post.isEmpty()) {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post.size()));
    // The size is set first, so curl copies exactly that many bytes, and the local array may go
    // away before the transfer runs.
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, post.constData());
    if (verb != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, verb.constData());
  } else if (verb == "HEAD") {
    // With NOBODY set, curl sends HEAD and does not wait for a body.
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    if (verb != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, verb.constData());
  }
}

}  // namespace

struct CurlTransfer::Callbacks {
  // curl calls this once for each header line, including the blank line that ends each block.
  // Returning less than the given length makes curl end the transfer with a write error. The
  // receiver's verdict picks the phase: an interim block keeps the header wait, a redirect block
  // renews it, and the final block starts the body.
  static size_t Header(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    switch (transfer.receiver_->OnHeaderLine(QByteArrayView(data, static_cast<qsizetype>(length)))) {
      case HeaderEvent::Line:
      case HeaderEvent::InterimEnd:
        return length;
      case HeaderEvent::RedirectEnd:
        // What follows is the next hop's connection and request: the
        // connect time-out bounds it, as it does the first.
        transfer.headerDeadline_ = Clock::now() + transfer.connectTimeout_;
        return length;
      case HeaderEvent::FinalEnd:
        transfer.StartBody(Clock::now());
        return length;
      case HeaderEvent::Fail:
        break;
    }
    return 0;
  }

  // Each chunk is counted into bodyBytes_ and refreshes lastBodyData_ before the receiver sees it.
  // If the receiver answers Done, curl is stopped early, but endMarkerSeen_ lets Drive turn the
  // resulting write error into success.
  static size_t Body(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    const size_t length = size * count;
    transfer.lastBodyData_ = Clock::now();
    transfer.bodyBytes_ += static_cast<qint64>(length);
    switch (transfer.receiver_->OnBodyData(QByteArrayView(data, static_cast<qsizetype>(length)))) {
      case BodyEvent::More:
        return length;
      case BodyEvent::Done:
        transfer.endMarkerSeen_ = true;
        break;
      case BodyEvent::Fail:
        break;
    }
    return 0;  // ends the transfer; the connection is closed, not kept
  }

  // curl calls this repeatedly during the transfer, also when no bytes move. The counters are
  // zeroed in Prerequest, so a rise over the last seen value means new bytes went out or came in.
  static int Progress(void* self, curl_off_t, curl_off_t downNow, curl_off_t, curl_off_t upNow) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    if (upNow > transfer.uploaded_) {
      transfer.uploaded_ = upNow;
      // Each wait while sending is bounded on its own; the wait for the
      // answer starts after the last byte went out.
      if (transfer.phase_ == Phase::AwaitingHeaders) transfer.headerDeadline_ = Clock::now() + transfer.connectTimeout_;
    }
    if (downNow > transfer.downloaded_) {
      transfer.downloaded_ = downNow;
      // Received bytes keep the body's idle clock running, as Body does.
      if (transfer.phase_ == Phase::Body) transfer.lastBodyData_ = Clock::now();
    }
    return 0;
  }

  // Called once the connection is up (or reused), before each request of
  // the transfer, redirects included.
  static int Prerequest(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // From here on the header deadline, not curl's connect time-out, bounds the wait; each hop
    // also restarts the byte counters.
    transfer.phase_ = Phase::AwaitingHeaders;
    transfer.headerDeadline_ = Clock::now() + transfer.connectTimeout_;
    transfer.uploaded_ = 0;
    transfer.downloaded_ = 0;
    return CURL_PREREQFUNC_OK;
  }
};

// Both handles are made once and reused for every Run. A null handle from a failed init makes
// every Run fail with Connection.
CurlTransfer::CurlTransfer(HttpSession& session)
    : session_(session), multi_(curl_multi_init()), easy_(curl_easy_init()) {
  session_.Attach(multi_);
}

CurlTransfer::~CurlTransfer() {
  session_.Detach(multi_);
  curl_easy_cleanup(easy_);
  curl_multi_cleanup(multi_);
  FreeLists();
}

// The members are nulled so that a later call, such as the destructor's call after Run, frees
// nothing twice.
void CurlTransfer::FreeLists() {
  curl_slist_free_all(static_cast<curl_slist*>(headerList_));
  curl_slist_free_all(static_cast<curl_slist*>(connectToList_));
  headerList_ = nullptr;
  connectToList_ = nullptr;
}

// Returns true only when curl finished the request or the receiver reported the body's end. On
// false, failure_ and failureDetail_ say why; after a receiver refusal they stay None. The state
// of the previous run is reset first, so one object can run requests one after another.
bool CurlTransfer::Run(const UrlRequest& request, unsigned flags, ResponseReceiver& receiver) {
  failure_ = TransferFailure::None;
  failureDetail_.clear();
  effectiveUrl_ = request.url;
  errorText_[0] = '\0';
  if (session_.Aborted()) return Fail(TransferFailure::Aborted);
  if (multi_ == nullptr || easy_ == nullptr) return Fail(TransferFailure::Connection);
  if (!Configure(request, flags)) return Fail(TransferFailure::BadAddress);
  // The callbacks reach the receiver through receiver_, which is set only for the length of the
  // run.
  receiver_ = &receiver;
  phase_ = Phase::Connecting;
  connectTimeout_ = std::chrono::milliseconds(request.connectTimeoutMs);
  readTimeout_ = std::chrono::milliseconds(request.readTimeoutMs);
  uploaded_ = 0;
  downloaded_ = 0;
  bodyBytes_ = 0;
  endMarkerSeen_ = false;
  const bool completed = curl_multi_add_handle(multi_, easy_) == CURLM_OK && Drive();
  char* effective = nullptr;
  // After redirects, this is the last address reached; without it, the requested address stays.
  if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
    effectiveUrl_ = QString::fromUtf8(effective);
  curl_multi_remove_handle(multi_, easy_);  // a transfer still running ends here
  receiver_ = nullptr;
  // The lists are freed only after the handle has left the multi handle, since curl reads them
  // while the transfer runs.
  FreeLists();
  return completed;
}

// Returns false only when EncodedHttpUrl gives an empty address. Every option is set fresh after
// the reset, so nothing carries over from the last request.
bool CurlTransfer::Configure(const UrlRequest& request, unsigned flags) {
  const QByteArray url = EncodedHttpUrl(request.url);
  if (url.isEmpty()) return false;
  CURL* easy = easy_;
  // curl keeps the cookie file names in a list that a reset forgets without
  // freeing; clearing the option first frees it.
  curl_easy_setopt(easy, CURLOPT_COOKIEFILE, nullptr);
  // The reset clears every option, the callbacks and the error buffer included, so all of them are
  // set again below.
  curl_easy_reset(easy);
  // The old lists go only after the reset, once the handle no longer points at them.
  FreeLists();
  headerList_ = HeaderList(request.headers, flags);
  connectToList_ = ConnectToList(session_.ConnectTo());

  curl_easy_setopt(easy, CURLOPT_URL, url.constData());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText_);
  curl_easy_setopt(easy, CURLOPT_SHARE, session_.ShareHandle());
  curl_easy_setopt(easy, CURLOPT_COOKIEFILE, "");  // the cookie engine on, reading no file
  curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList_);
  curl_easy_setopt(easy, CURLOPT_CONNECT_TO, connectToList_);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Only http and https are allowed, for the first request and for any redirect target.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // https addresses are checked against the system's certificates, always.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Header text and Content-Length as HTTP/1.1 servers write them.
  curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
  // Headers of a proxy's CONNECT answer are kept from the header callback, so the receiver sees
  // only the server's headers.
  curl_easy_setopt(easy, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  // Bodies arrive as the server sent them; callers inflate.
  curl_easy_setopt(easy, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  // A connect time-out of 0 would mean curl's default, so the smallest value passed is 1 ms.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<quint32>(request.connectTimeoutMs, 1)));
  curl_easy_setopt(easy, CURLOPT_BUFFERSIZE, kReadPiece);
  SetMethod(easy, request);

  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Callbacks::Header);
  // Each callback gets this object back as its user pointer, so the object must stay in place
  // while curl runs.
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Callbacks::Body);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Callbacks::Progress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &Callbacks::Prerequest);
  curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
  return true;
}

// Records the reason and returns false, so callers can write return Fail(...).
bool CurlTransfer::Fail(TransferFailure failure, const QString& detail) {
  failure_ = failure;
  failureDetail_ = detail;
  return false;
}

// Each turn checks for an abort, lets curl work, and, once nothing runs, reads curl's done
// message. Otherwise it checks the body rate and the time left in the phase, then polls the
// sockets.
bool CurlTransfer::Drive() {
  for (;;) {
    if (session_.Aborted()) return Fail(TransferFailure::Aborted);
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK) return Fail(TransferFailure::Connection);
    if (running == 0) {
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const CURLcode result = message->data.result;
        // Example: the receiver answers Done, Body returns 0, and curl ends with
        // CURLE_WRITE_ERROR; because endMarkerSeen_ is set, this counts as success.
        if (result == CURLE_OK || (result == CURLE_WRITE_ERROR && endMarkerSeen_)) return true;
        // A write error is the receiver refusing what came; it knows why.
        if (result == CURLE_WRITE_ERROR) return false;
        const QString detail = QString::fromUtf8(errorText_[0] ? errorText_ : curl_easy_strerror(result));
        if (result == CURLE_OPERATION_TIMEDOUT) return Fail(TransferFailure::TimedOut, detail);
        if (result == CURLE_UNSUPPORTED_PROTOCOL || result == CURLE_URL_MALFORMAT)
          return Fail(TransferFailure::BadAddress, detail);
        return Fail(TransferFailure::Connection, detail);
      }
      // When nothing runs but no done message came, the run is reported as a connection failure.
      return Fail(TransferFailure::Connection);
    }
    const Clock::time_point now = Clock::now();
    if (phase_ == Phase::Body && !KeepsMinimalRate(now)) return Fail(TransferFailure::TimedOut);
    const Clock::duration left = TimeLeft(now);
    if (left <= Clock::duration::zero()) return Fail(TransferFailure::TimedOut);
    // Example: 250 ms left gives a 250 ms wait, 3 s is capped to 1000 ms, and ceil keeps 0.4 ms
    // from becoming a 0 ms wait.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(std::min<Clock::duration>(left, kLongestPoll));
    if (curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait.count()), nullptr) != CURLM_OK)
      return Fail(TransferFailure::Connection);
  }
}

CurlTransfer::Clock::duration CurlTransfer::TimeLeft(Clock::time_point now) const {
  switch (phase_) {
    case Phase::Connecting:
      return kLongestPoll;  // curl bounds the connection itself
    case Phase::AwaitingHeaders:
      return headerDeadline_ - now;
    case Phase::Body:
      // The earlier of the two wins. With a 5 s read time-out, a window start at 0 s and data at 4
      // s, the deadline is 5 s, so Drive wakes and judges the rate. Once the window restarts, the
      // last data's time sets the idle limit.
      return std::min(lastBodyData_, rateWindowStart_) + readTimeout_ - now;
  }
  return Clock::duration::zero();
}

// The rate window counts only bytes from here on; rateWindowBytes_ takes the count so far as its
// base.
void CurlTransfer::StartBody(Clock::time_point now) {
  phase_ = Phase::Body;
  lastBodyData_ = now;
  rateWindowStart_ = now;
  rateWindowBytes_ = bodyBytes_;
}

bool CurlTransfer::KeepsMinimalRate(Clock::time_point now) {
  // A window shorter than the read time-out is not judged yet.
  if (now - rateWindowStart_ < readTimeout_) return true;
  // Each window as long as the read time-out must bring its share of the
  // minimal rate; a server that trickles a byte now and then fails.
  const qint64 windowMs = std::chrono::duration_cast<std::chrono::milliseconds>(now - rateWindowStart_).count();
  // Multiplying by 1000 avoids a division. Example: with a minimum of 100 bytes a second, a 12000
  // ms window needs 1200 bytes, because 1200*1000 is not less than 100*12000.
  if ((bodyBytes_ - rateWindowBytes_) * 1000 < kMinBodyBytesPerSecond * windowMs) return false;
  // A window that kept the rate starts the next one now.
  rateWindowStart_ = now;
  rateWindowBytes_ = bodyBytes_;
  return true;
}

}  // namespace lumvane
