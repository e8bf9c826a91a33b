// A stop pressed while the download job reads an album's picture list is
// never lost: the namer's end of collecting does not overwrite it, no page
// or picture starts after it, and nothing is written. With one thread the
// next album is not even listed; with more it may already be.

#include <QTest>
#include <algorithm>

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
  QTest::addColumn<int>("marker");  // which picture of the album the last download began with
  QTest::addColumn<int>("threads");
  QTest::newRow("the page's first picture is the marker") << 0 << 1;
  QTest::newRow("a later picture is the marker") << 1 << 1;
  QTest::newRow("albums side by side, first picture the marker") << 0 << 5;
  QTest::newRow("albums side by side, a later picture the marker") << 1 << 5;
}

void TestDownloadStop::stopDuringAPictureListPage() {
  QFETCH(int, marker);
  QFETCH(int, threads);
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
  rig.SetParams(threads);
  TestSession& session = rig.Session();
  const qsizetype statusTexts = session.port.TextHistory(IDC_STATUS1).size();
  rig.RecordFetches([&](const QString&, int fetches) {
    if (fetches == 1) OnDownload(session.download);
  });
  rig.Download();

  QCOMPARE(session.dlg.DownloadState.load(), quint8(DOWNLOAD_IDLE));
  QCOMPARE(session.port.TextHistory(IDC_STATUS1).mid(statusTexts), (QStringList{"正在下载第1/2个图集", "下载完毕"}));
  // The first page of album 2, and with several threads perhaps that of
  // album 3, already on its way; no page after them.
  const QStringList fetched = rig.FetchedUrls();
  if (threads == 1) QCOMPARE(fetched.size(), 1);
  QVERIFY(fetched.size() <= 2);
  QVERIFY(std::any_of(fetched.begin(), fetched.end(),
                      [](const QString& url) { return url.contains(u"album-1100000102/"); }));
  for (const QString& url : fetched) QVERIFY2(url.contains(u"page=1&"), qPrintable(url));
  QCOMPARE(rig.SavedTree(), tree);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestDownloadStop)
#include "TestDownloadStop.moc"
