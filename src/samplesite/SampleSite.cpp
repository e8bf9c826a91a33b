/*
 * Dispatches each request by its Host header. Picture hosts and loopback names take the picture
 * path, the main host's sign-in addresses go to SignInDesk, and everything else goes to the page
 * router, which renders a SitePage from the content. The picture path checks, in order: that the
 * picture exists for that host, the sign-in for private pictures, the per-picture slow-down count
 * and the picture limit. Only then are the stored bytes sent. Slow-down state sits under a mutex
 * while the limit and served counters are atomics, because connection threads answer concurrently.
 */
#include "samplesite/SampleSite.h"

#include "samplesite/PageEncoding.h"
#include "samplesite/PageRouter.h"
#include "samplesite/RequestTarget.h"
#include "samplesite/SampleHosts.h"

namespace lumvane {
namespace {

// The Host header without its port, in lower case.
QByteArray HostName(const QByteArray& host) {
  QByteArray name = host;
  const qsizetype colon = name.lastIndexOf(':');
  // Drops everything from the last colon, so "host:8080" becomes "host". A name that contains ']'
  // is left whole, port included.
  if (colon >= 0 && !name.contains(']')) name.truncate(colon);
  return name.toLower();
}

bool IsLoopbackName(QByteArrayView host) { return host == "127.0.0.1" || host == "localhost"; }

bool IsPictureHost(QByteArrayView host) {
  return host == kPictureHost || host == kSecondPictureHost || host == kPrivatePictureHost;
}

QByteArrayView PictureMimeType(QByteArrayView extension) {
  if (extension == ".png") return "image/png";
  if (extension == ".gif") return "image/gif";
  // Any other extension, an empty one included, goes out as JPEG.
  return "image/jpeg";
}

void SendNotFound(HttpResponder& responder) {
  // Built once and shared by every 404 answer.
  static const HttpBody kBody =
      std::make_shared<const QByteArray>("<html><body><h1>404 Not Found</h1></body></html>\n");
  responder.Send(404, {{"Content-Type", "text/html; charset=utf-8"}}, kBody);
}

}  // namespace

// Members are built in declaration order: content_ first, so pictures_ and signIn_ see the
// moved-in content, and server_ last, so its handler only ever reaches members that already exist.
SampleSite::SampleSite(SampleSiteContent content)
    : content_(std::move(content)),
      pictures_(content_),
      server_([this](const HttpRequest& request, HttpResponder& responder) { Answer(request, responder); }) {}

bool SampleSite::Start(quint16 port) { return server_.Start(port); }

QList<QByteArray> SampleSite::HostNames() { return SampleHostNames(); }

QString SampleSite::ConnectToMapping(const QByteArray& host, quint16 port) {
  return QString::fromLatin1(host) + u":80:127.0.0.1:" + QString::number(port);
}

QStringList SampleSite::OwnerAddresses() const {
  QStringList addresses;
  // Profile addresses use the numeric id, never profileName.
  for (const SampleUser& user : content_.users) {
    if (user.signInRequired) continue;  // the demo runs without signing in
    addresses.append(u"http://www.renren.com/" + QString::number(user.id) + u"/profile");
  }
  for (const ZhanSite& zhan : content_.zhanSites)
    addresses.append(u"http://zhan.renren.com/" + QString::fromUtf8(zhan.path));
  return addresses;
}

QStringList SampleSite::ConnectToMappings() const {
  QStringList mappings;
  for (const QByteArray& host : HostNames()) mappings.append(ConnectToMapping(host, Port()));
  return mappings;
}

QString SampleSite::DirectUrl(const SamplePicture& picture) const {
  return u"http://127.0.0.1:" + QString::number(Port()) + QString::fromLatin1(picture.Path());
}

void SampleSite::LimitPictures(int count) {
  // The limit drops to -1 first, so requests that arrive during the reset pass unlimited instead
  // of meeting a half-reset ticket count. The new count is set last.
  pictureLimit_ = -1;
  pictureTickets_ = 0;
  served_ = 0;
  pictureLimit_ = count;
}

void SampleSite::SlowDownPictures(int times) {
  std::lock_guard lock(slowDownMutex_);
  // A negative count acts as 0. Clearing the per-path counts makes every picture start over.
  slowDownTimes_ = std::max(times, 0);
  slowDownsSent_.clear();
}

void SampleSite::Answer(const HttpRequest& request, HttpResponder& responder) {
  // The observer runs before any routing, so it also sees requests that end in 404 or a redirect.
  if (observer_) observer_(request);
  const QByteArray host = HostName(request.host);
  // A loopback name serves the pictures of any host, while a picture host serves only its own
  // pictures, as SendPicture checks.
  if (IsPictureHost(host) || IsLoopbackName(host)) {
    SendPicture(host, request, responder);
    return;
  }
  // The main host's sign-in addresses are tried before routing, so the router never sees them.
  if (signIn_.Serve(host, request, responder)) return;
  const std::optional<SitePage> page = RoutePage(content_, host, RequestTarget(request.target));
  if (!page) {
    SendNotFound(responder);
    return;
  }
  // A visitor who is not signed in is redirected to the form, carrying the asked address so the
  // form can lead back to it.
  if (page->signInRequired && !signIn_.SignedIn(request)) {
    SignInDesk::SendToSignIn(request, responder);
    return;
  }
  HttpHeaders headers;
  const HttpBody body = EncodePage(*page, AcceptsGzip(request.Header("Accept-Encoding")), headers);
  responder.Send(200, headers, body);
}

void SampleSite::SendPicture(QByteArrayView host, const HttpRequest& request, HttpResponder& responder) {
  const SamplePicture* picture = pictures_.Find(RequestTarget(request.target).Path());
  // On a loopback name the host match is skipped, so DirectUrl reaches any picture. A private
  // picture still needs the cookie below.
  if (!picture || (!IsLoopbackName(host) && picture->host != host)) {
    SendNotFound(responder);
    return;
  }
  // AdmitPicture runs before the slow-down and the limit, so a private picture later answered 429
  // or closed still counts against the sign-in's picture budget.
  if (picture->host == kPrivatePictureHost && !signIn_.AdmitPicture(request)) {
    SignInDesk::SendToSignIn(request, responder);
    return;
  }
  {
    std::unique_lock lock(slowDownMutex_);
    // operator[] starts a new path at 0. With times set to 2, the first two requests for a path
    // get 429 and the third goes on.
    int& sent = slowDownsSent_[picture->Path()];
    if (sent < slowDownTimes_) {
      ++sent;
      // The lock is released before sending, so a slow client never holds up other connection
      // threads.
      lock.unlock();
      responder.Send(429, {{"Retry-After", "1"}, {"Content-Type", "text/html; charset=utf-8"}},
                     QByteArray("<html><body><h1>429 Too Many Requests</h1></body></html>\n"));
      return;
    }
  }
  const int limit = pictureLimit_;
  // fetch_add hands each request its own ticket number. With a limit of 3, tickets 0, 1 and 2 pass
  // and every later request has its connection closed; a limit of 0 closes every one. Answers of
  // 429 take no ticket.
  if (limit >= 0 && pictureTickets_.fetch_add(1) >= limit) {
    responder.Close();
    return;
  }
  // Served by the address's extension, as the site's own servers did: a
  // PNG at a ".jpg" address goes out as image/jpeg.
  if (responder.Send(200, {{"Content-Type", PictureMimeType(picture->extension).toByteArray()}},
                     pictures_.Body(*picture)))
    ++served_;
}

}  // namespace lumvane
