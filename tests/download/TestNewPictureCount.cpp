// "New since last time" against the sample site: each album's pictures
// before the one the last download began with, read from the picture lists
// without fetching a picture, within the thread count; no count where none
// can honestly be given.

#include <QDir>
#include <QHash>
#include <QTest>
#include <QUrl>
#include <mutex>

#include "DownloadJobRig.h"
#include "download/DownloadLists.h"
#include "download/NewPictureCounter.h"
#include "samplesite/DemoRenrenUsers.h"

namespace lumvane {
namespace {

using Outcome = NewPictureCount::Outcome;

// Checks NewPictureCounter, which reads the download marker left in an album's folder and counts
// the pictures listed before it. CountAll starts the counter over the given albums with kThreads
// threads and gathers each album's result through a callback under a mutex. It then waits for the
// counter to finish. PutMarker writes a marker address into an album folder under the save folder.
// FailingFetcher wraps the program's page fetcher so that one page of a list goes wrong in a
// chosen way. The tests check outcomes and counts, and also check that no picture is served, no
// message appears and at most kThreads requests run at once.
const QString kLinXiaoxia = QStringLiteral("http://www.renren.com/linxiaoxia");
constexpr int kThreads = 2;

QHash<int, NewPictureCount> CountAll(DownloadJobRig& rig, const std::vector<int>& albums) {
  std::mutex mutex;
  QHash<int, NewPictureCount> counts;
  NewPictureCounter counter(rig.Session().dlg);
  // The lambda captures the local mutex and hash by reference and may be called from several
  // threads, hence the lock around each insert.
  const bool started = counter.Start(albums, rig.SaveFolder(), kThreads, [&](int album, const NewPictureCount& count) {
    std::lock_guard lock(mutex);
    counts.insert(album, count);
  });
  // Waiting here keeps the captured locals alive until every callback has run.
  counter.Wait();
  // If Start refuses, an empty hash is returned, so the caller's size check fails instead of
  // reading stale entries.
  return started ? counts : QHash<int, NewPictureCount>{};
}

void PutMarker(DownloadJobRig& rig, const QString& albumFolder, const QString& address) {
  // The album folder is appended without a separator, so each folder passed in ends with a slash
  // itself.
  const QString folder = rig.SaveFolder() + albumFolder;
  QDir().mkpath(folder);
  WriteDownloadMarker(address, folder);
}

// How a page of the picture list goes wrong.
enum class PageFault {
  Unreadable,  // the fetch fails
  SignIn,      // it redirects to the site's sign-in page, as when the session ended
  Cut,         // half of it arrives, as from a gzip stream cut short
};

// Pages through the program's fetcher, except that pages whose address
// holds `failing` go wrong as `fault` says.
class FailingFetcher : public PageFetcher {
 public:
  FailingFetcher(std::unique_ptr<PageFetcher> inner, QString failing, PageFault fault)
      : inner_(std::move(inner)), failing_(std::move(failing)), fault_(fault) {}
  // final_ and cut_ are reset on every call, so FinalUrl and PageWhole describe only the latest
  // page.
  bool FetchText(const QString& url, QString& text) override {
    final_.clear();
    cut_ = false;
    // Any page whose address lacks the failing text goes straight to the wrapped fetcher,
    // untouched.
    if (!url.contains(failing_)) return inner_->FetchText(url, text);
    switch (fault_) {
      case PageFault::Unreadable:
        return false;
      case PageFault::SignIn:
        // This reports success with a sign-in form. The final address points at the login page
        // with the original address percent-encoded, as a redirect would, so the fault shows only
        // through FinalUrl and the page content.
        final_ = QStringLiteral("http://www.renren.com/login?origURL=") + QUrl::toPercentEncoding(url);
        text = QStringLiteral("<html><form action=\"/login\"></form></html>");
        return true;
      case PageFault::Cut:
        cut_ = true;
        if (!inner_->FetchText(url, text)) return false;
        // The real page is fetched and then halved, so a 1000-character page keeps its first 500
        // characters, and PageWhole then reports false.
        text.truncate(text.size() / 2);
        return true;
    }
    return false;
  }
  // A page counts as whole only if it was not cut here and the wrapped fetcher also calls it
  // whole.
  bool PageWhole() const override { return !cut_ && inner_->PageWhole(); }
  void SetMarkers(const QByteArray& start, const QByteArray& end) override { inner_->SetMarkers(start, end); }
  // With no sign-in fault on this page, the wrapped fetcher's final address shows through.
  QString FinalUrl() const override { return final_.isEmpty() ? inner_->FinalUrl() : final_; }

