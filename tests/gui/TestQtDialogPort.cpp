// The window's port: jobs never wait for a busy UI thread to set or read a
// control, the widgets follow in the order of the changes, and the calls
// that do wait for the window give way the moment it begins to close.

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <future>
#include <thread>

#include "ModalAnswerer.h"
#include "app/ControlIds.h"
#include "port/QtDialogPort.h"
#include "widgets/ComboBox2.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// A window of four controls bound to a port.
struct PortWindow {
  PortWindow() {
    status = new QLabel(&window);
    status->setTextFormat(Qt::PlainText);
    check = new QCheckBox(QStringLiteral("全选"), &window);
    list = new QComboBox(&window);
    address = new CComboBox2(&window);
    port.BindControl(IDC_STATUS1, status);
    port.BindControl(IDC_SELECT_ALL, check);
    port.BindControl(IDC_SOURCE, list);
    port.BindControl(IDC_ADDRESS, address);
    port.SetOwnerWindow(&window);
  }
  QWidget window;
  QLabel* status;
  QCheckBox* check;
  QComboBox* list;
  CComboBox2* address;
  QtDialogPort port;
};

// Runs `work` on a thread of its own while the UI thread does not look at
// its events; true when it ended within `ms`.
bool RunsWithoutTheUiThread(const std::function<void()>& work, int ms = 5000) {
  std::packaged_task<void()> task(work);
  std::future<void> done = task.get_future();
  std::thread thread(std::move(task));
  const bool ended = done.wait_for(std::chrono::milliseconds(ms)) == std::future_status::ready;
  thread.detach();
  return ended;
}

QByteArray PictureBytes(QColor color) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(color);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

class TestQtDialogPort : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void jobsSetAndReadControlsWithoutWaiting() {
    PortWindow w;
    QVERIFY(RunsWithoutTheUiThread([&] {
      w.port.SetControlText(IDC_STATUS1, QStringLiteral("已下载1/3......"));
      w.port.SetListItems(IDC_SOURCE, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
      w.port.SetCurrentIndex(IDC_SOURCE, 2);
      w.port.SetChecked(IDC_SELECT_ALL, true);
      w.port.EnableControl(IDC_ADDRESS, false);
    }));
    // The copy answers at once; the widgets follow when the UI thread runs.
    QCOMPARE(w.port.ControlText(IDC_STATUS1), QStringLiteral("已下载1/3......"));
    QCOMPARE(w.port.CurrentIndex(IDC_SOURCE), 2);
    QCOMPARE(w.status->text(), QString());
    QTRY_COMPARE(w.status->text(), QStringLiteral("已下载1/3......"));
    QCOMPARE(w.list->count(), 3);
    QCOMPARE(w.list->currentIndex(), 2);
    QVERIFY(w.check->isChecked());
    QVERIFY(!w.address->isEnabled());
  }

  void theUsersChangesReachTheCopy() {
    PortWindow w;
    w.port.SetListItems(IDC_SOURCE, {QStringLiteral("a"), QStringLiteral("b")});
    w.port.SetCurrentIndex(IDC_SOURCE, 0);
    w.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QTest::mouseClick(w.check, Qt::LeftButton);
    QTest::keyClicks(w.address->lineEdit(), QStringLiteral("http://x"));
    w.list->setFocus();
    QTest::keyClick(w.list, Qt::Key_Down);
    QVERIFY(w.port.IsChecked(IDC_SELECT_ALL));
    QCOMPARE(w.port.ControlText(IDC_ADDRESS), QStringLiteral("http://x"));
    QCOMPARE(w.port.CurrentIndex(IDC_SOURCE), 1);
  }

  void laterChangesWinOverEarlierOnes() {
    PortWindow w;
    QVERIFY(RunsWithoutTheUiThread([&] {
      for (int i = 0; i <= 500; ++i) w.port.SetControlText(IDC_STATUS1, QString::number(i));
      w.port.SetListItems(IDC_SOURCE, {QStringLiteral("a"), QStringLiteral("b")});
      w.port.SetCurrentIndex(IDC_SOURCE, 1);
      w.port.SetListItems(IDC_SOURCE, {QStringLiteral("c")});
    }));
    // A job's change and the UI thread's own, in that order.
    w.port.SetControlText(IDC_ADDRESS, QStringLiteral("typed"));
    QCOMPARE(w.address->currentText(), QStringLiteral("typed"));
    QTRY_COMPARE(w.status->text(), QStringLiteral("500"));
    QCOMPARE(w.list->count(), 1);
    QCOMPARE(w.list->currentIndex(), -1);
    QCOMPARE(w.port.CurrentIndex(IDC_SOURCE), -1);
  }

