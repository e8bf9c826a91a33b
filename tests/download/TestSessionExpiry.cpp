// The site's sign-in session ends halfway through an album: the job holds
// its requests, opens the sign-in window at the site's sign-in page, and
// after it closes goes on, every picture saved once; without a sign-in
// window the album ends at the gap, with no marker, and the job says so.

#include <QDir>
#include <QTest>

#include "DownloadJobRig.h"
#include "download/DownloadLists.h"
#include "web/UrlSource.h"

Q_DECLARE_METATYPE(std::vector<int>)

namespace lumvane {
namespace {

const QString kPrivateOwner = QStringLiteral("http://www.renren.com/suwan");
const QString kFirstAlbum = QStringLiteral("苏晚/仅好友可见/");
const QString kSecondAlbum = QStringLiteral("苏晚/私人收藏/");

// Signs in on the site's form with the demo account, as the user would in
// the sign-in window: the session cookie lands in the jar.
bool SignIn(HttpSession& http) {
  UrlSource source(http);
  UrlRequest request(QStringLiteral("http://www.renren.com/login"), {}, 10000);
  request.verb = QStringLiteral("POST");
  request.postData = "email=linxiaoxia&password=lumvane&autoLogin=true";
  return source.Get(request, kPageRequestFlags) && source.httpStatus == 200;
}

int PictureFiles(const QString& folder) { return int(QDir(folder).entryList({"*.jpg"}, QDir::Files).size()); }

}  // namespace

class TestSessionExpiry : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void signingInAgainGoesOn_data();
  void signingInAgainGoesOn();
  void withoutSignInWindowTheAlbumEndsAtTheGap_data();
  void withoutSignInWindowTheAlbumEndsAtTheGap();
};

namespace {

// One thread pauses 2 s between pictures: it gets the small album alone.
void AddRows() {
  QTest::addColumn<int>("threads");
  QTest::addColumn<std::vector<int>>("rows");
  QTest::addColumn<int>("sessionPictures");
  QTest::addColumn<QList<int>>("pictures");  // of each album
  QTest::newRow("one thread") << 1 << std::vector<int>{2} << 2 << QList<int>{0, 4};
  QTest::newRow("albums side by side") << 4 << std::vector<int>{} << 5 << QList<int>{12, 4};
}

}  // namespace

void TestSessionExpiry::signingInAgainGoesOn_data() { AddRows(); }

void TestSessionExpiry::signingInAgainGoesOn() {
  QFETCH(int, threads);
  QFETCH(std::vector<int>, rows);
  QFETCH(int, sessionPictures);
  QFETCH(QList<int>, pictures);
  DownloadJobRig rig;
  TestSession& session = rig.Session();
  QVERIFY(SignIn(session.app.Http()));
  rig.List(kPrivateOwner, rows);
  session.port.OnLogin([&](const QString&) { SignIn(session.app.Http()); });
  rig.Site().SignIn().EndSessionsAfterPictures(sessionPictures);
  rig.SetParams(threads);
  rig.Download();

  const DownloadJobState& state = session.download.state;
  const int all = pictures[0] + pictures[1];
  QCOMPARE(state.failed, 0);
  QCOMPARE(state.saved, all);
  QTRY_COMPARE(rig.Site().PicturesServed(), all);  // each picture sent once (counted after it went out)
  QCOMPARE(PictureFiles(rig.SaveFolder() + kFirstAlbum), pictures[0]);
  QCOMPARE(PictureFiles(rig.SaveFolder() + kSecondAlbum), pictures[1]);
  const QStringList logins = session.port.Logins();
  QCOMPARE(logins.size(), 1);
  QVERIFY2(logins.front().startsWith(u"http://www.renren.com/login?origURL="), qPrintable(logins.front()));
  QVERIFY(state.signInPage.isEmpty());
  QVERIFY(!ReadDownloadMarker(rig.SaveFolder() + kSecondAlbum).isEmpty());
}

void TestSessionExpiry::withoutSignInWindowTheAlbumEndsAtTheGap_data() { AddRows(); }

void TestSessionExpiry::withoutSignInWindowTheAlbumEndsAtTheGap() {
  QFETCH(int, threads);
  QFETCH(std::vector<int>, rows);
  QFETCH(int, sessionPictures);
  DownloadJobRig rig;
  TestSession& session = rig.Session();
  QVERIFY(SignIn(session.app.Http()));
  rig.List(kPrivateOwner, rows);
  session.port.SetSignInWindow(false);
  rig.Site().SignIn().EndSessionsAfterPictures(sessionPictures);
  rig.SetParams(threads);
  rig.Download();

  const DownloadJobState& state = session.download.state;
  QVERIFY2(state.signInPage.startsWith(u"http://www.renren.com/login?origURL="), qPrintable(state.signInPage));
  QCOMPARE(state.saved, sessionPictures);
  const QString gapped = rows.empty() ? kFirstAlbum : kSecondAlbum;
  QCOMPARE(PictureFiles(rig.SaveFolder() + gapped), sessionPictures);
  QCOMPARE(PictureFiles(rig.SaveFolder() + kSecondAlbum), rows.empty() ? 0 : sessionPictures);
  QCOMPARE(ReadDownloadMarker(rig.SaveFolder() + gapped), QString());
  QVERIFY(session.port.Logins().isEmpty());
  // Only the pictures in hand when the session ended met the sign-in page;
  // none after the gap was asked for.
  QVERIFY(state.failed >= 1 && state.failed <= 2 * threads);
  for (const PictureFailure& failure : state.failures) QVERIFY(failure.signIn);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestSessionExpiry)
#include "TestSessionExpiry.moc"
