// The download-parameter dialog: what OK takes and what it refuses, driven
// by typing and clicking as a person does.

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "AccessibleNames.h"
#include "ModalAnswerer.h"
#include "dialog/DlgDownSet.h"

namespace lumvane {

using tests::ModalAnswerer;

class TestDownSet : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void okChecksTheParameters_data();
  void okChecksTheParameters();
  void enterAcceptsAndEscapeCancels();
  void showsTheRecordAndNamesEveryControl();
};

namespace {

// The reject rows expect the dialog's Params() to still equal these values, and the display test
// expects them as the edit texts.
const DownloadParams kStored{.minSizeK = 1, .maxSizeK = 2048, .threadCount = 4, .timeoutSec = 25};

// Types as a person would: the double-click focuses the edit, Ctrl+A and Delete empty it, and then
// the text is typed.
void Type(CDlgDownSet& dialog, int id, const QString& text) {
  auto* edit = static_cast<QLineEdit*>(dialog.Control(id));
  QTest::mouseDClick(edit, Qt::LeftButton);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, text);
}

// Compares only the four fields the dialog edits.
bool Equal(const DownloadParams& a, const DownloadParams& b) {
  return a.threadCount == b.threadCount && a.timeoutSec == b.timeoutSec && a.minSizeK == b.minSizeK &&
         a.maxSizeK == b.maxSizeK;
}

}  // namespace

// The stored* columns are read only in accepted rows. The accepted rows span threads from 1 to 15,
// time-outs down to 10 and sizes from 0 to 65535, and text that is not a number reads as 0. The
// refused rows include values past 16 bits that would wrap into range: 65537 threads taken modulo
// 65536 is 1, and a 65546 time-out is 10. Both must still be refused.
void TestDownSet::okChecksTheParameters_data() {
  QTest::addColumn<QString>("threads");
  QTest::addColumn<QString>("timeout");
  QTest::addColumn<QString>("minSize");
  QTest::addColumn<QString>("maxSize");
  QTest::addColumn<bool>("accepted");
  QTest::addColumn<int>("storedThreads");
  QTest::addColumn<int>("storedTimeout");
  QTest::addColumn<int>("storedMin");
  QTest::addColumn<int>("storedMax");

  QTest::newRow("ordinary") << "8"
                            << "60"
                            << "10"
                            << "5000" << true << 8 << 60 << 10 << 5000;
  QTest::newRow("the limits") << "15"
                              << "10"
                              << "0"
                              << "65535" << true << 15 << 10 << 0 << 65535;
  QTest::newRow("lowest thread count") << "1"
                                       << "10"
                                       << "0"
                                       << "0" << true << 1 << 10 << 0 << 0;
  QTest::newRow("no number reads as 0") << "3"
                                        << "30"
                                        << "abc"
                                        << "" << true << 3 << 30 << 0 << 0;
  QTest::newRow("0 threads") << "0"
                             << "30"
                             << "0"
                             << "0" << false << 0 << 0 << 0 << 0;
  QTest::newRow("16 threads") << "16"
                              << "30"
                              << "0"
                              << "0" << false << 0 << 0 << 0 << 0;
  QTest::newRow("time-out 9") << "5"
                              << "9"
                              << "0"
                              << "0" << false << 0 << 0 << 0 << 0;
  QTest::newRow("65537 threads are not 1") << "65537"
                                           << "30"
                                           << "0"
                                           << "0" << false << 0 << 0 << 0 << 0;
  QTest::newRow("negative size") << "5"
                                 << "30"
                                 << "-1"
                                 << "0" << false << 0 << 0 << 0 << 0;
  QTest::newRow("size beyond 16 bits") << "5"
                                       << "30"
                                       << "0"
                                       << "65536" << false << 0 << 0 << 0 << 0;
  QTest::newRow("time-out beyond 16 bits") << "5"
                                           << "65546"
                                           << "0"
                                           << "0" << false << 0 << 0 << 0 << 0;
  QTest::newRow("huge number") << "5"
                               << "30"
                               << "99999999999"
                               << "0" << false << 0 << 0 << 0 << 0;
}

