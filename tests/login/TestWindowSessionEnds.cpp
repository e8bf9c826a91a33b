// The site forgets the session halfway through a download started in the
// window: the job opens the real sign-in window at the site's sign-in page,
// a user signs in there and closes it, and the download goes on to the end
// with every picture fetched once.

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMutex>
#include <QScopeGuard>
#include <QSet>
#include <QTest>

#include "SignInDriver.h"
#include "WindowRig.h"
#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "context/AppContext.h"
#include "download/DownloadContext.h"
#include "download/DownloadLists.h"
#include "login/CDlgWebOpen.h"
#include "login/CExplorer1.h"
#include "login/SignInContext.h"
#include "login/SignInWindow.h"
#include "port/QtDialogPort.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"
#include "table/MyGridCtrl.h"
#include "web/HttpSession.h"
#include "web/UrlSource.h"
#include "web/UserAgent.h"
#include "widgets/ComboBox2.h"
#include "window/LumvaneApp.h"
#include "window/LumvaneWindow.h"

namespace lumvane {
namespace {

const QString kPrivateOwner = QStringLiteral("http://www.renren.com/suwan");
const QString kSubmitScript = QStringLiteral(
    "document.getElementById('email').value = 'linxiaoxia';"
    "document.getElementById('password').value = 'lumvane';"
    "document.getElementById('loginForm').submit();");

// The session as an earlier sign-in left it in the jar.
bool SeedSession(HttpSession& http) {
  UrlSource source(http);
  UrlRequest request(QStringLiteral("http://www.renren.com/login"), {}, 10000);
  request.verb = QStringLiteral("POST");
  request.postData = "email=linxiaoxia&password=lumvane&autoLogin=true";
  return source.Get(request, kPageRequestFlags) && source.httpStatus == 200;
}

QByteArray SessionCookie(const HttpSession& http) {
  for (const QByteArray& line : http.ExportCookies()) {
    const QList<QByteArray> fields = line.split('\t');
    if (fields.size() == 7 && fields[5] == "sid") return fields[6];
  }
  return {};
}

int PictureFiles(const QString& folder) { return int(QDir(folder).entryList({"*.jpg"}, QDir::Files).size()); }

QByteArray WithoutPort(const QByteArray& host) {
  const qsizetype colon = host.indexOf(':');
  return colon < 0 ? host : host.left(colon);
}

}  // namespace

class TestWindowSessionEnds : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void signingInAgainFinishesTheAlbums();
};

void TestWindowSessionEnds::signingInAgainFinishesTheAlbums() {
  const SampleSiteContent content = BuildSampleSiteContent();
  const SampleUser& owner = *content.FindUser(kPrivateUserId);
  QSet<QByteArray> pictures;
  for (const SampleAlbum& album : owner.albums) {
    for (const SamplePicture& picture : album.pictures) pictures.insert(picture.host + picture.Path());
  }
  SampleSite site(content);
  // The job's picture requests, and those of the browser, which follows the
  // sign-in page back to the address that met it.
  QMutex logMutex;
  QSet<QByteArray> askedByJob;
  int browserPictures = 0;
  site.ObserveRequests([&](const HttpRequest& request) {
    const QByteArray picture = WithoutPort(request.host) + request.Path();
    if (!pictures.contains(picture)) return;
    QMutexLocker lock(&logMutex);
    if (request.Header("User-Agent") == kUserAgent) {
      askedByJob.insert(picture);
    } else {
      ++browserPictures;
    }
  });
  QVERIFY(site.Start());
  AppOptions options;
  options.connectTo = site.ConnectToMappings();
  tests::WindowRig rig(options);
  HttpSession& http = rig.App().Context().Http();
  SignInContext signIn(http, rig.Folder());
  // The window's closing reaches the sign-in window: close it while the
  // browser still exists, as the program does, and forget the browser.
  const auto closeFirst = qScopeGuard([&] {
    rig.Window().close();
    rig.App().SetSignInWindow({}, {});
  });

  QStringList opened;
  bool signedIn = false;
  int windowResult = 0;
  rig.App().SetSignInWindow(
      [&](QWidget* parent, const QString& address) {
        opened.append(address);
        const QByteArray lapsed = SessionCookie(http);
        windowResult = DriveSignInWindow(parent, address, signIn, [&](CDlgWebOpen& window) {
          if (!WaitForLoads(window, 1) || !RunScript(window, kSubmitScript) || !WaitForLoads(window, 2)) return false;
          // The new session reaches the jar through the cookie bridge.
          signedIn = QTest::qWaitFor(
              [&] {
                const QByteArray now = SessionCookie(http);
                return !now.isEmpty() && now != lapsed;
              },
              kPageWaitMs);
          return signedIn;
        });
      },
      [&] { signIn.CloseWindow(); });
  QVERIFY(rig.Start());
  QVERIFY(SeedSession(http));

  const QString saved = rig.Folder() + u"saved/";
  rig.Port().SetControlText(IDC_SAVE_PATH, saved);
  // Pasted, so the window recognises the site as it does for a user.
  QGuiApplication::clipboard()->setText(kPrivateOwner);
  auto* address = qobject_cast<CComboBox2*>(rig.Control(IDC_ADDRESS));
  address->lineEdit()->setFocus();
  address->lineEdit()->selectAll();
  QTest::keyClick(address->lineEdit(), Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(rig.Port().ControlText(IDC_ADDRESS), kPrivateOwner);
  rig.Click(IDC_GET_ALBUMS);
  QVERIFY(rig.WaitIdle());
  int rows = 0;
  rig.Port().WithTable([&](CMyGridCtrl& table) { rows = table.GetRowCount() - 1; });
  QCOMPARE(rows, int(owner.albums.size()));

  site.SignIn().EndSessionsAfterPictures(5);
  rig.Click(IDC_SELECT_ALL);
  QTRY_VERIFY(rig.Control(IDC_DOWNLOAD)->isEnabled());
  rig.Click(IDC_DOWNLOAD);
  QVERIFY(QTest::qWaitFor([&] { return rig.Dlg().DownloadState != DOWNLOAD_IDLE || !opened.isEmpty(); }, 10000));
  QVERIFY(rig.WaitIdle(120000));

  QCOMPARE(opened.size(), 1);
  QVERIFY2(opened.front().startsWith(u"http://www.renren.com/login?origURL="), qPrintable(opened.front()));
  QCOMPARE(windowResult, int(QDialog::Rejected));
  QVERIFY(signedIn);
  const DownloadJobState& state = rig.App().Download().state;
  QCOMPARE(state.failed, 0);
  QCOMPARE(state.saved, int(pictures.size()));
  QVERIFY(state.signInPage.isEmpty());
  // The job asked for every picture; each is saved once under its name.
  QTRY_VERIFY(site.PicturesServed() >= int(pictures.size()));  // counted after it went out
  {
    QMutexLocker lock(&logMutex);
    QCOMPARE(askedByJob, pictures);
    QVERIFY(site.PicturesServed() <= int(pictures.size()) + browserPictures);
  }
  for (const SampleAlbum& album : owner.albums) {
    const QString folder = saved + owner.name + u'/' + album.name + u'/';
    QCOMPARE(PictureFiles(folder), int(album.pictures.size()));
    QVERIFY(!ReadDownloadMarker(folder).isEmpty());
  }
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestWindowSessionEnds)
#include "TestWindowSessionEnds.moc"
