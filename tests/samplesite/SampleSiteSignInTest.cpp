// The site's sign-in over HTTP: the form and its demo account, the session
// cookie, the pages and pictures that send a visitor without it to the form
// and back, and sessions that end after a number of pictures.

#include <QTest>
#include <memory>

#include "SiteClient.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"
#include "samplesite/SignInDesk.h"

namespace lumvane {
namespace {

// Serves both as the form's POST target and as the base of the sign-in redirect.
const QString kLoginUrl = QStringLiteral("http://www.renren.com/login");

// The value of the first header `name` in raw header lines; null when absent.
QByteArray HeaderValue(const QByteArray& headers, QByteArrayView name) {
  // Lines split on '\n' keep their '\r', which trimmed removes. The name is matched
  // case-insensitively, and colon > 0 skips the status line and any line without a name.
  for (const QByteArray& line : headers.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon > 0 && line.first(colon).compare(name, Qt::CaseInsensitive) == 0) return line.sliced(colon + 1).trimmed();
  }
  return {};
}

QByteArray SignInRedirect(const QString& asked) {
  return kLoginUrl.toLatin1() + "?origURL=" + asked.toLatin1().toPercentEncoding();
}

}  // namespace

// Declared in the .cpp file, so the moc output is included at the end.
class SampleSiteSignInTest : public QObject {
  Q_OBJECT

 private:
  // Signs in with the demo account; the Cookie header it earned.
  QByteArray SignIn(bool remember = false) const;
  const SampleUser& Private() const { return *site_->Content().FindUser(kPrivateUserId); }

  std::unique_ptr<SampleSite> site_;

 private Q_SLOTS:
  void initTestCase();
  void privateAddressesNeedASession_data();
  void privateAddressesNeedASession();
  void signInForm_data();
  void signInForm();
  void sessionsEndAfterPictures();
};

void SampleSiteSignInTest::initTestCase() {
  site_ = std::make_unique<SampleSite>(BuildSampleSiteContent());
  QVERIFY(site_->Start());
}

QByteArray SampleSiteSignInTest::SignIn(bool remember) const {
  // The demo account's form; remember adds autoLogin=true.
  const QByteArray form = "email=linxiaoxia&password=lumvane" + QByteArray(remember ? "&autoLogin=true" : "");
  const FetchResult result = SiteClient(site_->Port()).Post(kLoginUrl, form);
  const QByteArray cookie = HeaderValue(result.headers, "Set-Cookie");
  // Keeps only name=value from Set-Cookie and puts an unrelated cookie in front, so the site must
  // find sid among several cookies.
  return "Cookie: other=1; " + cookie.first(cookie.indexOf(';'));
}

void SampleSiteSignInTest::privateAddressesNeedASession_data() {
  QTest::addColumn<QString>("url");
  QTest::addColumn<bool>("guarded");
  const SampleUser& user = Private();
  const SampleAlbum& album = user.albums.front();
  const QString photo = u"http://photo.renren.com/photo/" + QString::number(user.id);
  QTest::newRow("v7 album list") << photo + u"/albumlist/v7?showAll=1" << true;
  QTest::newRow("classic album list") << photo + u"/album/relatives?curpage=1" << true;
  QTest::newRow("v7 picture page") << photo + u"/album-" + QString::number(album.id) + u"/bypage/ajax/v7?page=1"
                                   << true;
  QTest::newRow("picture") << album.pictures.front().Url() << true;
  QTest::newRow("profile page stays open") << QStringLiteral("http://www.renren.com/suwan") << false;
  // Another user's list needs no session.
  QTest::newRow("other users' lists stay open")
      << QStringLiteral("http://photo.renren.com/photo/240000001/albumlist/v7?showAll=1") << false;
}

void SampleSiteSignInTest::privateAddressesNeedASession() {
  QFETCH(QString, url);
  QFETCH(bool, guarded);
  const SiteClient client(site_->Port());
  // A forged sid must count as no session.
  const FetchResult stranger = client.Get(url, {"Cookie: sid=forged"});
  QCOMPARE(stranger.status, guarded ? 302L : 200L);
  // A guarded address redirects to the form, carrying the whole address asked for as origURL.
  if (guarded) QCOMPARE(HeaderValue(stranger.headers, "Location"), SignInRedirect(url));

  const FetchResult member = client.Get(url, {SignIn()});
  QCOMPARE(member.status, 200L);
  // For the picture row, a member gets the exact bytes the site holds for it.
  if (url.endsWith(u".jpg")) QCOMPARE(member.body, *site_->PictureBody(Private().albums.front().pictures.front()));
}