// A refused OK must show one message, "参数错误", and leave the dialog open with Params() unchanged
// from kStored. An accepted OK must show no message and store exactly the expected numbers.
void TestDownSet::okChecksTheParameters() {
  QFETCH(QString, threads);
  QFETCH(QString, timeout);
  QFETCH(QString, minSize);
  QFETCH(QString, maxSize);
  QFETCH(bool, accepted);
  CDlgDownSet dialog(kStored, nullptr);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  Type(dialog, CDlgDownSet::IDC_THREAD_COUNT, threads);
  Type(dialog, CDlgDownSet::IDC_TIMEOUT, timeout);
  Type(dialog, CDlgDownSet::IDC_MIN_SIZE, minSize);
  Type(dialog, CDlgDownSet::IDC_MAX_SIZE, maxSize);

  // Constructed before the click, so it is in place to record any message box that OK opens.
  ModalAnswerer answerer;
  QTest::mouseClick(dialog.Control(CDlgDownSet::IDC_OK), Qt::LeftButton);

  if (accepted) {
    QFETCH(int, storedThreads);
    QFETCH(int, storedTimeout);
    QFETCH(int, storedMin);
    QFETCH(int, storedMax);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(answerer.Messages().isEmpty());
    const DownloadParams params = dialog.Params();
    QCOMPARE(int(params.threadCount), storedThreads);
    QCOMPARE(int(params.timeoutSec), storedTimeout);
    QCOMPARE(int(params.minSizeK), storedMin);
    QCOMPARE(int(params.maxSizeK), storedMax);
  } else {
    QCOMPARE(answerer.Messages(), QStringList{"参数错误"});
    QVERIFY(dialog.isVisible());
    QVERIFY(Equal(dialog.Params(), kStored));
  }
}

// Return in the thread field accepts and stores the typed 12. Escape rejects and hides the dialog,
// and the same typed 12 is not stored.
void TestDownSet::enterAcceptsAndEscapeCancels() {
  CDlgDownSet accepting(kStored, nullptr);
  accepting.show();
  QVERIFY(QTest::qWaitForWindowExposed(&accepting));
  Type(accepting, CDlgDownSet::IDC_THREAD_COUNT, QStringLiteral("12"));
  QTest::keyClick(accepting.Control(CDlgDownSet::IDC_THREAD_COUNT), Qt::Key_Return);
  QCOMPARE(accepting.result(), int(QDialog::Accepted));
  QCOMPARE(int(accepting.Params().threadCount), 12);

  CDlgDownSet cancelling(kStored, nullptr);
  cancelling.show();
  QVERIFY(QTest::qWaitForWindowExposed(&cancelling));
  Type(cancelling, CDlgDownSet::IDC_THREAD_COUNT, QStringLiteral("12"));
  QTest::keyClick(cancelling.Control(CDlgDownSet::IDC_THREAD_COUNT), Qt::Key_Escape);
  QCOMPARE(cancelling.result(), int(QDialog::Rejected));
  QVERIFY(!cancelling.isVisible());
  QVERIFY(Equal(cancelling.Params(), kStored));
}

// The edits show kStored's numbers as text. The OK label has a space between its two characters,
// and every control must carry an accessible name.
void TestDownSet::showsTheRecordAndNamesEveryControl() {
  CDlgDownSet dialog(kStored, nullptr);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("设置"));
  const std::pair<int, QString> shown[] = {{CDlgDownSet::IDC_THREAD_COUNT, "4"},
                                           {CDlgDownSet::IDC_TIMEOUT, "25"},
                                           {CDlgDownSet::IDC_MIN_SIZE, "1"},
                                           {CDlgDownSet::IDC_MAX_SIZE, "2048"}};
  for (const auto& [id, text] : shown) QCOMPARE(static_cast<QLineEdit*>(dialog.Control(id))->text(), text);
  QCOMPARE(static_cast<QPushButton*>(dialog.Control(CDlgDownSet::IDC_OK))->text(), QStringLiteral("确 定"));
  QCOMPARE(tests::ControlsWithoutName(&dialog), QStringList());
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestDownSet)
#include "TestDownSet.moc"
