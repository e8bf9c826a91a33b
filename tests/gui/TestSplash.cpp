// The splash window: shaped and placed by its picture, Escape reported to
// its owner, and hidden by its owner, its time-out or (with the style that
// asks for it) a click.

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "splash/BitmapToRegion.h"
#include "splash/SplashPicture.h"
#include "splash/SplashScreenEx.h"

namespace lumvane {

// Each test makes its own splash. kMainWindowStyle fades in, fades out and centres; only the rows
// that add CSS_HIDEONCLICK may hide on a click or a key.
class TestSplash : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void shapedAndCentredByItsPicture();
  void nullPictureLeavesItUnshaped();
  void escapeIsReported();
  void hiddenBy_data();
  void hiddenBy();
};

namespace {

constexpr unsigned kMainWindowStyle = CSS_FADEIN | CSS_FADEOUT | CSS_CENTERSCREEN;

}  // namespace

void TestSplash::shapedAndCentredByItsPicture() {
  CSplashScreenEx splash(nullptr, SplashText(), 0, kMainWindowStyle);
  QVERIFY(splash.SetBitmap(SplashPicture(), kSplashTransparent));
  // 300x167 is the size of SplashPicture, so the window takes its size and text area from the
  // picture.
  QCOMPARE(splash.size(), QSize(300, 167));
  QCOMPARE(splash.TextRect(), QRect(0, 0, 300, 167));
  QCOMPARE(splash.mask(), BitmapToRegion(SplashPicture(), kSplashTransparent, 0));
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centring uses integer halves: on a 1920x1080 screen at the origin, the top-left is
  // ((1920-300)/2, (1080-167)/2) = (810, 456).
  QCOMPARE(splash.pos(), QPoint(screen.x() + (screen.width() - 300) / 2, screen.y() + (screen.height() - 167) / 2));
}

void TestSplash::nullPictureLeavesItUnshaped() {
  CSplashScreenEx splash(nullptr, SplashText(), 0, kMainWindowStyle);
  const QSize before = splash.size();
  // A path that loads nothing makes SetBitmap return false and leaves the size unchanged with no
  // mask set.
  QVERIFY(!splash.SetBitmap(QStringLiteral(":/no/such/picture.png"), kSplashTransparent));
  QCOMPARE(splash.size(), before);
  QVERIFY(splash.mask().isEmpty());
}

void TestSplash::escapeIsReported() {
  CSplashScreenEx splash(nullptr, SplashText(), 0, kMainWindowStyle);
  splash.SetBitmap(SplashPicture(), kSplashTransparent);
  QSignalSpy escape(&splash, &CSplashScreenEx::escapePressed);
  splash.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  QVERIFY(!splash.TimerActive());  // time-out 0: it stays until its owner hides it
  // Space is sent first to show that a key other than Escape neither signals nor hides without the
  // click style.
  QTest::keyClick(&splash, Qt::Key_Space);
  QCOMPARE(escape.count(), 0);
  QVERIFY(splash.isVisible());  // only the click style hides on keys
  QTest::keyClick(&splash, Qt::Key_Escape);
  QCOMPARE(escape.count(), 1);
}

void TestSplash::hiddenBy_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("timeoutMs");
  QTest::addColumn<unsigned>("style");
  QTest::newRow("its owner") << "Hide" << 0 << kMainWindowStyle;
  // The "how" column picks the action. "wait" does nothing, so only the 50 ms time-out can hide
  // it; the click lands at (150,100), inside the shaped body.
  QTest::newRow("its time-out") << "wait" << 50 << kMainWindowStyle;
  QTest::newRow("a click") << "click" << 0 << (kMainWindowStyle | CSS_HIDEONCLICK);
  QTest::newRow("a key") << "key" << 0 << (kMainWindowStyle | CSS_HIDEONCLICK);
}

void TestSplash::hiddenBy() {
  QFETCH(QString, how);
  QFETCH(int, timeoutMs);
  QFETCH(unsigned, style);
  CSplashScreenEx splash(nullptr, SplashText(), timeoutMs, style);
  splash.SetBitmap(SplashPicture(), kSplashTransparent);
  QSignalSpy hidden(&splash, &CSplashScreenEx::hidden);
  splash.Show();
  QVERIFY(QTest::qWaitForWindowExposed(&splash));
  // The timer runs only when the time-out is positive.
  QCOMPARE(splash.TimerActive(), timeoutMs > 0);
  if (how == u"Hide") splash.Hide();
  if (how == u"click") QTest::mouseClick(&splash, Qt::LeftButton, {}, QPoint(150, 100));
  if (how == u"key") QTest::keyClick(&splash, Qt::Key_Space);
  QTRY_VERIFY_WITH_TIMEOUT(!splash.isVisible(), 5000);
  // However the splash was hidden, hidden is emitted exactly once and the timer is stopped.
  QCOMPARE(hidden.count(), 1);
  QVERIFY(!splash.TimerActive());
  splash.Hide();  // hiding again changes nothing
  QCOMPARE(hidden.count(), 1);
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestSplash)
#include "TestSplash.moc"
