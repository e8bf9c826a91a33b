// Times naming and page reading for one album of many pictures: AddPicture
// for 20,000 pictures (distinct names and one repeated title), and the Ajax
// reader over a single page that lists 20,000 pictures.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "app/HeadlessDialogPort.h"
#include "app/LumvaneDlg.h"
#include "catalogue/AlbumListJob.h"
#include "context/AppContext.h"
#include "download/AlbumCollection.h"
#include "download/AlbumPictureReaders.h"
#include "download/PictureNaming.h"
#include "settings/SiteKind.h"

namespace lumvane {
namespace {

// Both timed naming loops add this many pictures, the list page names this many, and main's exit
// status requires the page read to yield exactly this many.
constexpr int kPictures = 20000;

// Every prompt the collection might raise returns at once, and a message box answers No, so
// nothing waits on a person while timing.
class QuietPort : public HeadlessDialogPort {
 public:
  MessageAnswer ShowMessageBox(const QString&, const QString&, MessageButtons) override { return MessageAnswer::No; }
  void OpenInShell(const QString&) override {}
  void ShowLogin(const QString&) override {}
};

// Serves one album page and one Ajax list page naming every picture.
class CannedAlbum : public PageFetcher {
 public:
  // listPage_ keeps a reference, so the page must outlive the fetcher; in main, page is built
  // before fetcher is declared.
  explicit CannedAlbum(const QString& listPage) : listPage_(listPage) {}
  bool FetchText(const QString& url, QString& text) override {
    // The address picks the reply: curPage=0 gets the whole list, any other curPage gets empty
    // text, and any other address gets a snippet holding the album heading.
    text = url.contains(QStringLiteral("curPage=0"))  ? listPage_
           : url.contains(QStringLiteral("curPage=")) ? QString()
                                                      : QStringLiteral("class=\"ablum-infor\"><h1>大相册<span>");
    // No fetch fails here, so the timing covers reading and naming only.
    return true;
  }
  // Markers are ignored, so each canned text is returned whole.
  void SetMarkers(const QByteArray&, const QByteArray&) override {}

 private:
  const QString& listPage_;
};

struct Bench {
  // app and dlg use dir's path, which works because dir is declared first and members are built in
  // declaration order.
  Bench() : app(AppContextOptions{dir.path() + u'/', {}, {}, {}}), dlg(app, port, dir.path() + u'/') {
    ST_PERLISTRECORD album;
    album.strName = QStringLiteral("大相册");
    album.strUrl = QStringLiteral("http://photo.renren.com/photo/1/album-2");
    // The single album sits at index 0, which Reset's collection refers to.
    AddAlbum(dlg, album);
    dlg.CurrentSiteKind = SITE_RENREN;
    dlg.Settings.SetRule(SITE_RENREN, SaveRule{});
    Reset();
  }
  // Each measurement starts from an empty batch, because Reset replaces the collection and
  // destroys the one before.
  void Reset() { collection = std::make_unique<AlbumCollection>(dlg, 0, dir.path() + u'/'); }
  QTemporaryDir dir;
  AppContext app;
  QuietPort port;
  CLumvaneDlg dlg;
  std::unique_ptr<AlbumCollection> collection;
};

double TimeMs(const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace
}  // namespace lumvane

int main(int argc, char** argv) {
  using namespace lumvane;
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  Bench bench;

  const double distinct = TimeMs([&] {
    for (int i = 0; i < kPictures; ++i) {
      AddPicture(*bench.collection, QStringLiteral("http://fmn.rrimg.com/p/%1.jpg").arg(i),
                 u"海边的照片 " + QString::number(i), QStringLiteral("Referer: x"));
    }
  });
  bench.Reset();
  // The same title 20,000 times: every name after the first collides, so this times how naming
  // handles duplicates.
  const double repeated = TimeMs([&] {
    for (int i = 0; i < kPictures; ++i) {
      AddPicture(*bench.collection, QStringLiteral("http://fmn.rrimg.com/p/%1.jpg").arg(i),
                 QStringLiteral("同一个标题"), QStringLiteral("Referer: x"));
    }
  });
  bench.Reset();

  QString page = QStringLiteral("{\"photoList\":[");
  for (int i = 0; i < kPictures; ++i) {
    page += QStringLiteral(
                "{\"position\":%1,\"largeUrl\":\"http:\\/\\/fmn.rrimg.com\\/p\\/xlarge_%1.jpg\","
                "\"title\":\"\\u6d77\\u8fb9 %1\",\"photoId\":\"%1\"},")
                .arg(i + 1);
  }
  page += QStringLiteral("]}");
  CannedAlbum fetcher(page);
  // Only the reader is timed; building the page above is not.
  const double reading = TimeMs([&] { ReadRenrenAlbumAjax(*bench.collection, fetcher); });

  out << "naming " << kPictures << " pictures, distinct titles: " << qRound(distinct) << " ms\n";
  out << "naming " << kPictures << " pictures, one repeated title: " << qRound(repeated) << " ms\n";
  // page.size() counts UTF-16 units, so the figure is in thousands of units, not bytes.
  out << "reading a " << page.size() / 1024 << " K-unit list page of " << bench.collection->batch.Count()
      << " pictures and naming them: " << qRound(reading) << " ms\n";
  // Exit status 1 when the reader named fewer or more pictures than the page lists.
  return bench.collection->batch.Count() == kPictures ? 0 : 1;
}
