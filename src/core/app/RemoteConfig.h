#pragma once
// The start-up configuration: asked for once at start-up from up to three
// endpoints, in order, until one gives a usable reply (docs/startup.md).
// Filled on the start-up thread before it posts WM_STARTUP_DONE; read by
// the window afterwards.

#include <QString>
#include <QStringList>
#include <array>

namespace lumvane {

class PageFetcher;

class RemoteConfig {
 public:
  static constexpr int kEndpoints = 3;

  // Endpoint addresses, tried in order; empty ones are skipped.
  void SetEndpoints(const std::array<QString, kEndpoints>& endpoints) { endpoints_ = endpoints; }

  // Asks the endpoints for the configuration of `productId`. The first
  // usable entry fills the fields and `sources` (which stays empty when the
  // entry names no sources); when none arrives both stay empty. Blocks for
  // as long as the fetcher's time-outs allow.
  void FetchConfig(PageFetcher& fetcher, const QString& productId, QStringList& sources);

  // Field `index`; empty when there is no such field.
  QString GetField(int index) const { return index >= 0 && index < fields_.size() ? fields_[index] : QString(); }
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  // 1-based number of the endpoint last asked (0: none was), and of the
  // reply entry last looked at (0: none was).
  int EndpointNumber() const { return endpointNumber_; }
  int EntryNumber() const { return entryNumber_; }
  bool HasEndpoints() const;

  // `endpoint` with the query parameters f and t: "?" joins them unless
  // the address holds a "?" after its first character. Their values are
  // percent-encoded, so t's closing line feed travels as "%0A".
  static QString RequestUrl(const QString& endpoint, const QString& randomText);

 private:
  std::array<QString, kEndpoints> endpoints_;
  QStringList fields_;
  int endpointNumber_ = 0;
  int entryNumber_ = 0;
};

}  // namespace lumvane
