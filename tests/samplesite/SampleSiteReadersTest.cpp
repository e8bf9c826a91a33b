/*
 * Checks the sample site's pages against the content model they were built from, using a real HTTP
 * client on the loopback port. initTestCase builds the content and starts one SampleSite that
 * every test shares. Each test opens its own SiteClient, fetches an album list, album page, vanity
 * address or archive, and trims the text with Between and PiecesAfter. It then compares each piece
 * with the matching SampleUser, SampleAlbum or ZhanSite fields. Pieces are matched by position, so
 * the site must write albums, pictures and posts in the model's order.
 */
#include "SampleSiteReadersTest.h"

#include <QTest>

#include "ReaderWalks.h"
#include "samplesite/DemoRenrenUsers.h"
#include "samplesite/PhotoAddresses.h"
#include "samplesite/SampleContentBuilder.h"

namespace lumvane {
namespace {

using namespace Qt::StringLiterals;

// Dereferences FindUser's result without a check, so the id must be one that the built content
// holds.
const SampleUser& UserOf(const SampleSite& site, quint64 id) { return *site.Content().FindUser(id); }

QString AlbumListUrl(quint64 userId) {
  return u"http://photo.renren.com/photo/" + QString::number(userId) + u"/albumlist/v7?showAll=1#";
}

// The album address as the user's album list gives it to the picture readers.
QString ListedAlbumUrl(const SampleUser& user, const SampleAlbum& album) {
  // The user's list shape decides the form, so the readers are tested on the address they would
  // actually be given.
  return user.albumList == AlbumListShape::V7 ? V7ListedAlbumUrl(user, album) : ClassicListedAlbumUrl(user, album);
}

// "address title" per picture, as the album's model says.
QStringList Expected(const std::vector<SamplePicture>& pictures, bool withTitles) {
  QStringList expected;
  for (const SamplePicture& picture : pictures) {
    // A picture with address U and title T gives "U T", or "U " with a trailing space when titles
    // are left out. This matches Lines, which always joins url, space and title, so the v7 walk is
    // expected to yield empty titles.
    expected.append(picture.Url() + u' ' + (withTitles ? picture.title : QString()));
  }
  return expected;
}

QStringList Lines(const std::vector<WalkedPicture>& pictures) {
  QStringList lines;
  // Joins each walked picture the same way as Expected, so a failing QCOMPARE of the two lists
  // points at the picture that differs.
  for (const WalkedPicture& picture : pictures) lines.append(picture.url + u' ' + picture.title);
  return lines;
}

}  // namespace

void SampleSiteReadersTest::initTestCase() {
  // One site serves the whole run; if Start fails, QVERIFY here stops every test from running.
  site_ = std::make_unique<SampleSite>(BuildSampleSiteContent());
  QVERIFY(site_->Start());
}

void SampleSiteReadersTest::v7ListCarriesEveryAlbum() {
  const SiteClient client(site_->Port());
  const SampleUser& user = UserOf(*site_, kV7UserId);
  QString page = client.Page(AlbumListUrl(user.id));
  // The page title carries the owner's name followed by the album suffix.
  QCOMPARE(Between(page, u"<title>人人网 - "_s, u"</title>"_s), user.name + u"的相册");
  // Cutting from 'albumList' first, and only then at the next </script>, keeps the search inside
  // that one script block, so a "cover" elsewhere on the page is not counted.
  page = page.mid(page.indexOf(u"'albumList'"));
  page = page.left(page.indexOf(u"</script>"));
  // Each piece after "cover" holds one album, in list order, so the piece count must equal the
  // model's album count.
  const QStringList pieces = PiecesAfter(page, u"\"cover\""_s);
  QCOMPARE(pieces.size(), qsizetype(user.albums.size()));
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    const SampleAlbum& album = user.albums[static_cast<size_t>(i)];
    const QString& piece = pieces[i];
    // at carries the search position from field to field within the piece, so the fields are
    // expected in the order the JSON writes them.
    qsizetype at = 0;
    // The cover address is the first quoted string after "cover"; its slashes come escaped in the
    // JSON, hence Unslash.
    QCOMPARE(Unslash(Between(piece, u"\""_s, u"\""_s, &at)), album.cover.Url());
    QCOMPARE(DecodeUEscapes(Between(piece, u"albumName\":\""_s, u"\""_s, &at)), album.name);
    QCOMPARE(Between(piece, u"albumId\":\""_s, u"\""_s, &at), QString::number(album.id));
    // A password album is marked by sourceControl 4 after the fields already read; the "> 0" test
    // treats "not found" (-1) as no password.
    QCOMPARE(piece.indexOf(u"sourceControl\":4,", at) > 0, album.password);
    QCOMPARE(Between(piece, u"photoCount\":"_s, u","_s, &at), QString::number(album.reportedCount));
  }
  // The classic users' v7 lists are there but empty.
  QVERIFY(!client.Page(AlbumListUrl(kClassicUserId)).contains(u"\"cover\""));
}

