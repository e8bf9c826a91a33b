/*
 * Builds the per-process services: the site configuration and one HTTP session, with a download
 * engine on that session. The configuration comes from the chosen or default file plus extra
 * connect-to mappings. The session uses a cookie file. Page fetchers and picture downloads all go
 * through that same session.
 */
#include "context/AppContext.h"

#include "download/DownloadEngine.h"
#include "web/HttpSession.h"
#include "web/RequestFlags.h"
#include "web/UrlPageFetcher.h"
#include "web/UrlRequest.h"
#include "web/UrlSource.h"

namespace lumvane {
namespace {

constexpr quint32 kPictureTimeoutMs = 20000;
// A cover is a small picture; a larger answer is no cover.
constexpr quint32 kPictureMaxKB = 8192;

SiteConfig LoadSites(const AppContextOptions& options) {
  SiteConfig sites = SiteConfig::Load(options.sitesFile.isEmpty() ? SiteConfig::DefaultPath(options.programFolder)
                                                                  : options.sitesFile);
  for (const QString& mapping : options.connectTo) sites.AddConnectTo(mapping);
  return sites;
}

}  // namespace

// The fetchers lambda is stored before http_ exists; it dereferences http_ only when called, after
// construction.
AppContext::AppContext(const AppContextOptions& options)
    : sites(LoadSites(options)),
      fetchers([this] { return std::make_unique<UrlPageFetcher>(*http_); }),
      http_(std::make_unique<HttpSession>(
          options.cookieFile.isEmpty() ? HttpSession::DefaultCookieFile(options.programFolder) : options.cookieFile)),
      engine_(std::make_unique<DownloadEngine>(*http_)) {
  http_->SetConnectTo(sites.connectTo);
}

// Defined here, where HttpSession and DownloadEngine are complete, so the unique_ptrs can destroy
// them.
AppContext::~AppContext() = default;

bool AppContext::FetchPicture(const QString& url, const QString& file) {
  UrlSource source(*http_);
  UrlRequest request(url, file, kPictureTimeoutMs);
  request.maxSizeKB = kPictureMaxKB;
  return source.Get(request, kPictureRequestFlags);
}

void AppContext::StopEngine() { engine_->RequestStop(); }

void AppContext::AbortTransfers() { http_->Abort(); }

}  // namespace lumvane
