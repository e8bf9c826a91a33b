// The album-list job, the download job and a thumbnail conversion keep each
// other out in their handlers, not only through disabled buttons.

#include <QTest>
#include <atomic>
#include <barrier>
#include <thread>

#include "app/ControlIds.h"
#include "catalogue/AlbumListJob.h"
#include "download/DownloadJob.h"
#include "support/TestSession.h"

namespace lumvane {

class TestJobExclusion : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void handlerRefusesWhileAnotherJobRuns_data();
  void handlerRefusesWhileAnotherJobRuns();
  void racingStartsNeverBothSucceed();
};

enum class Busy { List, Download, View };
enum class Press { GetAlbums, Download };

void TestJobExclusion::handlerRefusesWhileAnotherJobRuns_data() {
  QTest::addColumn<Busy>("busy");
  QTest::addColumn<Press>("press");
  QTest::newRow("get albums while downloading") << Busy::Download << Press::GetAlbums;
  QTest::newRow("get albums while converting") << Busy::View << Press::GetAlbums;
  QTest::newRow("download while listing") << Busy::List << Press::Download;
  QTest::newRow("download while converting") << Busy::View << Press::Download;
}

void TestJobExclusion::handlerRefusesWhileAnotherJobRuns() {
  QFETCH(Busy, busy);
  QFETCH(Press, press);
  TestSession session;
  CLumvaneDlg& dlg = session.dlg;
  session.port.SetControlText(IDC_ADDRESS, QStringLiteral("http://www.renren.com/1"));
  session.port.SetControlText(IDC_SAVE_PATH, session.ProgramFolder());
  ST_PERLISTRECORD album;
  album.strName = QStringLiteral("旅行");
  album.strUrl = QStringLiteral("http://photo.renren.com/photo/1/album-1/");
  AddAlbum(dlg, album);
  // The other job, as far as the window can tell, is running.
  std::atomic<quint8>& running = busy == Busy::List       ? dlg.ListState
                                 : busy == Busy::Download ? dlg.DownloadState
                                                          : dlg.ViewState;
  running = 1;

  if (press == Press::GetAlbums) {
    OnGetAlbums(dlg);
  } else {
    OnDownload(session.download);
  }
  dlg.ListJob.Join();
  dlg.DownloadJob.Join();

  // Nothing started: no state taken, the album list and the window as they
  // were, the other job not asked to stop.
  QCOMPARE(press == Press::GetAlbums ? dlg.ListState.load() : dlg.DownloadState.load(), quint8(0));
  QCOMPARE(running.load(), quint8(1));
  QCOMPARE(dlg.Albums.Count(), 1);
  QCOMPARE(session.port.TextHistory(IDC_STATUS1), QStringList());
  QCOMPARE(session.port.MessageTexts(), QStringList());
  running = 0;
}

// The window's two handlers can run on different threads in a test or a
// front end; taking a job's state must still exclude the other job.
void TestJobExclusion::racingStartsNeverBothSucceed() {
  TestSession session;
  CLumvaneDlg& dlg = session.dlg;
  constexpr int kRounds = 2000;
  std::barrier meet(2);
  std::atomic<bool> listStarted{false};
  int both = 0;
  int started = 0;
  std::thread lister([&] {
    for (int i = 0; i < kRounds; ++i) {
      meet.arrive_and_wait();
      listStarted = dlg.BeginListJob();
      meet.arrive_and_wait();
      meet.arrive_and_wait();
    }
  });
  for (int i = 0; i < kRounds; ++i) {
    meet.arrive_and_wait();
    const bool downloadStarted = dlg.BeginDownloadJob();
    meet.arrive_and_wait();
    if (downloadStarted && listStarted) ++both;
    if (downloadStarted || listStarted) ++started;
    dlg.ListState = LIST_IDLE;
    dlg.DownloadState = DOWNLOAD_IDLE;
    meet.arrive_and_wait();
  }
  lister.join();
  QCOMPARE(both, 0);
  QCOMPARE(started, kRounds);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestJobExclusion)
#include "TestJobExclusion.moc"