void SampleSiteReadersTest::classicListCarriesEveryAlbum() {
  const SiteClient client(site_->Port());
  const SampleUser& user = UserOf(*site_, kClassicUserId);
  // The id in this address is written out and must belong to kClassicUserId, or the album count
  // check below fails.
  const QString base = u"http://photo.renren.com/photo/240000002"_s;
  QStringList items;
  // Offsets 0, 40, 80 and 120 make four requests: the first page by curpage=1, then three ajax
  // pages of at most 40 albums each.
  for (int offset = 0; offset <= 120; offset += 40) {
    const QString path = offset == 0 ? u"/album/relatives?curpage=1"_s
                                     : u"/album/relatives/ajax?offset=" + QString::number(offset) + u"&limit=40";
    QString page = client.Page(base + path);
    // The list is cut between the album-list class and the first-page marker, so only album items
    // remain.
    page = page.mid(page.indexOf(u"class=\"album-list"));
    page = page.left(page.indexOf(u"first-page clearfix"));
    items += PiecesAfter(page, u"<li>"_s);
  }
  QCOMPARE(items.size(), qsizetype(user.albums.size()));
  for (qsizetype i = 0; i < items.size(); ++i) {
    const SampleAlbum& album = user.albums[static_cast<size_t>(i)];
    qsizetype at = 0;
    QCOMPARE(Between(items[i], u"href=\""_s, u"\""_s, &at), ClassicListedAlbumUrl(user, album));
    QCOMPARE(Between(items[i], u"data-src=\""_s, u"\""_s, &at), album.cover.Url());
    QCOMPARE(Between(items[i], u"photo-num\">"_s, u"</div>"_s, &at), QString::number(album.reportedCount));
    const QString name = Between(items[i], u"album-name\">"_s, u"</span>"_s, &at);
    QVERIFY(name.startsWith(album.name));
    // The avatar, mobile and password markers sit inside the name span after the name itself,
    // which is why the name is only checked with startsWith.
    QCOMPARE(name.indexOf(u"class=\"userhead\"") > 0, album.kind == AlbumKind::Avatar);
    QCOMPARE(name.indexOf(u"class=\"phone") > 0, album.kind == AlbumKind::Mobile);
    QCOMPARE(name.indexOf(u"class=\"password") > 0, album.password);
  }
  // Makes sure the first three albums are an avatar album, a mobile album and a password album, so
  // each marker check above also sees its true case.
  QVERIFY(user.albums[0].kind == AlbumKind::Avatar && user.albums[1].kind == AlbumKind::Mobile &&
          user.albums[2].password);
}

