// The download job over HTTP against the sample site: what each picture
// reader collects (addresses, names, referrer lines), the fall-back from one
// reader to the next, the password question, and site texts that must not
// lead the files out of the save folder.

#include <QDirIterator>
#include <QFile>
#include <QTest>
#include <algorithm>

#include "DownloadJobRig.h"
#include "samplesite/DemoRenrenUsers.h"

namespace lumvane {
namespace {

const QString kLinXiaoxia = QStringLiteral("http://www.renren.com/linxiaoxia");
const QString kChenmo = QStringLiteral("http://www.renren.com/chenmo");
const QString kGuangying = QStringLiteral("http://zhan.renren.com/guangying");

QString Photo(const QString& rest) { return u"http://photo.renren.com/photo/240000001" + rest; }

// Each picture in a batch carries one header line of this form, naming the page where the picture
// was found.
QString Referer(const QString& page) { return u"Referer: " + page; }

// The batch of the album downloaded last holds `album`'s pictures in site
// order under `names` with `headers`, and every file holds the site's bytes.
void ExpectAlbum(DownloadJobRig& rig, const QString& folder, const SampleAlbum& album, const QStringList& names,
                 const QStringList& headers) {
  // The batch shows what the reader collected, while SavedFile shows what the engine then wrote,
  // so a wrong name is caught before any file is compared.
  const DownloadBatch& batch = rig.Session().app.batch;
  QStringList urls;
  for (const SamplePicture& picture : album.pictures) urls.append(picture.Url());
  // `folder` is relative to the save folder and ends with a slash, so file names can be appended
  // to it directly.
  QCOMPARE(batch.folder, rig.SaveFolder() + folder);
  QCOMPARE(batch.Urls(), urls);
  QCOMPARE(batch.Names(), names);
  QCOMPARE(batch.Headers(), headers);
  // `names` must have at least one entry per picture of `album`, or the index runs past its end;
  // the size_t index is cast because QStringList takes qsizetype.
  for (size_t i = 0; i < album.pictures.size(); ++i) {
    // The file name is the failure message, so a failing run names the picture whose bytes differ.
    QVERIFY2(rig.SavedFile(folder + names[static_cast<qsizetype>(i)]) == rig.Bytes(album.pictures[i]),
             qPrintable(names[static_cast<qsizetype>(i)]));
  }
}

}  // namespace

class TestDownloadJobReaders : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each _data slot fills the rows for the slot of the same name, and QTest runs that slot once
  // per row.
  void v7ReaderNamesPicturesInSequence_data();
  void v7ReaderNamesPicturesInSequence();
  void ajaxReaderTakesTitlesAndLargePages();
  void pageReaderWalksTheLinksToPositionOne();
  void zhanReaderTakesThePostsPicture_data();
  void zhanReaderTakesThePostsPicture();
  void passwordAlbumAsksFirst_data();
  void passwordAlbumAsksFirst();
  void albumsOfOneNameKeepTheirOwnFolders();
  void siteTextsStayInsideTheSaveFolder();
};

void TestDownloadJobReaders::v7ReaderNamesPicturesInSequence_data() {
  // listedCount replaces the picture count of the listed album before the download; pages is how
  // many v7 list pages the reader must ask for.
  QTest::addColumn<int>("listedCount");
  QTest::addColumn<int>("pages");
  // The album has 45 pictures: 40 on page 1, 5 on page 2.
  QTest::newRow("count reached on a short page") << 45 << 2;
  // With 46, the 45 pictures collected after page 2 fall short of the count, so the reader also
  // asks for page 3 and stops there.
  QTest::newRow("stale count, not reached") << 46 << 3;
  // With -1 there is no count to reach, and the reader fetches pages up to page 3, as in the stale
  // case.
  QTest::newRow("count unknown") << -1 << 3;
}

