// The picture-list page parsers on small pages of each shape (fields in the
// order the site writes them): which pictures a page gives, in which order
// and with which description, and whether the walk goes on.

#include <QTest>

#include "download/AjaxPictureListPage.h"
#include "download/AlbumPage.h"
#include "download/PhotoListPage.h"
#include "download/V7PictureListPage.h"
#include "download/ZhanPostPage.h"

namespace lumvane {
namespace {

// Feeds small hand-written page fragments to the picture-list parsers and checks what comes out.
// Parse picks the parser for a Shape. The Ajax and photo-list parsers get an album name to fall
// back on, and Ajax also gets the album's photo address. pages turns each listed picture into
// "address|title|large page" and compares the list, the page's last flag, its next link and
// whether it is numbered. Only the V7 shape is numbered. The remaining tests call the large-photo,
// album and post page parsers directly.
enum class Shape { V7, Ajax, PhotoList };

PicturePage Parse(Shape shape, const QString& text) {
  switch (shape) {
    case Shape::V7:
      return ParseV7PictureListPage(text);
    case Shape::Ajax:
      return ParseAjaxPictureListPage(text, QStringLiteral("相册"), QStringLiteral("http://p/photo/1"));
    case Shape::PhotoList:
      break;
  }
  // PhotoList breaks out of the switch to reach this call, so every path returns a page.
  return ParsePhotoListPage(text, QStringLiteral("相册"));
}

}  // namespace

class TestPictureListPages : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void pages_data();
  void pages();
  void largePhotoPage();
  void albumAndZhanPages();
};

void TestPictureListPages::pages_data() {
  QTest::addColumn<Shape>("shape");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("pictures");  // address|description|photo page
  QTest::addColumn<bool>("last");
  QTest::addColumn<QString>("next");

  QTest::newRow("v7: numbered, addresses unescaped")
      << Shape::V7 << R"p({"position":1,"url":"http:\/\/p\/a.jpg"},{"position":2,"url":"http:\/\/p\/b.jpg"})p"
      << QStringList{"http://p/a.jpg||", "http://p/b.jpg||"} << false << QString();
  // The cut-off second entry still yields an empty slot, so later entries keep their positions.
  QTest::newRow("v7: an entry cut off keeps its place")
      << Shape::V7 << R"p({"position":1,"url":"http:\/\/p\/a.jpg"},{"position":2,"ur)p"
      << QStringList{"http://p/a.jpg||", "||"} << false << QString();
  // An empty array, or no text at all, gives no pictures and ends the walk.
  QTest::newRow("v7: no entries is the last page") << Shape::V7 << "[]" << QStringList{} << true << QString();
  QTest::newRow("v7: empty page") << Shape::V7 << QString() << QStringList{} << true << QString();

  // The escaped title is decoded, the empty title falls back to the album name, and the "m_"
  // address gets a large page built from the photo address and photoId 8.
  QTest::newRow("ajax: titles, the album's name without one, medium sizes looked up")
      << Shape::Ajax
      << R"p({"position":1,"largeUrl":"http:\/\/p\/xlarge_a.jpg","title":"\u6d77","photoId":"7"},)p"
         R"p({"position":2,"largeUrl":"http:\/\/p\/m_b.jpg","title":"","photoId":"8"})p"
      << QStringList{"http://p/xlarge_a.jpg|海|", "http://p/m_b.jpg|相册|http://p/photo/1/photo-8/large?xtype=album"}
      << false << QString();

  // The entry at 6553500 is dropped, position 1 ends the list, and the position-0 entry after it
  // is not listed; its link becomes next. The lowercase "largeurl" is read too.
  QTest::newRow("photo list: ends at position 1, skips the far positions, follows the last link")
      << Shape::PhotoList
      << R"p(x "list":[{"position":3,"originTitle":"c","link":"http:\/\/p\/3","xLargeUrl":"http:\/\/p\/c.jpg"},)p"
         R"p({"position":6553500,"link":"http:\/\/p\/ad","xLargeUrl":"http:\/\/p\/ad.jpg"},)p"
         R"p({"position":1,"largeurl":"http:\/\/p\/a.jpg","link":"http:\/\/p\/1"},)p"
         R"p({"position":0,"link":"http:\/\/p\/0","xLargeUrl":"http:\/\/p\/z.jpg"}])p"
      << QStringList{"http://p/c.jpg|c|", "http://p/a.jpg|相册|"} << true << QStringLiteral("http://p/0");
  QTest::newRow("photo list: more to come")
      << Shape::PhotoList << R"p("list":[{"position":9,"link":"http:\/\/p\/9","xLargeUrl":"http:\/\/p\/i.jpg"}])p"
      << QStringList{"http://p/i.jpg|相册|"} << false << QStringLiteral("http://p/9");
  // Without a "list" array nothing is listed and the page is taken as the last one.
  QTest::newRow("photo list: no list at all")
      << Shape::PhotoList << R"p({"position":9})p" << QStringList{} << true << QString();
}

