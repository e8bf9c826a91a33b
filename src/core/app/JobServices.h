#pragma once
// What the main window's model and its jobs take from the program around
// them: the site configuration, page fetchers for the readers, and the two
// switches that closing needs. The application context provides them, so
// the model knows nothing of the layers above it.

#include <memory>

class QString;

namespace lumvane {

class PageFetcher;
class SiteConfig;

class JobServices {
 public:
  virtual const SiteConfig& Sites() const = 0;
  virtual std::unique_ptr<PageFetcher> NewFetcher() const = 0;
  // Saves the picture at `url` as `file` through the program's HTTP client
  // (a cover of the thumbnail view); false when it could not. Any thread.
  virtual bool FetchPicture(const QString& url, const QString& file) = 0;
  // The download engine starts no further picture and ends its pause
  // between pictures at once.
  virtual void StopEngine() = 0;
  // Ends every transfer in flight and fails later ones; used when the
  // program closes.
  virtual void AbortTransfers() = 0;

 protected:
  ~JobServices() = default;
};

}  // namespace lumvane
