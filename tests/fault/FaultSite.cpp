/*
 * Puts a switchable fault hook in front of the sample site's HTTP server. Each request first goes
 * to the current hook, which may answer it, rewrite it or pass it on; requests passed on reach the
 * site. Picture requests the site answers are counted per path. The mutex guards both the hook and
 * the counts, because the server's handler and the test thread touch them at the same time.
 * FailKind builds the most common hook: a fixed script for a window of requests of one kind.
 */
#include "FaultSite.h"

#include <atomic>
#include <memory>

#include "samplesite/SampleHosts.h"
#include "support/FixturePlay.h"

namespace lumvane {
namespace {

QByteArray HostName(const HttpRequest& request) {
  QByteArray host = request.host.toLower();
  // The last colon is taken, so only a trailing port is removed.
  const qsizetype colon = host.lastIndexOf(':');
  if (colon >= 0) host.truncate(colon);
  return host;
}

}  // namespace

RequestKind KindOf(const HttpRequest& request) {
  const QByteArray host = HostName(request);
  // Picture hosts are checked first. Album paths on the photo host, and post paths on the zhan
  // host, are picture lists; the rest of those hosts are album lists.
  if (host == kPictureHost || host == kSecondPictureHost) return RequestKind::Picture;
  const QByteArray path = request.Path();
  if (host == kPhotoHost && path.contains("/album-")) return RequestKind::PictureList;
  if (host == kZhanHost && path.contains("/post/")) return RequestKind::PictureList;
  if (host == kPhotoHost || host == kMainHost || host == kPageHost || host == kZhanHost) return RequestKind::AlbumList;
  return RequestKind::Other;
}

FaultSite::FaultSite(SampleSiteContent content)
    : site_(std::move(content)),
      server_([this](const HttpRequest& request, HttpResponder& responder) { Handle(request, responder); }) {}

// The server is stopped here, so its handler never runs against a FaultSite that is being torn
// down.
FaultSite::~FaultSite() { server_.Stop(); }

bool FaultSite::Start() { return server_.Start(); }

void FaultSite::SetHook(Hook hook) {
  std::lock_guard lock(mutex_);
  hook_ = std::move(hook);
}

void FaultSite::Fail(RequestKind kind, const FixtureScript& script, int skip, int count) {
  SetHook(FailKind(kind, script, skip, count));
}

QHash<QByteArray, int> FaultSite::PicturesServed() const {
  std::lock_guard lock(mutex_);
  return served_;
}

void FaultSite::ResetCounts() {
  std::lock_guard lock(mutex_);
  served_.clear();
}

void FaultSite::Handle(const HttpRequest& arrived, HttpResponder& responder) {
  Hook hook;
  {
    std::lock_guard lock(mutex_);
    hook = hook_;
  }
  // A copy, because the hook may rewrite the request before the site answers it.
  HttpRequest request = arrived;
  if (hook && hook(request, responder)) return;
  // Only requests the site answers are counted; those the hook answered are not.
  if (KindOf(request) == RequestKind::Picture) {
    std::lock_guard lock(mutex_);
    ++served_[request.Path()];
  }
  site_.Answer(request, responder);
}

FaultSite::Hook FailKind(RequestKind kind, const FixtureScript& script, int skip, int count) {
  // The counter is shared by every copy of the hook. It counts every request of the kind,
  // including those let through.
  auto seen = std::make_shared<std::atomic<int>>(0);
  return [=](HttpRequest& request, HttpResponder& responder) {
    if (KindOf(request) != kind) return false;
    const int ordinal = seen->fetch_add(1);
    // For example, skip 2 and count 3: ordinals 0 and 1 pass, 2 to 4 get the script, and 5 onward
    // pass again.
    if (ordinal < skip || (count >= 0 && ordinal >= skip + count)) return false;
    PlayFixtureScript(script, responder, [] {});
    return true;
  };
}

}  // namespace lumvane
