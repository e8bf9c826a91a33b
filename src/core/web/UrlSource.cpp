#include "web/UrlSource.h"

#include "text/HtmlText.h"
#include "web/BodyMarkers.h"
#include "web/CurlTransfer.h"
#include "web/Inflate.h"
#include "web/ResponseReceiver.h"

namespace lumvane {

UrlSource::UrlSource(HttpSession& session) : session_(session), transfer_(std::make_unique<CurlTransfer>(session)) {}

UrlSource::~UrlSource() = default;

bool UrlSource::Request(const UrlRequest& request, unsigned flags) { return Attempt(request, flags, false); }

bool UrlSource::Attempt(const UrlRequest& request, unsigned flags, bool checkContent) {
  body.clear();
  inflated_.clear();
  responseHeaders.clear();
  receivedLength = 0;
  gzip = false;
  deflate = false;
  startMarker = request.startMarker;
  endMarker = request.endMarker;

  ResponseReceiver receiver(request, checkContent);
  receiver.CountBytesInto(byteCounter_);
  const bool transferred = transfer_->Run(request, flags, receiver);
  const bool good = transferred && receiver.Finish();
  responseHeaders = std::move(receiver.responseHeaders);
  body = std::move(receiver.body);
  gzip = receiver.gzip;
  deflate = receiver.deflate;
  receivedLength = receiver.receivedLength;
  httpStatus = receiver.status;
  failure = good ? TransferFailure::None
                 : (receiver.failure != TransferFailure::None ? receiver.failure : transfer_->Failure());
  if (!good && failure == TransferFailure::None) failure = TransferFailure::Connection;
  failureDetail = good || receiver.failure != TransferFailure::None ? QString() : transfer_->FailureDetail();
  if (receiver.setCookie) session_.SaveCookies();
  if (request.outFile.isEmpty() && Compressed() && !DecodeCompressedBody(body, deflate, inflated_)) return false;
  return good;
}

bool UrlSource::Get(const UrlRequest& request, unsigned flags) {
  failure = TransferFailure::None;
  for (int attempt = 0; attempt < request.retryCount; ++attempt) {
    if (Attempt(request, flags, true)) {
      if (PassesContentChecks(request, flags)) return true;
      failure = TransferFailure::ContentCheck;
    }
    if (!session_.Pause(quint32(request.retryDelaySec) * 1000)) {
      failure = TransferFailure::Aborted;
      return false;
    }
  }
  return false;
}

bool UrlSource::PassesContentChecks(const UrlRequest& request, unsigned flags) const {
  // A file body was checked before it was put in place.
  if (!request.outFile.isEmpty() || (request.minBodyLength == 0 && request.requiredText.isEmpty())) return true;
  const QByteArray& bytes = (flags & REQ_CACHE_WRITE) && Compressed() ? inflated_ : body;
  return quint64(bytes.size()) > request.minBodyLength &&
         (request.requiredText.isEmpty() || bytes.contains(request.requiredText));
}

void UrlSource::GetText(QString& text, unsigned mode) const {
  QByteArray bytes = (mode & TEXT_INFLATE) && Compressed() ? inflated_ : body;
  // The transfer leaves compressed bodies uncut.
  if (Compressed()) {
    DropThroughStartMarker(bytes, startMarker);
    CutAtEndMarker(bytes, endMarker);
  }
  text = DecodeBodyCharset(std::move(bytes), responseHeaders, mode);
  DecodeEntities(text);
}

}  // namespace lumvane