void TestDownloadJobReaders::v7ReaderNamesPicturesInSequence() {
  QFETCH(int, listedCount);
  QFETCH(int, pages);
  DownloadJobRig rig;
  rig.List(kLinXiaoxia, {1});
  // Row 1 of the list is Albums.At(0); the count is changed after listing so that the reader sees
  // the test's value and not the site's.
  rig.Session().dlg.Albums.At(0).nPhotoCount = listedCount;
  // Recording starts after listing, so only the download job's fetches are compared.
  rig.RecordFetches();
  rig.Download();
  // %1 is the page number; the page size of 40 gives the 40 + 5 split of the album's 45 pictures.
  const QString page = Photo(QStringLiteral("/album-1100000101/bypage/ajax/v7?page=%1&pageSize=40"));
  QStringList fetched;
  for (int i = 1; i <= pages; ++i) fetched.append(page.arg(i));
  QCOMPARE(rig.FetchedUrls(), fetched);
  QStringList names;
  QStringList headers;
  // Pictures take their position as their name, and each one's referrer is the page it was listed
  // on: i = 40 gives page 1 and i = 41 gives page 2.
  for (int i = 1; i <= 45; ++i) {
    names.append(QString::number(i) + u".jpg");
    headers.append(Referer(page.arg(i <= 40 ? 1 : 2)));
  }
  ExpectAlbum(rig, QStringLiteral("林小夏/旅行/"), rig.Album(kV7UserId, 1100000101), names, headers);
}

void TestDownloadJobReaders::ajaxReaderTakesTitlesAndLargePages() {
  DownloadJobRig rig;
  rig.List(kLinXiaoxia, {6});
  rig.RecordFetches();
  rig.Download();
  const SampleAlbum& album = rig.Album(kV7UserId, 1100000106);
  // The double slash before "bypage" is part of the address the reader asks for; curPage counts
  // from 0.
  const QString list = Photo(QStringLiteral("/album-1100000106//bypage/ajax?curPage=%1&pagenum=65535"));
  // The v7 reader finds nothing; the Ajax reader reads the album page, the
  // list, and the picture page of each picture listed by a medium address.
  QStringList fetched = {Photo(QStringLiteral("/album-1100000106/bypage/ajax/v7?page=1&pageSize=40")),
                         Photo(QStringLiteral("/album-1100000106/")), list.arg(0)};
  // Each picture whose sizeName is "large_" adds one picture-page fetch, in album order, between
  // list pages 0 and 1.
  for (const SamplePicture& picture : album.pictures) {
    if (picture.sizeName == "large_")
      fetched.append(Photo(u"/photo-" + QString::number(picture.id) + u"/large?xtype=album"));
  }
  // List page 1 is fetched last, after the picture pages that page 0 led to.
  fetched.append(list.arg(1));
  // The 3 fixed fetches, the picture pages and list page 1 add up to 8, so this album holds four
  // "large_" pictures.
  QCOMPARE(fetched.size(), 8);
  QCOMPARE(rig.FetchedUrls(), fetched);
  // Names come from the pictures' titles; the fifth picture's title is the album's own name, and
  // the other pictures' titles carry their position.
  const QStringList names = {"聚会合影 1.jpg", "聚会合影 2.jpg",  "聚会合影 3.jpg",  "聚会合影 4.jpg",
                             "家庭聚会.jpg",   "聚会合影 6.jpg",  "聚会合影 7.jpg",  "聚会合影 8.jpg",
                             "聚会合影 9.jpg", "聚会合影 10.jpg", "聚会合影 11.jpg", "聚会合影 12.jpg"};
  // Every picture's referrer is list page 0, including those whose address came from their own
  // picture page.
  ExpectAlbum(rig, QStringLiteral("林小夏/家庭聚会/"), album, names, QStringList(12, Referer(list.arg(0))));
}

