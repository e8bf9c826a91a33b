// A stop pressed while the download job reads an album's picture list is
// never lost: the namer's end of collecting does not overwrite it, and the
// next album does not start.

#include <QTest>

#include "DownloadJobRig.h"
#include "app/ControlIds.h"
#include "download/DownloadContext.h"
#include "download/DownloadJob.h"
#include "download/DownloadLists.h"
#include "samplesite/DemoRenrenUsers.h"

namespace lumvane {

class TestDownloadStop : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void stopDuringAPictureListPage_data();
  void stopDuringAPictureListPage();
};

void TestDownloadStop::stopDuringAPictureListPage_data() {
  QTest::addColumn<int>("marker");
  // Which picture of the album the last download began with.
  QTest::newRow("the page's first picture is the marker") << 0;
  QTest::newRow("a later picture is the marker") << 1;
}

void TestDownloadStop::stopDuringAPictureListPage() {
  QFETCH(int, marker);
  const QString address = QStringLiteral("http://www.renren.com/linxiaoxia");
  DownloadJobRig rig;
  rig.SetOptions(OPT_SKIP_OLD);
  const SampleAlbum& first = rig.Album(kV7UserId, 1100000102);
  rig.List(address, {2});
  rig.Download();
  const QString folder = rig.SaveFolder() + QStringLiteral("林小夏/旅行 (1)/");
  WriteDownloadMarker(first.pictures[static_cast<size_t>(marker)].Url(), folder);
  const QStringList tree = rig.SavedTree();

  // Albums 2 and 3; "下载" is pressed again while the first picture-list
  // page of album 2 is on its way.
  rig.List(address, {2, 3});
  TestSession& session = rig.Session();
  const qsizetype statusTexts = session.port.TextHistory(IDC_STATUS1).size();
  rig.RecordFetches([&](const QString&, int fetches) {
    if (fetches == 1) OnDownload(session.download);
  });
  rig.Download();

  QCOMPARE(session.dlg.DownloadState.load(), quint8(DOWNLOAD_IDLE));
  QCOMPARE(session.port.TextHistory(IDC_STATUS1).mid(statusTexts), (QStringList{"正在下载第1/2个图集", "下载完毕"}));
  QCOMPARE(rig.FetchedUrls().size(), 1);
  QVERIFY(rig.FetchedUrls().first().contains(u"album-1100000102/"));
  QCOMPARE(rig.SavedTree(), tree);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestDownloadStop)
#include "TestDownloadStop.moc"
