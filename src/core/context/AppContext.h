#pragma once
// What the program has once per process: the site configuration, the HTTP
// session with its cookie jar, the download batch and the engine. Front ends
// own one and hand it to the main window's model (as its JobServices) and to
// the download job; tests may build several.

#include <QString>
#include <QStringList>
#include <memory>

#include "app/JobServices.h"
#include "download/DownloadBatch.h"
#include "web/PageFetcher.h"
#include "web/SiteConfig.h"

namespace lumvane {

class DownloadEngine;
class HttpSession;

struct AppContextOptions {
  QString programFolder;  // ends with the directory separator
  QString sitesFile;      // empty: "sites.ini" in the program folder
  QStringList connectTo;  // HOST:PORT:ADDR:PORT, added to the file's
  QString cookieFile;     // empty: "cookies.txt" in the program folder
};

class AppContext : public JobServices {
 public:
  explicit AppContext(const AppContextOptions& options);
  ~AppContext();
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;

  const SiteConfig& Sites() const override { return sites; }
  std::unique_ptr<PageFetcher> NewFetcher() const override { return fetchers(); }
  bool FetchPicture(const QString& url, const QString& file) override;
  void StopEngine() override;
  void AbortTransfers() override;

  HttpSession& Http() { return *http_; }
  DownloadEngine& Engine() { return *engine_; }

  SiteConfig sites;
  DownloadBatch batch;
  // How readers get pages; tests may hand in canned pages.
  PageFetcherFactory fetchers;

 private:
  // Owned through pointers so that this header does not pull the HTTP
  // client and the engine into everything that builds a context.
  std::unique_ptr<HttpSession> http_;
  std::unique_ptr<DownloadEngine> engine_;  // after http_: its late workers use the session
};

}  // namespace lumvane
