// The sign-in window as a user meets it, under the offscreen platform: its
// template, the resizing rules, centring over the owner, the clipboard's
// text when opened without an address, Enter in the address field, and
// closing with the main window.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>

#include "SignInDriver.h"
#include "login/CDlgWebOpen.h"
#include "login/CExplorer1.h"
#include "login/SignInContext.h"
#include "login/SignInWindow.h"
#include "samplesite/SampleContentBuilder.h"
#include "samplesite/SampleSite.h"
#include "web/HttpSession.h"

namespace lumvane {

// The site, the HTTP session and the context are shared by every slot, so the driven tests open
// one window after another on the same context.
class TestSignInWindow : public QObject {
  Q_OBJECT

 public:
  TestSignInWindow() : site_(BuildSampleSiteContent()) {}

 private:
  QString Folder() const { return folder_.path() + u'/'; }

  SampleSite site_;
  QTemporaryDir folder_;
  std::unique_ptr<HttpSession> http_;
  // The context is built from *http_, and cleanupTestCase resets it before the session.
  std::unique_ptr<SignInContext> context_;

 private Q_SLOTS:
  void initTestCase();
  void cleanupTestCase();
  void templateAndResizing_data();
  void templateAndResizing();
  void centredOverTheOwner();
  void clipboardTextWithoutAnAddress();
  void enterOpensTheTypedAddress();
  void closingTheMainWindowClosesIt();
};

void TestSignInWindow::initTestCase() {
  QVERIFY(site_.Start());
  http_ = std::make_unique<HttpSession>(QString());
  http_->SetConnectTo(site_.ConnectToMappings());
  context_ = std::make_unique<SignInContext>(*http_, Folder());
}

void TestSignInWindow::cleanupTestCase() {
  context_.reset();
  http_.reset();
}

void TestSignInWindow::templateAndResizing_data() {
  QTest::addColumn<QSize>("size");
  // An invalid QSize skips the resize, so the layout is checked at the starting size.
  QTest::newRow("as made") << QSize();
  QTest::newRow("larger") << QSize(1100, 800);
  QTest::newRow("smaller") << QSize(420, 300);
}

void TestSignInWindow::templateAndResizing() {
  QFETCH(QSize, size);
  // Built directly rather than through RunSignInWindow, so only the template and the layout are
  // exercised.
  CDlgWebOpen window(context_->Profile(), nullptr);
  QCOMPARE(window.windowTitle(), QStringLiteral("登录成功后手动关闭对话框"));
  QVERIFY(window.windowFlags() & Qt::WindowMinMaxButtonsHint);
  QWidget* field = window.Control(CDlgWebOpen::IDC_WEB_ADDRESS);
  auto* open = qobject_cast<QPushButton*>(window.Control(CDlgWebOpen::IDC_WEB_OPEN));
  QWidget* browser = window.Control(CDlgWebOpen::IDC_WEB_BROWSER);
  QVERIFY(field && open && browser);
  QVERIFY(open->isDefault());
  QCOMPARE(open->text(), QStringLiteral("打开"));
  QCOMPARE(browser, &window.Browser());
  QLabel* label = window.findChild<QLabel*>();
  QCOMPARE(label->text(), QStringLiteral("网址："));
  QCOMPARE(label->buddy(), field);
  // Each of the three controls must have a non-empty accessible name.
  for (QWidget* control : {field, static_cast<QWidget*>(open), browser}) QVERIFY(!control->accessibleName().isEmpty());

  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // 470 x 381 dialog units.
  QCOMPARE(window.size(), QSize(705, 619));
  if (size.isValid()) {
    window.resize(size);
    // QTRY_COMPARE keeps polling, because the new size may arrive only after events are processed.
    QTRY_COMPARE(window.size(), size);
  }
  const int cx = window.width();
  const int cy = window.height();
  // The browser fills the area below a 28-pixel strip. The 48x23 button sits at the right edge,
  // and the field runs from x 41 to 5 pixels left of the button. At 1100 wide, for example, the
  // field is 1100 - 48 - 5 - 41 = 1006 pixels.
  QCOMPARE(browser->geometry(), QRect(0, 28, cx, cy - 28));
  QCOMPARE(open->geometry(), QRect(cx - 48, 2, 48, 23));
  QCOMPARE(field->geometry(), QRect(41, 3, cx - 48 - 5 - 41, 20));
}

void TestSignInWindow::centredOverTheOwner() {
  QWidget owner;
  owner.setGeometry(200, 150, 1000, 800);
  owner.show();
  QVERIFY(QTest::qWaitForWindowExposed(&owner));
  QPoint centre;
  // With an empty address and a script that returns at once, the window is rejected right after it
  // shows, once its frame centre has been read.
  const int result = DriveSignInWindow(&owner, QString(), *context_, [&](CDlgWebOpen& window) {
    centre = window.frameGeometry().center();
    return true;
  });
  QCOMPARE(result, int(QDialog::Rejected));
  // The two frame centres may differ by at most 4 pixels in Manhattan distance.
  QVERIFY2((centre - owner.frameGeometry().center()).manhattanLength() <= 4,
           qPrintable(QStringLiteral("%1,%2").arg(centre.x()).arg(centre.y())));
}

void TestSignInWindow::clipboardTextWithoutAnAddress() {
  // Surrounding spaces and a trailing word check that the field takes the clipboard text exactly
  // as it is.
  const QString copied = QStringLiteral("  http://www.renren.com/suwan 剪贴板 ");
  QGuiApplication::clipboard()->setText(copied);
  const int result = DriveSignInWindow(nullptr, QString(), *context_, [&](CDlgWebOpen& window) {
    // Unchanged, and nothing opened.
    QTest::qWait(200);
    // The field and the browser URL are both checked after the wait: the text must be unchanged
    // and no page may have loaded.
    return qobject_cast<QLineEdit*>(window.Control(CDlgWebOpen::IDC_WEB_ADDRESS))->text() == copied &&
           window.Browser().url().isEmpty();
  });
  QCOMPARE(result, int(QDialog::Rejected));
}

void TestSignInWindow::enterOpensTheTypedAddress() {
  const QString profile = QStringLiteral("http://www.renren.com/suwan");
  QString firstPage, secondPage, shown;
  const int result =
      DriveSignInWindow(nullptr, QStringLiteral("http://www.renren.com"), *context_, [&](CDlgWebOpen& window) {
        if (!WaitForLoads(window, 1)) return false;
        firstPage = PageText(window);
        auto* field = qobject_cast<QLineEdit*>(window.Control(CDlgWebOpen::IDC_WEB_ADDRESS));
        shown = field->text();
        field->setFocus();
        // Selecting all first makes the typed address replace the shown one instead of being added
        // to it.
        field->selectAll();
        QTest::keyClicks(field, profile);
        QTest::keyClick(field, Qt::Key_Return);
        if (!WaitForLoads(window, 2)) return false;
        secondPage = PageText(window);
        // isVisible shows that Return in the field loaded the page without closing the dialog,
        // even though Open is the default button.
        return window.Browser().url() == QUrl(profile) && window.isVisible();
      });
  QCOMPARE(result, int(QDialog::Rejected));
  // The field follows the page, as a browser's address bar does.
  QCOMPARE(shown, QStringLiteral("http://www.renren.com/"));
  // The real host names reached the sample site.
  QVERIFY2(firstPage.contains(u"登录人人网"), qPrintable(firstPage));
  QVERIFY2(secondPage.contains(u"苏晚"), qPrintable(secondPage));
}

void TestSignInWindow::closingTheMainWindowClosesIt() {
  int second = -2;
  const int result =
      DriveSignInWindow(nullptr, QStringLiteral("http://www.renren.com/login"), *context_, [&](CDlgWebOpen&) {
        // One window at a time.
        second = RunSignInWindow(nullptr, QString(), *context_);
        // After CloseWindow, the context must report either no window or one that is hidden.
        context_->CloseWindow();
        return context_->OpenWindow() == nullptr || !context_->OpenWindow()->isVisible();
      });
  QCOMPARE(result, int(QDialog::Rejected));
  QCOMPARE(second, int(QDialog::Rejected));
  // Once the driven window has closed, the context no longer holds any window.
  QCOMPARE(context_->OpenWindow(), nullptr);
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestSignInWindow)
#include "TestSignInWindow.moc"
