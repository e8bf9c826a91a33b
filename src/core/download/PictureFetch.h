#pragma once
// Fetches one picture of a batch into its file: the first address, and the
// fall-back address when the first brought nothing at all.

#include <QString>

#include "download/DownloadRunReport.h"
#include "settings/SaveRule.h"

namespace lumvane {

class SessionExpiry;
class UrlSource;

// `entry` is the batch's address entry (a fall-back may follow "\r\n").
// On failure `failure` says why (its index is left to the caller). A stop
// before the request was made leaves the picture Pending. With `session`,
// a picture that comes back as the site's sign-in page is fetched once
// more after the sign-in; when it fails so all the same (or nobody can
// sign in), `failure.signIn` tells the caller to end the album there.
PictureResult FetchPicture(UrlSource& source, const QString& entry, const QString& path, const QString& header,
                           const DownloadParams& params, PictureFailure& failure, SessionExpiry* session = nullptr);
// A picture of an album whose disk filled up: not started, since it would
// fail the same way, and failed for that reason.
PictureResult SkipForNoRoom(const QString& entry, PictureFailure& failure);

}  // namespace lumvane
