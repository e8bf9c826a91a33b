#pragma once
// What a site reader needs from the web: one page as text. The program
// fetches through UrlSource; tests may hand in canned or fuzzed pages.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace lumvane {

class RequestGate;

class PageFetcher {
 public:
  virtual ~PageFetcher() = default;
  // Fetches `url` fresh from the server and decodes it to text (gzip
  // inflated; UTF-8 unless the headers name GBK). False when the fetch failed.
  virtual bool FetchText(const QString& url, QString& text) = 0;
  // Markers applied to every later fetch: the text keeps what follows the
  // last start marker and ends before the end marker.
  virtual void SetMarkers(const QByteArray& startMarker, const QByteArray& endMarker) = 0;
  // After a FetchText that failed because no answer came at all (no
  // connection, name not found, time-out): a short description of why.
  // Empty when the server answered, or when this fetcher cannot tell.
  virtual QString NetworkError() const { return {}; }
  // After a FetchText that succeeded: false when the page is known to be
  // cut or not the page asked for (an HTTP error status, a compressed body
  // that broke off). Readers that walk pages end the walk there.
  virtual bool PageWhole() const { return true; }
  // After a FetchText: the address the page came from after redirects
  // (empty when this fetcher cannot tell).
  virtual QString FinalUrl() const { return {}; }
  // Every later fetch passes `gate` (null: none); see UrlSource::SetGate.
  virtual void SetGate(RequestGate* gate) {}
};

using PageFetcherFactory = std::function<std::unique_ptr<PageFetcher>()>;

}  // namespace lumvane
