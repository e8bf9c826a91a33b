// Closing the window stops and joins every job promptly, even a job that
// waits for the window at that moment: the window's thread is the one that
// joins, so a job it never answered would otherwise hang the close.

#include <QDir>
#include <QDirIterator>
#include <QSemaphore>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "app/ControlIds.h"
#include "catalogue/AlbumListJob.h"
#include "catalogue/AlbumTableRows.h"
#include "download/DownloadJob.h"
#include "settings/SiteKind.h"
#include "support/SiteSession.h"
#include "table/MyGridCtrl.h"

namespace lumvane {
namespace {

constexpr int kCloseWithinMs = 5000;
// Longer than any test runs: what a window whose user never answers waits.
constexpr std::chrono::seconds kNeverAnswered{120};

// A window whose thread is busy closing: message boxes stay unanswered and
// table calls are not served, until closing releases them.
class BusyWindowPort : public RecordingPort {
 public:
  std::atomic<bool> holdMessages{false};
  std::atomic<bool> holdTable{false};
  QSemaphore waiting;  // one release per call that began to wait

  void WithTable(const std::function<void(CMyGridCtrl&)>& action) override {
    if (holdTable) {
      waiting.release();
      WaitForClosing(kNeverAnswered);
    }
    RecordingPort::WithTable(action);
  }

 protected:
  MessageAnswer ShowMessageBox(const QString& text, const QString& caption, MessageButtons buttons) override {
    if (holdMessages) {
      waiting.release();
      if (WaitForClosing(kNeverAnswered)) return DefaultAnswer(buttons);
    }
    return RecordingPort::ShowMessageBox(text, caption, buttons);
  }
};

// The main window's model on a BusyWindowPort, beside a test session that
// brings the program's context (and the sample site, when there is one).
struct BusyWindow {
  explicit BusyWindow(TestSession& session)
      : dlg(session.app, port, session.ProgramFolder()), download{dlg, session.app.batch, session.app.Engine(), {}} {
    dlg.LoadSettings();
    ResetAlbumTable(dlg);
    dlg.StartupDone = 1;
  }

  BusyWindowPort port;
  CLumvaneDlg dlg;
  DownloadContext download;
};

// Closes the window on a thread of its own, as the window's thread would;
// true when every job was stopped and joined within `ms`. A close that
// hangs keeps using the window, so the caller must then leave it alive.
// Standard synchronisation, which ThreadSanitizer sees (Qt's happens in
// an uninstrumented library).
bool ClosesWithin(CLumvaneDlg& dlg, int ms) {
  struct Done {
    std::mutex mutex;
    std::condition_variable changed;
    bool closed = false;
  };
  auto done = std::make_shared<Done>();
  std::thread([&dlg, done] {
    dlg.StopJobs();
    std::lock_guard lock(done->mutex);
    done->closed = true;
    done->changed.notify_all();
  }).detach();
  std::unique_lock lock(done->mutex);
  return done->changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return done->closed; });
}

}  // namespace

class TestClosing : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void jobInAMessageBox();
  void jobInsideWithTable();
  void oneThreadDownloadOfManyPictures();
};

void TestClosing::jobInAMessageBox() {
  auto session = std::make_unique<TestSession>();
  auto window = std::make_unique<BusyWindow>(*session);
  window->port.holdMessages = true;
  // An address without "http://": the job tells the user so and waits.
  window->port.SetControlText(IDC_ADDRESS, QStringLiteral("12345"));
  OnGetAlbums(window->dlg);
  QVERIFY(window->port.waiting.tryAcquire(1, 10000));

  if (!ClosesWithin(window->dlg, kCloseWithinMs)) {
    (void)window.release();
    (void)session.release();
    QFAIL("the close hung on a job in a message box");
  }
  QCOMPARE(window->dlg.ListState.load(), quint8(LIST_IDLE));
  QCOMPARE(window->port.ControlText(IDC_GET_ALBUMS), QStringLiteral("获取相册"));
}

void TestClosing::jobInsideWithTable() {
  auto site = std::make_unique<SiteSession>();
  auto window = std::make_unique<BusyWindow>(*site->session);
  window->port.SetControlText(IDC_ADDRESS, QStringLiteral("http://www.renren.com/linxiaoxia"));
  OnGetAlbums(window->dlg);
  window->dlg.ListJob.Join();
  QVERIFY(window->dlg.Albums.Count() > 0);
  window->port.WithTable([](CMyGridCtrl& table) { table.SelectAllCells(); });
  const QString save = site->session->ProgramFolder() + QStringLiteral("save/");
  window->port.SetControlText(IDC_SAVE_PATH, save);
  window->port.holdTable = true;
  // The job asks the table which albums are ticked, and waits.
  OnDownload(window->download);
  QVERIFY(window->port.waiting.tryAcquire(1, 10000));

  if (!ClosesWithin(window->dlg, kCloseWithinMs)) {
    (void)window.release();
    (void)site.release();
    QFAIL("the close hung on a job inside WithTable");
  }
  // The job got no album from the table and saved nothing.
  QCOMPARE(window->dlg.DownloadState.load(), quint8(DOWNLOAD_IDLE));
  QVERIFY(!QDirIterator(save, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext());
}

void TestClosing::oneThreadDownloadOfManyPictures() {
  constexpr int kPictures = 100;
  auto site = std::make_unique<SiteSession>(
      SampleSiteOptions{.demoContent = false, .syntheticAlbums = {{QStringLiteral("相册"), kPictures, 2000}}});
  TestSession& session = *site->session;
  DownloadParams params = session.dlg.Settings.Params(SITE_RENREN);
  params.threadCount = 1;
  session.dlg.Settings.SetParams(SITE_RENREN, params);
  session.ListAlbums(QStringLiteral("http://www.renren.com/jizhun"));
  session.TickRows();
  const QString save = session.ProgramFolder() + QStringLiteral("save/");
  session.port.SetControlText(IDC_SAVE_PATH, save);
  OnDownload(session.download);
  // One picture is in; the next waits for its turn.
  QTRY_VERIFY2_WITH_TIMEOUT(session.port.ControlText(IDC_STATUS2).startsWith(u"已下载1/"),
                            qPrintable(session.port.TextHistory(IDC_STATUS2).filter(QStringLiteral("下载")).mid(0, 4).join(u" | ")),
                            20000);

  if (!ClosesWithin(session.dlg, kCloseWithinMs)) {
    (void)site.release();
    QFAIL("the close waited for the engine's remaining pictures");
  }
  QCOMPARE(session.dlg.DownloadState.load(), quint8(DOWNLOAD_IDLE));
  const QStringList saved =
      QDir(save + QStringLiteral("基准用户/相册/")).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  QVERIFY2(saved.size() < kPictures / 2, qPrintable(saved.join(u' ')));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestClosing)
#include "TestClosing.moc"