void SampleSiteReadersTest::singleAlbumPages_data() {
  QTest::addColumn<quint64>("userId");
  QTest::addColumn<quint64>("albumId");
  QTest::addColumn<QString>("ownerTab");  // classic page's first tab
  QTest::addColumn<QString>("ownerNav");  // v7 page's navigation
  // The visitor's own album is expected to show the "my albums" tab and "my home page" navigation.
  // Someone else's album shows the page's name instead, and its page comes in GBK.
  QTest::newRow("visitor's own") << kV7UserId << quint64{1100000107} << u"我的相册"_s << u"我的主页"_s;
  QTest::newRow("someone else's, GBK") << kPublicPageUserId << quint64{1600000001} << u"人人摄影社"_s
                                       << u"人人摄影社"_s;
}

void SampleSiteReadersTest::singleAlbumPages() {
  QFETCH(quint64, userId);
  QFETCH(quint64, albumId);
  QFETCH(QString, ownerTab);
  QFETCH(QString, ownerNav);
  const SiteClient client(site_->Port());
  const SampleUser& user = UserOf(*site_, userId);
  const SampleAlbum& album = *FindAlbum(user, albumId);
  // Both page forms share this address; the v7 one adds "/v7".
  const QString address = PhotoUrl(user, u"/album-" + QString::number(albumId));

  const QString classic = client.Page(address);
  const QString tabs = Between(classic, u"class=\"nav-tabs\">"_s, u"</ul>"_s);
  QVERIFY(Between(tabs, u"<li>"_s, u"</li>"_s).endsWith(u">" + ownerTab + u"</a>"));
  // guestName always holds the signed-in visitor, even on another user's album.
  QCOMPARE(Between(classic, u"guestName\" value=\""_s, u"\""_s), site_->Content().visitorName);
  // Searching from the album-info block onwards makes the <h1> found the album's heading, not an
  // earlier one.
  qsizetype at = classic.indexOf(u"class=\"ablum-infor\">");
  QVERIFY(at > 0);
  QCOMPARE(Between(classic, u"<h1>"_s, u"<span"_s, &at), album.name);
  // The count sits between "\">(" and the picture unit.
  QCOMPARE(Between(classic, u"\">("_s, u"张"_s, &at), QString::number(album.reportedCount));

  const QString v7 = client.Page(address + u"/v7");
  at = 0;
  QCOMPARE(Between(v7, u"name : \""_s, u"\""_s, &at), site_->Content().visitorName);
  QCOMPARE(Between(v7, u"albumName':'"_s, u"'"_s, &at), album.name);
  QCOMPARE(Between(v7, u"photoCount':"_s, u","_s, &at), QString::number(album.reportedCount));
  // The owner link is looked for only in the navigation item that comes after the album data.
  at = v7.indexOf(u"fd-nav-item", at);
  QVERIFY(at > 0);
  QVERIFY(Between(v7, u"/profile\">"_s, u"</"_s, &at) == ownerNav);
}

void SampleSiteReadersTest::vanityNamesGiveUserIds_data() {
  QTest::addColumn<QString>("url");
  QTest::addColumn<QString>("userId");
  QTest::newRow("profile") << u"http://www.renren.com/linxiaoxia"_s << u"240000001"_s;
  QTest::newRow("GBK profile") << u"http://www.renren.com/chenmo"_s << u"240000002"_s;
  QTest::newRow("public page") << u"http://page.renren.com/sheying"_s << u"600000001"_s;
  // A page with neither id marker is expected to give no id.
  QTest::newRow("neither marker") << u"http://www.renren.com/wuming"_s << QString();
}

void SampleSiteReadersTest::vanityNamesGiveUserIds() {
  QFETCH(QString, url);
  QFETCH(QString, userId);
  const QString page = SiteClient(site_->Port()).Page(url);
  QVERIFY(!page.isEmpty());
  QString id = Between(page, u"pid: '"_s, u"'"_s);
  // Pages carry the owner id either as "pid: '…'" or as "profile_owner = …;"; the second form
  // comes padded, hence trimmed. With neither marker, the empty string compares equal to the row's
  // null QString.
  if (id.isEmpty()) id = Between(page, u"profile_owner ="_s, u";"_s);
  QCOMPARE(id.trimmed(), userId);
}