void TestPictureListPages::pages() {
  QFETCH(Shape, shape);
  QFETCH(QString, text);
  QFETCH(bool, last);
  QFETCH(QString, next);
  const PicturePage page = Parse(shape, text);
  QStringList pictures;
  for (const ListedPicture& picture : page.pictures)
    pictures.append(picture.address + u'|' + picture.title + u'|' + picture.largePage);
  QTEST(pictures, "pictures");
  QCOMPARE(page.last, last);
  QCOMPARE(page.next, next);
  // Only V7 pages carry numbered positions.
  QCOMPARE(page.numbered, shape == Shape::V7);
}

void TestPictureListPages::largePhotoPage() {
  const QString none = QStringLiteral("<p>no photo here</p>");
  const QString page = QString::fromUtf8(
      R"p(<div class="photoes-box"><img src="http://p/thumb.jpg"> <div class="photoes-box"><img src="http://p/big.jpg">)p");
  const QString empty = QString::fromUtf8(R"p(x class="photoes-box"><img>)p");
  // There are three outcomes: no photo box gives no value, two boxes give the later box's image,
  // and a box whose image has no src gives an empty address.
  QCOMPARE(ParseLargePhotoPage(none), std::nullopt);
  QCOMPARE(ParseLargePhotoPage(page), std::optional(QStringLiteral("http://p/big.jpg")));
  QCOMPARE(ParseLargePhotoPage(empty), std::optional(QString()));
}

void TestPictureListPages::albumAndZhanPages() {
  const QString albumPage = QString::fromUtf8(
      R"p(<div class="ablum-infor"><h1>夏天/海边<span>12</span></h1> data-info="{album:'1'}" <a href="http://p/photo-1">)p");
  const AlbumPageInfo album = ParseAlbumPage(albumPage);
  // The slash is removed from the name and the count in the span is dropped.
  QCOMPARE(album.name, QStringLiteral("夏天海边"));
  QCOMPARE(album.firstPhotoPage, QStringLiteral("http://p/photo-1"));
  // An empty page yields no first photo page.
  QCOMPARE(ParseAlbumPage(QString()).firstPhotoPage, QString());

  const QString images = QString::fromUtf8(R"p(<img src="http://z/a.jpg"><img src="http://z/b.jpg">)p");
  const QString photo = QString::fromUtf8(R"p(<img src="x"><p class="photo"><img data-src="http://z/p.jpg">)p");
  QCOMPARE(ParseZhanPostPage(images), QStringLiteral("http://z/a.jpg"));
  // An image with data-src inside the photo paragraph wins over the plain image before it.
  QCOMPARE(ParseZhanPostPage(photo), QStringLiteral("http://z/p.jpg"));
  QCOMPARE(ParseZhanPostPage(QStringLiteral("no pictures")), QString());
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestPictureListPages)
#include "TestPictureListPages.moc"