void TestDownloadJobReaders::pageReaderWalksTheLinksToPositionOne() {
  DownloadJobRig rig;
  rig.List(kLinXiaoxia, {7});
  rig.RecordFetches();
  rig.Download();
  const SampleAlbum& album = rig.Album(kV7UserId, 1100000107);
  // The first list page, where the pictures from position 1 to 10 are found.
  const QString photos = Photo(QStringLiteral("/album-1100000107/photos"));
  // Each list page ends with the link to the pictures after its last one;
  // the third page reaches position 1, and its last link is not followed.
  const QString second = Photo(u"/photo-" + QString::number(album.pictures[9].id));
  const QString third = Photo(u"/photo-" + QString::number(album.pictures[19].id));
  // The album page is read twice, first by the Ajax reader and again by the page reader once the
  // Ajax list gives nothing.
  QCOMPARE(rig.FetchedUrls(),
           (QStringList{Photo(QStringLiteral("/album-1100000107/bypage/ajax/v7?page=1&pageSize=40")),
                        Photo(QStringLiteral("/album-1100000107/")),
                        Photo(QStringLiteral("/album-1100000107//bypage/ajax?curPage=0&pagenum=65535")),
                        Photo(QStringLiteral("/album-1100000107/")), photos, second, third}));
  QStringList names;
  QStringList headers;
  for (int i = 0; i < 25; ++i) {
    // Only the 10th picture carries a title of its own, the album's name; the others are named by
    // their position.
    names.append(i == 9 ? QStringLiteral("毕业照.jpg") : u"毕业 " + QString::number(i + 1) + u".jpg");
    // Referrers follow the page each picture was found on: i = 15 gives the second page and i = 22
    // the third.
    headers.append(Referer(i < 10 ? photos : i < 20 ? second : third));
  }
  ExpectAlbum(rig, QStringLiteral("林小夏/毕业照/"), album, names, headers);
}

void TestDownloadJobReaders::zhanReaderTakesThePostsPicture_data() {
  QTest::addColumn<int>("post");
  QTest::addColumn<QString>("title");
  // Post 0 holds its picture in a photo block and post 4 does not; the title is the listed row's
  // second cell.
  QTest::newRow("picture in a photo block") << 0 << QStringLiteral("初雪 之1");
  QTest::newRow("plain picture after the site's logo") << 4 << QStringLiteral("归途 之5");
}

void TestDownloadJobReaders::zhanReaderTakesThePostsPicture() {
  QFETCH(int, post);
  QFETCH(QString, title);
  DownloadJobRig rig;
  const ZhanPost& shown = rig.Content().zhanSites.front().posts[static_cast<size_t>(post)];
  // Checks that the sample post really has the shape its row name claims, so both cases are
  // covered.
  QCOMPARE(shown.photoBlock, post == 0);
  rig.Session().ListAlbums(kGuangying);
  const QList<QStringList> rows = rig.Session().Rows();
  // The zhan list is searched by title, because the row numbers of the posts are not fixed by this
  // test.
  const auto row = std::find_if(rows.begin(), rows.end(), [&](const QStringList& cells) { return cells[1] == title; });
  QVERIFY(row != rows.end());
  // TickRows takes row numbers that start at 1, while the iterator offset starts at 0.
  rig.Session().TickRows({static_cast<int>(row - rows.begin()) + 1});
  rig.RecordFetches();
  rig.Download();

  // The only fetch is the post's Ajax page, and it is also the picture's referrer.
  const QString page = u"http://zhan.renren.com/guangying?gid=" + QString::number(shown.id) + u"&ajax=true";
  QCOMPARE(rig.FetchedUrls(), QStringList{page});
  const DownloadBatch& batch = rig.Session().app.batch;
  QCOMPARE(batch.Urls(), QStringList{shown.picture.Url()});
  QCOMPARE(batch.Names(), QStringList{title + u".jpg"});
  QCOMPARE(batch.Headers(), QStringList{Referer(page)});
  // The file is saved as site name, then post title, then title.jpg.
  QCOMPARE(rig.SavedFile(u"光影札记/" + title + u'/' + title + u".jpg"), rig.Bytes(shown.picture));
}

void TestDownloadJobReaders::passwordAlbumAsksFirst_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("yes");
  // questions is how many times the password question appears; logins lists the addresses where a
  // sign-in was opened.
  QTest::addColumn<int>("questions");
  QTest::addColumn<QStringList>("logins");
  QTest::addColumn<QString>("folder");
  QTest::addColumn<int>("pictures");

  const QString v7Album = Photo(QStringLiteral("/album-1100000105/"));
  // Answering no to the v7 album still reads its five pictures.
  QTest::newRow("v7 album, no: read all the same")
      << kLinXiaoxia << 5 << false << 1 << QStringList{} << QStringLiteral("林小夏/私密相册/") << 5;
  QTest::newRow("v7 album, yes: sign in at the album")
      << kLinXiaoxia << 5 << true << 1 << QStringList{v7Album} << QStringLiteral("林小夏/私密相册/") << 5;
  // The classic list links the album with a query; the v7 reader finds
  // nothing there, so the Ajax reader asks again.
  QTest::newRow("classic album, no: nothing read")
      << kChenmo << 3 << false << 3 << QStringList{} << QStringLiteral("陈默/同学 3/") << 0;
  // Answered yes, the classic album opens two sign-ins, the album address with its query and its
  // private page, and three pictures are read.
  QTest::newRow("classic album, yes: the password page of the album")
      << kChenmo << 3 << true << 2
      << QStringList{"http://photo.renren.com/photo/240000002/album-1200000003?frommyphoto",
                     "http://photo.renren.com/photo/240000002/album-1200000003/private"}
      << QStringLiteral("陈默/同学 3/") << 3;
}