void SampleSiteReadersTest::pictureReadersFollowTheAlbumShape_data() {
  QTest::addColumn<quint64>("userId");
  QTest::addColumn<quint64>("albumId");
  for (const SampleUser& user : site_->Content().users) {
    // Skipping these users keeps their albums out of this data table.
    if (user.signInRequired) continue;  // walked signed in by samplesite_sign_in
    // A sample of the classic users' many small albums is enough.
    const size_t count =
        user.albumList == AlbumListShape::V7 ? user.albums.size() : std::min<size_t>(5, user.albums.size());
    for (size_t i = 0; i < count; ++i) {
      const SampleAlbum& album = user.albums[i];
      // Each row is named by user name and album id, so a failure names its album.
      QTest::addRow("%s %llu", qPrintable(user.name), static_cast<unsigned long long>(album.id)) << user.id << album.id;
    }
  }
}

void SampleSiteReadersTest::pictureReadersFollowTheAlbumShape() {
  QFETCH(quint64, userId);
  QFETCH(quint64, albumId);
  const SiteClient client(site_->Port());
  const SampleUser& user = UserOf(*site_, userId);
  const SampleAlbum& album = *FindAlbum(user, albumId);
  // All three readers start from the same listed address.
  const QString url = ListedAlbumUrl(user, album);
  const QStringList none;

  // A query on the listed address leaves the v7 reader on the album page.
  const bool v7Works = album.pictureList == PictureListShape::V7 && !url.contains(u'?');
  // The v7 reader yields no titles, so its lines are built without them.
  QStringList v7Expected = Expected(album.pictures, false);
  // For such an album, the walk is expected to stop after the first 40 pictures.
  if (album.v7IgnoresPage) v7Expected = v7Expected.mid(0, 40);  // the same first page again and again
  QCOMPARE(Lines(WalkV7Pages(client, url)), v7Works ? v7Expected : none);

  // This relies on the PictureListShape order: the ajax reader handles every shape up to Ajax, and
  // any later shape gives nothing.
  const bool ajaxWorks = album.pictureList <= PictureListShape::Ajax;
  QCOMPARE(Lines(WalkAjaxPages(client, url)), ajaxWorks ? Expected(album.pictures, true) : none);

  // The photo-page reader reaches one shape further, up to PhotoPages.
  const bool photoPagesWork = album.pictureList <= PictureListShape::PhotoPages;
  QCOMPARE(Lines(WalkPhotoPages(client, url)), photoPagesWork ? Expected(album.pictures, true) : none);
}

