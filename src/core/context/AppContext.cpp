#include "context/AppContext.h"

#include "download/DownloadEngine.h"
#include "web/HttpSession.h"
#include "web/UrlPageFetcher.h"

namespace lumvane {
namespace {

SiteConfig LoadSites(const AppContextOptions& options) {
  SiteConfig sites = SiteConfig::Load(options.sitesFile.isEmpty() ? SiteConfig::DefaultPath(options.programFolder)
                                                                  : options.sitesFile);
  for (const QString& mapping : options.connectTo) sites.AddConnectTo(mapping);
  return sites;
}

}  // namespace

AppContext::AppContext(const AppContextOptions& options)
    : sites(LoadSites(options)),
      fetchers([this] { return std::make_unique<UrlPageFetcher>(*http_); }),
      http_(std::make_unique<HttpSession>(
          options.cookieFile.isEmpty() ? HttpSession::DefaultCookieFile(options.programFolder) : options.cookieFile)),
      engine_(std::make_unique<DownloadEngine>(*http_)) {
  http_->SetConnectTo(sites.connectTo);
}

AppContext::~AppContext() = default;

void AppContext::StopEngine() { engine_->RequestStop(); }

void AppContext::AbortTransfers() { http_->Abort(); }

}  // namespace lumvane