void TestDownloadJobReaders::passwordAlbumAsksFirst() {
  QFETCH(QString, address);
  QFETCH(int, row);
  QFETCH(bool, yes);
  QFETCH(int, questions);
  QFETCH(QStringList, logins);
  QFETCH(QString, folder);
  QFETCH(int, pictures);
  DownloadJobRig rig;
  RecordingPort& port = rig.Session().port;
  // Sets one answer for every question the job will ask, before anything is listed.
  port.AnswerQuestions(yes ? MessageAnswer::Yes : MessageAnswer::No);
  rig.List(address, {row});
  rig.Download();
  const QList<RecordingPort::Message> messages = port.Messages();
  QCOMPARE(messages.size(), questions);
  for (const RecordingPort::Message& message : messages) {
    QCOMPARE(message.text, QStringLiteral("加密相册,是否输入密码"));
    QCOMPARE(message.caption, QStringLiteral("提示"));
    QCOMPARE(message.buttons, MessageButtons::YesNo);
  }
  QCOMPARE(port.Logins(), logins);
  QCOMPARE(rig.Session().app.batch.Count(), pictures);
  // QDir::Files without QDir::Hidden skips the dot-named files in the folder, so only pictures are
  // counted.
  QCOMPARE(QDir(rig.SaveFolder() + folder).entryList(QDir::Files).size(), pictures);
}

// The classic list links albums so that the Ajax reader reads them and
// takes the album's name from its page: two albums of one name must still
// not share a folder, or the second one's pictures replace the first one's.
void TestDownloadJobReaders::albumsOfOneNameKeepTheirOwnFolders() {
  // The site content is edited before the rig is built, so the rig serves the edited albums.
  SampleSiteContent content = BuildSampleSiteContent();
  SampleUser& user = *std::find_if(content.users.begin(), content.users.end(),
                                   [](const SampleUser& u) { return u.id == kClassicUserId; });
  // Albums 4 and 5 of the list are rows 5 and 6, which are the rows ticked below.
  const SampleAlbum& first = user.albums[4];
  SampleAlbum& second = user.albums[5];
  QCOMPARE(first.name, QStringLiteral("花草 5"));
  second.name = first.name;
  // Only the first album's two titles are copied, so the second album's third picture keeps its
  // own title, "夜景 6 3".
  for (size_t i = 0; i < first.pictures.size(); ++i) second.pictures[i].title = first.pictures[i].title;
  DownloadJobRig rig(content);
  rig.List(kChenmo, {5, 6});
  rig.Download();

  const QList<QStringList> rows = rig.Session().Rows();
  QCOMPARE(rows[4][1], QStringLiteral("花草 5"));
  // The list already tells the second album apart by adding " (1)" to its name, and that name
  // becomes its folder.
  QCOMPARE(rows[5][1], QStringLiteral("花草 5 (1)"));
  const SampleAlbum& served = rig.Album(kClassicUserId, second.id);
  // SavedTree lists folders as well as files, including the two dot-named files in each album
  // folder.
  QCOMPARE(rig.SavedTree(),
           (QStringList{"陈默", "陈默/花草 5", "陈默/花草 5 (1)", "陈默/花草 5 (1)/.lumvane-saved.json",
                        "陈默/花草 5 (1)/.pic.orv", "陈默/花草 5 (1)/夜景 6 3.jpg", "陈默/花草 5 (1)/花草 5 1.jpg",
                        "陈默/花草 5 (1)/花草 5 2.jpg", "陈默/花草 5/.lumvane-saved.json", "陈默/花草 5/.pic.orv",
                        "陈默/花草 5/花草 5 1.jpg", "陈默/花草 5/花草 5 2.jpg"}));
  const SampleAlbum& kept = rig.Album(kClassicUserId, first.id);
  // Each folder holds its own album's bytes, so neither album replaced the other's pictures.
  QCOMPARE(rig.SavedFile(QStringLiteral("陈默/花草 5/花草 5 1.jpg")), rig.Bytes(kept.pictures[0]));
  QCOMPARE(rig.SavedFile(QStringLiteral("陈默/花草 5 (1)/花草 5 1.jpg")), rig.Bytes(served.pictures[0]));
}