  void waitingCallsRunOnTheUiThread() {
    PortWindow w;
    ModalAnswerer answerer;
    std::atomic<bool> onUiThread{false};
    MessageAnswer answer = MessageAnswer::No;
    std::thread job([&] {
      answer =
          w.port.MessageBox(QStringLiteral("加密相册,是否输入密码"), QStringLiteral("提示"), MessageButtons::YesNo);
      w.port.WithTable([&](CMyGridCtrl&) { onUiThread = QThread::currentThread() == qApp->thread(); });
    });
    QTRY_VERIFY(onUiThread);
    job.join();
    QCOMPARE(answer, MessageAnswer::Yes);
    QCOMPARE(answerer.Messages(), QStringList{QStringLiteral("加密相册,是否输入密码")});
  }

  void closingReleasesEveryWaitingCall() {
    PortWindow w;
    std::atomic<int> released{0};
    std::atomic<bool> tableTouched{false};
    MessageAnswer answer = MessageAnswer::Yes;
    // The UI thread is busy here: none of the three calls can run.
    std::thread box([&] {
      answer = w.port.MessageBox(QStringLiteral("?"), QString(), MessageButtons::YesNo);
      ++released;
    });
    std::thread table([&] {
      w.port.WithTable([&](CMyGridCtrl&) { tableTouched = true; });
      ++released;
    });
    int logins = 0;
    w.port.SetLoginHandler([&](const QString&) { ++logins; });
    std::thread login([&] {
      w.port.OpenLogin(QStringLiteral("http://www.renren.com"));
      ++released;
    });
    QTest::qSleep(100);
    QCOMPARE(released.load(), 0);
    w.port.BeginClosing();
    for (std::thread* t : {&box, &table, &login}) t->join();
    QCOMPARE(released.load(), 3);
    QCOMPARE(answer, MessageAnswer::No);
    // What was posted before closing never runs now.
    QCoreApplication::processEvents();
    QVERIFY(!tableTouched);
    QCOMPARE(logins, 0);
    // And later calls return at once.
    QCOMPARE(w.port.MessageBox(QStringLiteral("?"), QString(), MessageButtons::Ok), MessageAnswer::Ok);
  }

  void closingFromInsideAnOpenMessageBoxEndsTheJob() {
    PortWindow w;
    MessageAnswer answer = MessageAnswer::Yes;
    std::promise<void> returned;
    std::thread job([&] {
      answer = w.port.MessageBox(QStringLiteral("?"), QString(), MessageButtons::YesNo);
      returned.set_value();
    });
    // The window closes from inside the box's own loop (a posted end of
    // the program does), and joins its jobs there, before that loop ends.
    QTimer closer;
    bool jobEnded = false;
    bool sawBox = false;
    connect(&closer, &QTimer::timeout, [&] {
      if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) == nullptr) return;
      sawBox = true;
      closer.stop();
      w.port.BeginClosing();
      jobEnded = returned.get_future().wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    });
    closer.start(10);
    QTRY_VERIFY(sawBox);
    QVERIFY(jobEnded);
    job.join();
    QCOMPARE(answer, MessageAnswer::No);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void thumbnailsGetTheIndicesHandedOut() {
    PortWindow w;
    std::vector<int> indices;
    std::thread job([&] {
      indices.push_back(w.port.AddThumbnail(PictureBytes(Qt::red)));
      indices.push_back(w.port.AddThumbnail("no picture"));
      indices.push_back(w.port.AddThumbnail(PictureBytes(Qt::blue)));
    });
    job.join();
    QCOMPARE(indices, (std::vector<int>{0, -1, 1}));
    QTRY_COMPARE(w.port.Pictures().Count(), 2);
    const QImage second = w.port.Pictures().Pixmap(1)->toImage();
    QCOMPARE(second.size(), QSize(113, 120));
    QCOMPARE(QColor(second.pixel(50, 50)), QColor(Qt::blue));
    w.port.ClearThumbnails();
    QCOMPARE(w.port.Pictures().Count(), 0);
    QCOMPARE(w.port.AddThumbnail(PictureBytes(Qt::green)), 0);
  }
};

QTEST_MAIN(TestQtDialogPort)
#include "TestQtDialogPort.moc"
