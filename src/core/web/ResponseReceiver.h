#pragma once
// Takes in one transfer's response as it arrives: the header lines of every
// response on the way (redirects, interim answers) and the body of the final
// one, with the size limits, the marker cuts of page bodies and the
// streaming of file bodies into a temporary file.

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

#include <atomic>

#include "web/AtomicFile.h"
#include "web/TransferFailure.h"
#include "web/UrlRequest.h"

namespace lumvane {

enum class HeaderEvent {
  Line,         // more header lines to come
  InterimEnd,   // a 1xx answer ended; the real one follows
  RedirectEnd,  // a redirect ended; the transfer follows it
  FinalEnd,     // the final response's headers ended; its body follows
  Fail,         // the final response is refused: end the transfer
};

enum class BodyEvent {
  More,  // keep reading
  Done,  // the end marker arrived: stop reading, successfully
  Fail,  // a limit was passed or the file could not be written
};

class ResponseReceiver {
 public:
  // With `checkContent`, a file body must also pass the request's
  // minBodyLength and requiredText before it is moved into place.
  ResponseReceiver(const UrlRequest& request, bool checkContent);
  // Body bytes are also added to `counter` as they arrive (for progress).
  void CountBytesInto(std::atomic<qint64>* counter) { byteCounter_ = counter; }

  HeaderEvent OnHeaderLine(QByteArrayView line);
  BodyEvent OnBodyData(QByteArrayView data);
  // After the transfer ended well: the final size checks, then the file is
  // moved into place. The temporary file is gone whatever the result.
  bool Finish();

  QByteArray responseHeaders;  // of the last complete response, as received
  QByteArray body;             // page bodies only, after the marker cuts
  bool gzip = false;
  bool deflate = false;       // the final response's Content-Encoding names deflate
  bool setCookie = false;     // some response on the way set a cookie
  qint64 receivedLength = 0;  // body bytes of the final response
  int status = 0;             // of the last complete response
  // Why the receiver refused the response; None when it took it, or when
  // the transfer itself failed.
  TransferFailure failure = TransferFailure::None;

 private:
  bool StartBody();
  BodyEvent TakePageData(QByteArrayView data);
  BodyEvent TakeFileData(QByteArrayView data);
  void SearchRequiredText(QByteArrayView data);
  bool LooksLikePage(QByteArrayView data);
  BodyEvent Refuse(TransferFailure why);
  TransferFailure FileFailure() const;

  const UrlRequest& request_;
  const bool checkContent_;
  const quint64 minBytes_;
  const quint64 maxBytes_;  // 0: none
  QByteArray hopHeaders_;
  int hopStatus_ = 0;
  bool hopHasLocation_ = false;
  bool hopDeflate_ = false;
  std::unique_ptr<AtomicFile> file_;
  bool requiredFound_ = false;
  QByteArray requiredTail_;  // last bytes of the file body, for a required text split across pieces
  QByteArray fileHead_;      // first and last bytes of the file body, for its format's end
  QByteArray fileTail_;
  bool contentStarted_ = false;  // a file body's first non-blank byte has arrived
  std::atomic<qint64>* byteCounter_ = nullptr;
};

}  // namespace lumvane