// A site whose album, owner and picture titles name places outside the
// save folder, absolute or by climbing.
void TestDownloadJobReaders::siteTextsStayInsideTheSaveFolder() {
  QTemporaryDir root;
  // The save folder lies two levels below the temporary root, so the album page's "../../" names
  // would reach the root and `outside` sits beside them.
  const QString save = root.path() + QStringLiteral("/a/save");
  const QString outside = root.path() + QStringLiteral("/outside");
  QVERIFY(QDir().mkpath(outside));

  FixtureServer server;
  FixtureScript albumPage;
  albumPage.headers = {{"Content-Type", "text/html; charset=utf-8"}};
  // The owner and album names on the album page both try to climb out of the save folder.
  albumPage.body =
      "<html><body><ul class=\"nav-tabs\"><li><a href=\"#\">../../owner</a></li></ul>\n"
      "<div class=\"ablum-infor\"><h1>../../up<span class=\"count\">(4\xE5\xBC\xA0)</span></h1></div>"
      "</body></html>";
  server.Serve("/photo/1/album-2", albumPage);
  // The four picture titles are an absolute path into `outside`, a relative climb, an absolute
  // path that climbs back out of `save`, and a climb with backslashes.
  const QStringList titles = {outside + u"/evil.jpg", QStringLiteral("../../../evil"), save + u"/../evil.jpg",
                              QStringLiteral("..\\..\\evil")};
  FixtureScript list;
  list.headers = {{"Content-Type", "application/json; charset=utf-8"}};
  list.body = "{\"photoList\":[";
  for (int i = 0; i < titles.size(); ++i) {
    const QByteArray n = QByteArray::number(i + 1);
    // Each title is placed in the JSON without escaping, together with its position, its large
    // address and its id.
    list.body += "{\"position\":" + n + ",\"largeUrl\":\"http:\\/\\/fmn.rrimg.com\\/xlarge_" + n +
                 ".jpg\",\"title\":\"" + titles[i].toUtf8() + "\",\"photoId\":\"" + n + "\"},";
    FixtureScript picture;
    picture.headers = {{"Content-Type", "image/jpeg"}};
    picture.body = "picture " + n;
    // Each picture has its own body, "picture n", so the check below can tell which pictures were
    // saved.
    server.Serve("/xlarge_" + n + ".jpg", picture);
  }
  list.body += "]}";
  server.Serve("/photo/1/album-2/bypage/ajax", list);

  const QString port = QString::number(server.Port());
  // Both hosts' port 80 are mapped to the fixture server's local port, so the site's addresses
  // reach this server.
  TestSession session({u"photo.renren.com:80:127.0.0.1:" + port, u"fmn.rrimg.com:80:127.0.0.1:" + port});
  session.ListAlbums(QStringLiteral("http://photo.renren.com/photo/1/album-2"));
  session.TickRows();
  session.Download(save);

  // All four pictures are still collected; only where they are written is checked.
  QCOMPARE(session.app.batch.Count(), 4);
  QStringList bodies;
  // The walk covers the whole temporary root, hidden files and subfolders included, so any file
  // written outside `save` is found.
  QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QVERIFY2(path.startsWith(save + u'/'), qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Dot-named files are not pictures and are only checked for their place, not for their
    // contents.
    if (!it.fileName().startsWith(u'.')) bodies.append(QString::fromLatin1(file.readAll()));
  }
  bodies.sort();
  // All four bodies are present, so no picture was lost or overwritten by another picture of the
  // same name.
  QCOMPARE(bodies, (QStringList{"picture 1", "picture 2", "picture 3", "picture 4"}));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestDownloadJobReaders)
#include "TestDownloadJobReaders.moc"
