/*
 * Adapts UrlSource to PageFetcher. One request object is reused for every page, with only its url
 * and markers changing between calls. Each fetch is a single Get with the page flags, read back as
 * text.
 */
#include "web/UrlPageFetcher.h"

namespace lumvane {
namespace {
constexpr quint32 kPageTimeoutMs = 20000;
}  // namespace

UrlPageFetcher::UrlPageFetcher(HttpSession& session) : source_(session), request_({}, {}, kPageTimeoutMs) {
  request_.headers = QStringLiteral("Accept-Encoding: gzip, deflate");
}

bool UrlPageFetcher::FetchText(const QString& url, QString& text) {
  request_.url = url;
  text.clear();
  // On failure the text stays empty; NetworkError then tells whether the network was at fault.
  if (!source_.Get(request_, kPageRequestFlags)) return false;
  source_.GetText(text, kPageTextMode);
  return true;
}

QString UrlPageFetcher::NetworkError() const {
  // Failures of what the server answered give an empty string.
  if (!IsNetworkFailure(source_.failure)) return {};
  return DescribeFailure(source_.failure, source_.httpStatus, source_.failureDetail);
}

// The markers stay in force for every later fetch until set again.
void UrlPageFetcher::SetMarkers(const QByteArray& startMarker, const QByteArray& endMarker) {
  request_.startMarker = startMarker;
  request_.endMarker = endMarker;
}

}  // namespace lumvane
