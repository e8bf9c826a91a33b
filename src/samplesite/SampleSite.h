#pragma once
// The bundled sample site: Renren- and Zhan-shaped pages and generated
// pictures served on a loopback port. It answers for several host names
// (HostNames()); a client maps each of them to 127.0.0.1:Port() and the
// Host header picks the pages. Pictures are also served to requests for
// 127.0.0.1 itself, so that other download tools can fetch them directly.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>

#include "samplesite/HttpServer.h"
#include "samplesite/PictureStore.h"
#include "samplesite/SampleSiteContent.h"
#include "samplesite/SignInDesk.h"

namespace lumvane {

class SampleSite {
 public:
  explicit SampleSite(SampleSiteContent content);
  SampleSite(const SampleSite&) = delete;
  SampleSite& operator=(const SampleSite&) = delete;

  // Listens on 127.0.0.1:port (0 takes any free port).
  bool Start(quint16 port = 0);
  quint16 Port() const { return server_.Port(); }
  void Stop() { server_.Stop(); }

  static QList<QByteArray> HostNames();
  // The connect-to mapping (HOST:PORT:ADDR:PORT) that sends `host` to port
  // `port` on 127.0.0.1.
  static QString ConnectToMapping(const QByteArray& host, quint16 port);
  // The mappings that send every host name of the site to it.
  QStringList ConnectToMappings() const;
  // A profile address for each user that needs no sign-in and the address
  // of each Zhan site: what the demo lists and downloads.
  QStringList OwnerAddresses() const;
  const SampleSiteContent& Content() const { return content_; }

  // The bytes served for `picture`.
  HttpBody PictureBody(const SamplePicture& picture) { return pictures_.Body(picture); }
  // Generates every picture file now instead of on first request.
  void PreparePictures() { pictures_.PrepareAll(); }
  // "http://127.0.0.1:<port>/…" for `picture`: works without host mapping.
  QString DirectUrl(const SamplePicture& picture) const;

  // From now on only the next `count` picture requests are answered; later
  // ones find the connection closed without an answer, as from a server
  // that went down. A negative count answers every request again.
  void LimitPictures(int count);
  // From now on each picture is first answered "429 Too Many Requests"
  // with "Retry-After: 1" `times` times, as by a site that wants a slower
  // pace (0: never).
  void SlowDownPictures(int times);
  // Pictures sent since the site started or the last LimitPictures.
  int PicturesServed() const { return served_; }
  // The server's connection and concurrency counts (HttpServer).
  HttpServer& Server() { return server_; }

  // Answers one request as the site does; a server in front of the site
  // (one that misbehaves on some requests, say) may pass requests on here.
  void Answer(const HttpRequest& request, HttpResponder& responder);

  // The sign-in: content.signIn's account signs in on the main host's form;
  // the pages of users that need it, and their pictures, send everyone else
  // to that form.
  SignInDesk& SignIn() { return signIn_; }

  // Sees every request before it is answered, on the connection's thread.
  // Set it before Start().
  using RequestObserver = std::function<void(const HttpRequest&)>;
  void ObserveRequests(RequestObserver observer) { observer_ = std::move(observer); }

 private:
  void SendPicture(QByteArrayView host, const HttpRequest& request, HttpResponder& responder);

  const SampleSiteContent content_;
  PictureStore pictures_;
  SignInDesk signIn_{content_};
  RequestObserver observer_;
  std::atomic<int> pictureLimit_{-1};
  std::atomic<int> pictureTickets_{0};
  std::atomic<int> served_{0};
  std::mutex slowDownMutex_;
  int slowDownTimes_ = 0;
  QHash<QByteArray, int> slowDownsSent_;  // per picture path
  // Last, so that it stops and joins its threads before the rest goes.
  HttpServer server_;
};

}  // namespace lumvane
