#pragma once
// The sample site behind a switch of faults: every request passes a fault
// hook first, which may answer it itself (misbehaving as a fixture script
// does), change it, or let it through to the site. The picture requests
// the site answers are counted per picture.

#include <QByteArray>
#include <QHash>
#include <functional>
#include <mutex>

#include "samplesite/HttpServer.h"
#include "samplesite/SampleSite.h"
#include "support/FixtureScript.h"

namespace lumvane {

enum class RequestKind { AlbumList, PictureList, Picture, Other };

// Which part of the site a request is for.
RequestKind KindOf(const HttpRequest& request);

class FaultSite {
 public:
  // True when the hook answered the request; it may also change the request
  // and return false to let the site answer that.
  using Hook = std::function<bool(HttpRequest& request, HttpResponder& responder)>;

  explicit FaultSite(SampleSiteContent content);
  ~FaultSite();
  bool Start();
  quint16 Port() const { return server_.Port(); }
  const SampleSiteContent& Content() const { return site_.Content(); }
  HttpBody PictureBody(const SamplePicture& picture) { return site_.PictureBody(picture); }

  void SetHook(Hook hook);
  // Answers requests of `kind` with `script` once `skip` of them passed,
  // `count` of them (-1: all).
  void Fail(RequestKind kind, const FixtureScript& script, int skip = 0, int count = -1);
  void ClearFault() { SetHook({}); }
  // Picture requests the site answered itself, per path, since the last
  // reset. (Whether the client read the whole answer cannot be told from
  // here: a client that closes right after it looks gone.)
  QHash<QByteArray, int> PicturesServed() const;
  void ResetCounts();

 private:
  void Handle(const HttpRequest& request, HttpResponder& responder);

  SampleSite site_;
  mutable std::mutex mutex_;
  Hook hook_;
  QHash<QByteArray, int> served_;
  HttpServer server_;  // last: stopped before what its handler uses
};

// A hook that plays `script` for `count` requests of `kind` (-1: all) once
// `skip` of them have passed.
FaultSite::Hook FailKind(RequestKind kind, const FixtureScript& script, int skip = 0, int count = -1);

}  // namespace lumvane
