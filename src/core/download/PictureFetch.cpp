/*
 * Fetches one picture through a UrlSource. FetchOnce builds the request from the download
 * parameters, tries the first address and then the fall-back, and maps the transfer's outcome to a
 * PictureResult. FetchPicture repeats it once after a sign-in when the picture came back as the
 * sign-in page. SkipForNoRoom reports a full-disk failure without making any request.
 */
#include "download/PictureFetch.h"

#include "download/SessionExpiry.h"
#include "web/UrlRequest.h"
#include "web/UrlSource.h"

namespace lumvane {
namespace {

constexpr unsigned kConnectTimeoutMs = 20000;

// The entry's first address, and the fall-back after "\r\n" if any.
std::pair<QString, QString> SplitAddresses(const QString& entry) {
  const qsizetype split = entry.indexOf(QStringLiteral("\r\n"));
  if (split < 0) return {entry, QString()};
  return {entry.left(split), entry.mid(split + 2)};
}

PictureResult FetchOnce(UrlSource& source, const QString& entry, const QString& path, const QString& header,
                        const DownloadParams& params, PictureFailure& failure) {
  const auto [address, fallBack] = SplitAddresses(entry);
  UrlRequest request(address, path, kConnectTimeoutMs);
  // The setting is in seconds; the request wants milliseconds, so 30 becomes 30000.
  request.readTimeoutMs = params.timeoutSec * 1000u;
  request.headers = header;
  request.minSizeKB = params.minSizeK;
  request.maxSizeKB = params.maxSizeK;
  request.retryCount = 2;
  request.retryDelaySec = 1;
  bool saved = source.Get(request, kPictureRequestFlags);
  // The fall-back is tried only when the first request started and received no byte. A partly
  // received picture, or a stop before the request, is not asked of the other address.
  if (!saved && !fallBack.isEmpty() && source.receivedLength == 0 && source.failure != TransferFailure::NotStarted) {
    request.url = fallBack;
    saved = source.Get(request, kPictureRequestFlags);
  }
  if (saved) return PictureResult::Saved;
  if (source.failure == TransferFailure::SizeLimit) return PictureResult::Filtered;
  if (source.failure == TransferFailure::NotStarted) return PictureResult::Pending;
  // The index is left at 0 for the caller, and the address is the first one even when the
  // fall-back was tried.
  failure = {0, address, source.failure, source.httpStatus, source.failureDetail, source.finalUrl};
  return PictureResult::Failed;
}

}  // namespace

PictureResult FetchPicture(UrlSource& source, const QString& entry, const QString& path, const QString& header,
                           const DownloadParams& params, PictureFailure& failure, SessionExpiry* session) {
  for (int round = 0;; ++round) {
    // The generation is read before the request, so SignIn can tell that a sign-in happened
    // meanwhile and allow the retry without opening the window again.
    const int generation = session ? session->Generation() : 0;
    const PictureResult result = FetchOnce(source, entry, path, header, params, failure);
    if (result != PictureResult::Failed || !session || failure.reason != TransferFailure::NotAPicture ||
        !session->IsSignInPage(failure.address, failure.finalUrl)) {
      return result;
    }
    // A second failure of the same kind, or a sign-in refused, ends the loop with `signIn` set.
    // Otherwise round 1 fetches again.
    if (round > 0 || !session->SignIn(failure.finalUrl, generation)) {
      failure.signIn = true;
      return result;
    }
  }
}

PictureResult SkipForNoRoom(const QString& entry, PictureFailure& failure) {
  failure = PictureFailure();
  failure.address = SplitAddresses(entry).first;
  failure.reason = TransferFailure::DiskFull;
  return PictureResult::Failed;
}

}  // namespace lumvane
