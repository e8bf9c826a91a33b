// The about box: its texts, and Enter or the button closing it.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AccessibleNames.h"
#include "app/LumvaneDlg.h"
#include "dialog/AboutDlg.h"

namespace lumvane {

class TestAbout : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void showsVersionAndProduct();
  void closes_data();
  void closes();
};

// Besides the texts, it requires a window icon and every control to carry an accessible name,
// since ControlsWithoutName must return an empty list.
void TestAbout::showsVersionAndProduct() {
  CAboutDlg dialog(nullptr);
  QCOMPARE(dialog.windowTitle(), QStringLiteral("关于"));
  QCOMPARE(static_cast<QLabel*>(dialog.Control(CAboutDlg::IDC_VERSION_LINE))->text(),
           QStringLiteral("版本号：14.12.29.01"));
  QVERIFY(!static_cast<QLabel*>(dialog.Control(CAboutDlg::IDC_ABOUT_LINE))->text().isEmpty());
  // findChild returns the first QGroupBox it finds; its title must equal the product name.
  QCOMPARE(dialog.findChild<QGroupBox*>()->title(), CLumvaneDlg::ProductName());
  QCOMPARE(static_cast<QPushButton*>(dialog.Control(CAboutDlg::IDC_OK))->text(), QStringLiteral("确定"));
  QVERIFY(!dialog.windowIcon().isNull());
  QCOMPARE(tests::ControlsWithoutName(&dialog), QStringList());
}

// Each row picks one way to close the box: Return pressed on the dialog, or a click on OK.
void TestAbout::closes_data() {
  QTest::addColumn<bool>("byKey");
  QTest::newRow("Enter") << true;
  QTest::newRow("确定") << false;
}

void TestAbout::closes() {
  QFETCH(bool, byKey);
  CAboutDlg dialog(nullptr);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  if (byKey) {
    QTest::keyClick(&dialog, Qt::Key_Return);
  } else {
    QTest::mouseClick(dialog.Control(CAboutDlg::IDC_OK), Qt::LeftButton);
  }
  // Either way the result must be Accepted and the box must be hidden.
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QVERIFY(!dialog.isVisible());
}

}  // namespace lumvane

QTEST_MAIN(lumvane::TestAbout)
#include "TestAbout.moc"