void SampleSiteReadersTest::zhanArchiveByMonth() {
  const SiteClient client(site_->Port());
  // Only the first zhan site is checked.
  const ZhanSite& site = site_->Content().zhanSites.front();
  const QString front = client.Page(u"http://zhan.renren.com/"_s + QString::fromLatin1(site.path));
  // The front page must carry the site id and name that the archive calls use.
  QCOMPARE(Between(front, u"site_id="_s, u"\""_s), QString::number(site.id));
  QCOMPARE(Between(front, u"name:'"_s, u"'"_s), site.name);

  QString archive = client.Page(u"http://zhan.renren.com/archive?site_id="_s + QString::number(site.id));
  archive = archive.mid(archive.indexOf(u"class=\"time_control"));
  archive = archive.left(archive.indexOf(u"</section>"));
  QStringList months;
  // Month keys are read from mark="…" in page order and must equal site.months exactly.
  for (const QString& piece : PiecesAfter(archive, u"mark=\""_s)) months.append(piece.left(piece.indexOf(u'"')));
  QCOMPARE(months, site.months);

  // Archive pages send HTML inside a JSON string, so the quote after id comes escaped as \".
  const QString separator = u"<div id=\\\""_s;
  std::vector<const ZhanPost*> expected;
  // The posts are the expected sequence, consumed in order across all months and pages.
  for (const ZhanPost& post : site.posts) expected.push_back(&post);
  size_t next = 0;
  int pagesWithPosts = 0;
  for (const QString& month : months) {
    // Pages are read from 0 until one lacks a post. Each post must continue the model's order, so
    // site.posts must be grouped by month in the archive's month order.
    for (int page = 0;; ++page) {
      const QString text =
          client.Page(u"http://zhan.renren.com/archive/archiveByTime?site_id="_s + QString::number(site.id) +
                      u"&month=" + month + u"&page=" + QString::number(page));
      if (!text.contains(separator)) break;
      ++pagesWithPosts;
      for (const QString& piece : PiecesAfter(text, separator)) {
        // This guard makes extra posts fail the test instead of reading past the end of expected.
        QVERIFY(next < expected.size());
        const ZhanPost& post = *expected[next++];
        QCOMPARE(post.month, month);
        // The element id is "feed" plus the post id; for example, "feed123" becomes "123".
        QCOMPARE(piece.left(piece.indexOf(u"\\\"")).remove(u"feed"_s), QString::number(post.id));
        QCOMPARE(DecodeUEscapes(Between(piece, u"class=\\\"title\\\">"_s, u"<\\/"_s)), post.title);
        const QString postUrl = u"http://zhan.renren.com/"_s + QString::fromLatin1(site.path) + u"?gid=" +
                                QString::number(post.id) + u"&ajax=true";
        // Following the post's ajax address must lead to the post's picture.
        QCOMPARE(WalkZhanPost(client, postUrl), post.picture.Url());
      }
    }
  }
  // Every model post must have been seen.
  QCOMPARE(next, expected.size());
  // For example, with three months where one spans two pages, pagesWithPosts is 4 > 3; equal
  // counts would mean paging was never exercised.
  QVERIFY(pagesWithPosts > int(months.size()));  // some months run over several pages
  // At least one post lacks photoBlock, so a post of that kind is walked too.
  QVERIFY(std::any_of(site.posts.begin(), site.posts.end(), [](const ZhanPost& post) { return !post.photoBlock; }));
}

void SampleSiteReadersTest::zhanArchiveByTag() {
  const SiteClient client(site_->Port());
  const ZhanSite& site = site_->Content().zhanSites.front();
  for (const ZhanTag& tag : site.tags) {
    const QString front = client.Page(u"http://zhan.renren.com/"_s + QString::fromLatin1(site.path) + u"?tagId=" +
                                      QString::number(tag.id));
    // The tag filter shows the chosen tag as the entry with class "s".
    const QString entry = Between(front, u"class=\"s\""_s, u"</li>"_s);
    QCOMPARE(Between(entry, u">"_s, u"<"_s), tag.name);
    QStringList found;
    // At most 20 pages are read, stopping at the first page with no posts.
    for (int page = 0; page < 20; ++page) {
      const QString text =
          client.Page(u"http://zhan.renren.com/archive/archiveByTag?site_id="_s + QString::number(site.id) +
                      u"&tag_id=" + QString::number(tag.id) + u"&page=" + QString::number(page));
      const QStringList pieces = PiecesAfter(text, u"<div id=\\\""_s);
      if (pieces.isEmpty()) break;
      for (const QString& piece : pieces) found.append(piece.left(piece.indexOf(u"\\\"")).remove(u"feed"_s));
    }
    QStringList expected;
    for (const ZhanPost& post : site.posts) {
      if (post.tagId == tag.id) expected.append(QString::number(post.id));
    }
    // Every tag must have posts; otherwise two empty lists would compare equal and nothing would
    // be checked.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(found, expected);
  }
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::SampleSiteReadersTest)