 private:
  std::unique_ptr<PageFetcher> inner_;
  QString failing_;
  PageFault fault_;
  QString final_;
  bool cut_ = false;
};

}  // namespace

class TestNewPictureCount : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void countsThePicturesBeforeTheMarker_data();
  void countsThePicturesBeforeTheMarker();
  void aPageThatFailsShortOfTheMarkerGivesNoCount_data();
  void aPageThatFailsShortOfTheMarkerGivesNoCount();
  void nothingIsNewAfterACompleteDownload();
};

void TestNewPictureCount::countsThePicturesBeforeTheMarker_data() {
  QTest::addColumn<int>("album");  // index in the list of 林小夏's albums
  QTest::addColumn<QString>("folder");
  QTest::addColumn<int>("marked");  // 1-based picture of the marker; 0: none; -1: one no longer in the album
  QTest::addColumn<int>("outcome");
  QTest::addColumn<int>("count");
  const QString travel = QStringLiteral("林小夏/旅行/");
  QTest::newRow("marker at the fifth picture") << 0 << travel << 5 << int(Outcome::Counted) << 4;
  QTest::newRow("marker at the first picture") << 0 << travel << 1 << int(Outcome::Counted) << 0;
  // Position 45 lies past the first page, so the count needs the second page of the list as well.
  QTest::newRow("marker on the second page") << 0 << travel << 45 << int(Outcome::Counted) << 44;
  // When the marked address is not in the album at all, every picture counts as new, which gives
  // the album's full 45.
  QTest::newRow("marked picture gone: every one is new") << 0 << travel << -1 << int(Outcome::Counted) << 45;
  QTest::newRow("no marker: no count, no page") << 0 << travel << 0 << int(Outcome::NoMarker) << 0;
  QTest::newRow("album pages and large-picture pages")
      << 5 << QStringLiteral("林小夏/家庭聚会/") << 5 << int(Outcome::Counted) << 4;
  QTest::newRow("linked photo-list pages")
      << 6 << QStringLiteral("林小夏/毕业照/") << 12 << int(Outcome::Counted) << 11;
  QTest::newRow("password album: not asked, not counted")
      << 4 << QStringLiteral("林小夏/私密相册/") << 2 << int(Outcome::Password) << 0;
}

