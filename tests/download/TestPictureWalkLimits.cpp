// A site whose picture list never ends: the picture-list walk of an album
// ends at its limits (pages read, pictures collected), as at a last page.

#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "settings/SiteKind.h"
#include "support/TestSession.h"
#include "web/PageFetcher.h"
#include "web/WalkLimits.h"

namespace lumvane {
namespace {

// Album 1 of user 9 on a v7 album page; each page of its picture list holds
// `perPage` pictures never seen before, and the album page shows a count
// the walk never reaches.
class EndlessAlbum : public PageFetcher {
 public:
  EndlessAlbum(int perPage, std::shared_ptr<std::atomic<int>> listPages)
      : perPage_(perPage), listPages_(std::move(listPages)) {}

  bool FetchText(const QString& url, QString& text) override {
    text.clear();
    if (url == u"http://photo.renren.com/photo/9/album-1/v7") {
      text = QStringLiteral("albumName':'无尽', photoCount':100000,");
      return true;
    }
    const qsizetype pageAt = url.indexOf(u"v7?page=");
    if (pageAt < 0) return false;
    ++*listPages_;
    const QString page = QStringView(url).sliced(pageAt + 8).split(u'&').front().toString();
    for (int i = 0; i < perPage_; ++i) {
      text += u"{\"position\":" + QString::number(i) + u",\"url\":\"http:\\/\\/img.renren.com\\/" + page + u"-" +
              QString::number(i) + u".jpg\"}";
    }
    return true;
  }
  void SetMarkers(const QByteArray&, const QByteArray&) override {}

 private:
  const int perPage_;
  std::shared_ptr<std::atomic<int>> listPages_;
};

}  // namespace

class TestPictureWalkLimits : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void walkEndsAtItsLimit_data();
  void walkEndsAtItsLimit();
};

void TestPictureWalkLimits::walkEndsAtItsLimit_data() {
  QTest::addColumn<int>("perPage");
  QTest::addColumn<int>("pages");
  QTest::addColumn<int>("pictures");
  QTest::newRow("pictures per album") << 400 << kMaxAlbumPictures / 400 << kMaxAlbumPictures;
  QTest::newRow("pages per walk") << 1 << kMaxWalkPages << kMaxWalkPages;
}

void TestPictureWalkLimits::walkEndsAtItsLimit() {
  QFETCH(int, perPage);
  QFETCH(int, pages);
  QFETCH(int, pictures);
  TestSession session;
  auto listPages = std::make_shared<std::atomic<int>>(0);
  session.app.fetchers = [perPage, listPages] { return std::make_unique<EndlessAlbum>(perPage, listPages); };
  session.dlg.Settings.SetOptions(SITE_RENREN, OPT_LIST_ONLY);
  session.ListAlbums(QStringLiteral("http://photo.renren.com/photo/9/album-1/v7"));
  QCOMPARE(session.dlg.Albums.Count(), 1);
  session.TickRows();
  QTemporaryDir save;
  session.Download(save.path());

  QCOMPARE(session.dlg.DownloadState.load(), quint8(DOWNLOAD_IDLE));
  QCOMPARE(listPages->load(), pages);
  QCOMPARE(session.app.batch.Count(), pictures);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestPictureWalkLimits)
#include "TestPictureWalkLimits.moc"