void SampleSiteSignInTest::signInForm_data() {
  QTest::addColumn<QByteArray>("form");
  QTest::addColumn<QByteArray>("location");  // empty: the form again, with its message
  QTest::addColumn<bool>("remembered");
  const QByteArray list = "http://photo.renren.com/photo/240000005/albumlist/v7?showAll=1";
  const QByteArray back = "&origURL=" + list.toPercentEncoding();
  // The return address is sent percent-encoded and must come back decoded as the Location.
  QTest::newRow("back to the page asked for") << "email=linxiaoxia&password=lumvane" + back << list << false;
  QTest::newRow("remembered for 30 days")
      << "email=+linxiaoxia+&password=lumvane&autoLogin=true" + back << list << true;
  QTest::newRow("no return address") << QByteArray("email=linxiaoxia&password=lumvane")
                                     << QByteArray("http://www.renren.com/home") << false;
  QTest::newRow("a foreign return address goes home")
      << QByteArray("email=linxiaoxia&password=lumvane&origURL=http%3A%2F%2Fevil.example%2F")
      << QByteArray("http://www.renren.com/home") << false;
  // The password differs only in letter case and is expected to fail.
  QTest::newRow("wrong password") << "email=linxiaoxia&password=LUMVANE" + back << QByteArray() << false;
  QTest::newRow("unknown account") << QByteArray("email=someone&password=lumvane") << QByteArray() << false;
  // An empty form is expected to give the error form, not a redirect.
  QTest::newRow("nothing filled in") << QByteArray() << QByteArray() << false;
}

void SampleSiteSignInTest::signInForm() {
  QFETCH(QByteArray, form);
  QFETCH(QByteArray, location);
  QFETCH(bool, remembered);
  const SiteClient client(site_->Port());
  const FetchResult result = client.Post(kLoginUrl, form);
  const QByteArray cookie = HeaderValue(result.headers, "Set-Cookie");
  // A failed sign-in gives status 200, no cookie, an error message and the form again.
  if (location.isEmpty()) {
    QCOMPARE(result.status, 200L);
    // HeaderValue returns a null array when the header is absent.
    QVERIFY(cookie.isNull());
    QVERIFY(result.Text().contains(u"帐号或密码错误"));
    QVERIFY(result.Text().contains(u"id=\"loginForm\""));
    // The account typed stays in its field.
    const QByteArray typed = FormValue(form, "email");
    QVERIFY(
        result.Text().contains(u"name=\"email\" autocomplete=\"username\" value=\"" + QString::fromUtf8(typed) + u'"'));
    return;
  }
  QCOMPARE(result.status, 302L);
  QCOMPARE(HeaderValue(result.headers, "Location"), location);
  QVERIFY2(cookie.startsWith("sid=") && cookie.contains("; Domain=.renren.com; Path=/; HttpOnly"), cookie);
  // Max-Age 2592000 is 30 × 86400 seconds; it is present only when autoLogin was sent.
  QCOMPARE(cookie.contains("; Max-Age=2592000"), remembered);
  const QByteArray session = "Cookie: " + cookie.first(cookie.indexOf(';'));
  const FetchResult home = client.Get(QStringLiteral("http://www.renren.com/"), {session});
  // The new session must open the home page as the demo account.
  QVERIFY(home.Text().contains(u"欢迎，林小夏"));
}

void SampleSiteSignInTest::sessionsEndAfterPictures() {
  const SiteClient client(site_->Port());
  const std::vector<SamplePicture>& pictures = Private().albums.front().pictures;
  const QByteArray session = SignIn(true);
  // The limit is set after signing in and is expected to apply to the session already made; the
  // album needs at least four pictures.
  site_->SignIn().EndSessionsAfterPictures(3);
  for (int i = 0; i < 3; ++i) QCOMPARE(client.Get(pictures[i].Url(), {session}).status, 200L);
  // The session is gone: pictures and pages alike send to the form.
  const FetchResult fourth = client.Get(pictures[3].Url(), {session});
  QCOMPARE(fourth.status, 302L);
  QCOMPARE(HeaderValue(fourth.headers, "Location"), SignInRedirect(pictures[3].Url()));
  // The ended session redirects pages as well as pictures.
  QCOMPARE(client.Get(QStringLiteral("http://photo.renren.com/photo/240000005/albumlist/v7"), {session}).status, 302L);

  // Signing in again goes on without a limit, until signing out.
  const QByteArray again = SignIn();
  for (size_t i = 3; i < pictures.size(); ++i) QCOMPARE(client.Get(pictures[i].Url(), {again}).status, 200L);
  QCOMPARE(client.Get(QStringLiteral("http://www.renren.com/logout"), {again}).status, 302L);
  // After logout, the same cookie redirects again.
  QCOMPARE(client.Get(pictures[0].Url(), {again}).status, 302L);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::SampleSiteSignInTest)
#include "SampleSiteSignInTest.moc"