void TestNewPictureCount::countsThePicturesBeforeTheMarker() {
  QFETCH(int, album);
  QFETCH(QString, folder);
  QFETCH(int, marked);
  QFETCH(int, outcome);
  DownloadJobRig rig;
  rig.List(kLinXiaoxia);
  rig.SetParams(kThreads);
  const SampleUser& user = rig.User(kV7UserId);
  const std::vector<SamplePicture>& pictures = user.albums[static_cast<size_t>(album)].pictures;
  // marked is 1-based, so a marker on picture 5 uses index 4 and leaves four pictures before it.
  if (marked > 0) PutMarker(rig, folder, pictures[static_cast<size_t>(marked - 1)].Url());
  if (marked < 0) PutMarker(rig, folder, QStringLiteral("http://fmn.rrimg.com/fmn057/20141212/1507/gone.jpg"));
  // Fetch recording, server counts and the message tally all start here, so the checks below cover
  // only the counting.
  rig.RecordFetches();
  rig.Site().Server().ResetCounts();
  const qsizetype messages = rig.Session().port.Messages().size();

  const QHash<int, NewPictureCount> counts = CountAll(rig, {album});
  QCOMPARE(counts.size(), 1);
  QCOMPARE(int(counts[album].outcome), outcome);
  QTEST(counts[album].count, "count");
  // Counting reads list pages only; not a single picture may be served.
  QCOMPARE(rig.Site().PicturesServed(), 0);
  QCOMPARE(rig.Session().port.Messages().size(), messages);
  // When the outcome is not Counted, no page at all may be fetched, as with a missing marker or a
  // password album.
  if (outcome != int(Outcome::Counted)) QCOMPARE(rig.FetchedUrls(), QStringList());
  // The largest number of requests seen at once must stay within the thread count the counter was
  // given.
  QVERIFY(rig.Site().Server().MostRequestsAtOnce() <= kThreads);
}

void TestNewPictureCount::aPageThatFailsShortOfTheMarkerGivesNoCount_data() {
  QTest::addColumn<int>("marked");
  QTest::addColumn<PageFault>("fault");
  QTest::addColumn<int>("outcome");
  QTest::addColumn<int>("count");
  QTest::newRow("marker beyond the failing page") << 45 << PageFault::Unreadable << int(Outcome::Unreadable) << 0;
  QTest::newRow("marker beyond a sign-in page") << 45 << PageFault::SignIn << int(Outcome::Unreadable) << 0;
  QTest::newRow("marker beyond a page cut short") << 45 << PageFault::Cut << int(Outcome::Unreadable) << 0;
  // With the marker on the first page, counting stops before the failing second page and still
  // gives 4.
  QTest::newRow("marker before the failing page") << 5 << PageFault::Unreadable << int(Outcome::Counted) << 4;
}

void TestNewPictureCount::aPageThatFailsShortOfTheMarkerGivesNoCount() {
  QFETCH(int, marked);
  QFETCH(PageFault, fault);
  QFETCH(int, outcome);
  DownloadJobRig rig;
  rig.List(kLinXiaoxia);
  const SampleAlbum& album = rig.Album(kV7UserId, 1100000101);
  PutMarker(rig, QStringLiteral("林小夏/旅行/"), album.pictures[static_cast<size_t>(marked - 1)].Url());
  PageFetcherFactory real = rig.Session().app.fetchers;
  rig.Session().app.fetchers = [real, fault] {
    // Every fetcher the factory hands out is wrapped, so any request for a second list page, whose
    // address contains "page=2&", goes wrong as fault says.
    return std::make_unique<FailingFetcher>(real(), QStringLiteral("page=2&"), fault);
  };

  const QHash<int, NewPictureCount> counts = CountAll(rig, {0});
  QCOMPARE(int(counts.value(0).outcome), outcome);
  QTEST(counts.value(0).count, "count");
}

void TestNewPictureCount::nothingIsNewAfterACompleteDownload() {
  DownloadJobRig rig;
  rig.List(kLinXiaoxia, {1, 2, 6, 7});
  rig.SetParams(5);
  // A full download leaves markers in the downloaded albums' folders, and failed must be zero, so
  // every one of them is complete.
  rig.Download();
  QCOMPARE(rig.Session().download.state.failed, 0);
  const QHash<int, NewPictureCount> counts = CountAll(rig, {0, 1, 2, 5, 6});
  // After a complete download, the marker sits on the newest picture, so none of these albums has
  // anything new.
  for (int album : {0, 1, 5, 6}) {
    QCOMPARE(int(counts.value(album).outcome), int(Outcome::Counted));
    QCOMPARE(counts.value(album).count, 0);
  }
  // Never downloaded here.
  QCOMPARE(int(counts.value(2).outcome), int(Outcome::NoMarker));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestNewPictureCount)
#include "TestNewPictureCount.moc"
