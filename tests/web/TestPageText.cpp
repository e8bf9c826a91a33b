// Page bodies to text: inflating, the marker cuts of compressed pages, the
// character set choice and entity decoding, end to end through the client.

#include <QStringEncoder>
#include <QTest>

#include "WebTestSupport.h"
#include "samplesite/Gzip.h"
#include "support/FixtureServer.h"
#include "text/CodePage.h"
#include "web/Inflate.h"
#include "web/UrlSource.h"

namespace lumvane {
namespace {

// Encodes the text into the named character set, so rows can send GBK, EUC-KR or Big5 bytes
// instead of UTF-8.
QByteArray Encoded(const char* codec, const QString& text) { return QStringEncoder(codec).encode(text); }

// Text that compresses poorly, so a cut stream still inflates to a part.
QByteArray VariedText(int lines) {
  QByteArray text;
  // The number changes from line to line, so no two lines repeat and the compressor finds little
  // to reuse. For example, i = 1 gives 7919 and i = 2 gives 15838 % 10007 = 5831.
  for (int i = 0; i < lines; ++i) text += "line " + QByteArray::number(i * 7919 % 10007) + " of the album list\n";
  return text;
}

}  // namespace

class TestPageText : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { tests::KeepProxiesOut(); }
  void getText_data();
  void getText();
  void inflate_data();
  void inflate();
  void inflateStopsAtAnInflationBomb();

 private:
  // One session serves every UrlSource built in these tests. It is constructed from an empty
  // QString.
  HttpSession session_{QString()};
};

// Each row gives the response headers as "Name: value" lines, the body bytes, the GetText mode,
// the start and end markers, and the text GetText must return.
void TestPageText::getText_data() {
  QTest::addColumn<QByteArrayList>("headers");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<unsigned>("mode");
  QTest::addColumn<QByteArray>("start");
  QTest::addColumn<QByteArray>("end");
  QTest::addColumn<QString>("text");

  const QString chinese = QStringLiteral("<a>人人相册 &amp; 照片</a>");
  // The only difference from the source text is that "&amp;" becomes "&", so every row that
  // expects this string also checks entity decoding.
  const QString decoded = QStringLiteral("<a>人人相册 & 照片</a>");
  const QByteArrayList gzipGbk{"Content-Type: text/html; charset=GBK", "Content-Encoding: gzip"};
  QTest::newRow("gzip GBK page") << gzipGbk << GzipCompress(Encoded("GBK", chinese)) << kPageTextMode << QByteArray()
                                 << QByteArray() << decoded;
  // Only the exact spelling "GBK" selects GBK here. The lower-case "gbk" falls back to UTF-8,
  // which is why this row sends UTF-8 bytes and still expects the Chinese text.
  QTest::newRow("lower-case gbk is read as UTF-8")
      << QByteArrayList{"Content-Type: text/html; charset=gbk"} << chinese.toUtf8() << kPageTextMode << QByteArray()
      << QByteArray() << decoded;
  const QByteArray zlibStream = DeflateCompress("<p>hello</p>");
  // mid(2) drops the two-byte zlib header and chopped(4) drops the four-byte check sum, leaving
  // bare deflate data. The row expects that to inflate too, with the header name and value in odd
  // case.
  const QByteArray rawDeflate = zlibStream.mid(2).chopped(4);  // no zlib header and check sum
  QTest::newRow("deflate: zlib stream") << QByteArrayList{"Content-Encoding: deflate"} << zlibStream << kPageTextMode
                                        << QByteArray() << QByteArray() << QStringLiteral("<p>hello</p>");
  QTest::newRow("deflate: raw stream") << QByteArrayList{"content-encoding: Deflate"} << rawDeflate << kPageTextMode
                                       << QByteArray() << QByteArray() << QStringLiteral("<p>hello</p>");
  // The markers apply to the inflated text. The expected "new" lies between the second "<li>" and
  // the first "</li>", so "old" and "more" are cut away.
  QTest::newRow("deflate: markers after inflating")
      << QByteArrayList{"Content-Encoding: deflate"} << DeflateCompress("x<li>old<li>new</li>more</li>")
      << kPageTextMode << QByteArray("<li>") << QByteArray("</li>") << QStringLiteral("new");
  // A body that fails to inflate is kept as it arrived, even though the header names a
  // compression.
  QTest::newRow("marked gzip, sent plain: taken as it arrived")
      << QByteArrayList{"Content-Encoding: gzip"} << QByteArray("<p>plain</p>") << kPageTextMode << QByteArray()
      << QByteArray() << QStringLiteral("<p>plain</p>");
  QTest::newRow("marked deflate, sent plain: taken as it arrived")
      << QByteArrayList{"Content-Encoding: deflate"} << QByteArray("<p>plain</p>") << kPageTextMode << QByteArray()
      << QByteArray() << QStringLiteral("<p>plain</p>");
  // A "gzip" that appears only in Vary lets the client try inflating; plain bytes then pass
  // through and are still cut by the markers.
  QTest::newRow("gzip only in a Vary line, sent plain")
      << QByteArrayList{"Vary: Accept-Encoding, gzip"} << QByteArray("x<li>a</li>") << kPageTextMode
      << QByteArray("<li>") << QByteArray("</li>") << QStringLiteral("a");
  QTest::newRow("gzip only in a Vary line still inflates")
      << QByteArrayList{"Vary: Accept-Encoding, gzip"} << GzipCompress("<p>hello</p>") << kPageTextMode << QByteArray()
      << QByteArray() << QStringLiteral("<p>hello</p>");
  // Each entity is decoded once, in a fixed order. "&amp;lt;" ends as "<", so &amp; is replaced
  // before &lt;. "&amp;quot;" ends as "&quot;", so &quot; is replaced before &amp;. &nbsp; becomes
  // a space and &#39; an apostrophe.
  QTest::newRow("entities in their order")
      << QByteArrayList{} << QByteArray("a &amp;lt; b &amp;quot; c&nbsp;&#39;") << kPageTextMode << QByteArray()
      << QByteArray() << QStringLiteral("a < b &quot; c '");
  QTest::newRow("markers after inflating")
      << QByteArrayList{"Content-Encoding: gzip"} << GzipCompress("x<li>old<li>new</li>more</li>") << kPageTextMode
      << QByteArray("<li>") << QByteArray("</li>") << QStringLiteral("new");
  // With no compression the markers are applied while the body streams in, and one cut gives the
  // same "new".
  QTest::newRow("plain page cut once, while streaming")
      << QByteArrayList{} << QByteArray("x<li>old<li>new</li>more</li>") << kPageTextMode << QByteArray("<li>")
      << QByteArray("</li>") << QStringLiteral("new");
  // TEXT_UTF8 lacks the inflate bit, so the gzip bytes are decoded as UTF-8 unchanged.
  QTest::newRow("gzip kept compressed without the inflate bit")
      << QByteArrayList{"Content-Encoding: gzip"} << GzipCompress("abc") << unsigned(TEXT_UTF8) << QByteArray()
      << QByteArray() << FromCodePage(GzipCompress("abc"), CP_UTF8);
  QTest::newRow("UTF-8 text ends at a zero byte") << QByteArrayList{} << QByteArray("ab\0cd", 5) << kPageTextMode
                                                  << QByteArray() << QByteArray() << QStringLiteral("ab");
  const QByteArray gbkWithZero = Encoded("GBK", QStringLiteral("相")) + '\0' + Encoded("GBK", QStringLiteral("册"));
  const QByteArrayList gbk{"Content-Type: text/html; charset=GBK"};
  QTest::newRow("GBK text ends at a zero byte")
      << gbk << gbkWithZero << kPageTextMode << QByteArray() << QByteArray() << QStringLiteral("相");
  // With TEXT_GBK_ZEROS the zero byte is dropped and decoding continues past it.
  QTest::newRow("mode 32 reads past zero bytes")
      << gbk << gbkWithZero << unsigned(TEXT_GBK_ZEROS) << QByteArray() << QByteArray() << QStringLiteral("相册");
  // With only TEXT_INFLATE set, the GBK body is read through the ANSI code page. The row therefore
  // expects that code page to read GBK.
  QTest::newRow("mode 1 reads the ANSI code page")
      << QByteArrayList{"Content-Encoding: gzip"} << GzipCompress(Encoded("GBK", chinese)) << unsigned(TEXT_INFLATE)
      << QByteArray() << QByteArray() << decoded;
  QTest::newRow("mode 4 reads EUC-KR") << QByteArrayList{} << Encoded("EUC-KR", QStringLiteral("앨범"))
                                       << unsigned(TEXT_EUC_KR) << QByteArray() << QByteArray()
                                       << QStringLiteral("앨범");
  QTest::newRow("mode 8 reads BIG5") << QByteArrayList{} << Encoded("Big5", QStringLiteral("相簿"))
                                     << unsigned(TEXT_BIG5) << QByteArray() << QByteArray() << QStringLiteral("相簿");
  // TEXT_AUTO picks UTF-8 or GBK from the bytes themselves; both rows expect the same text.
  QTest::newRow("mode 16 with UTF-8 bytes")
      << QByteArrayList{} << chinese.toUtf8() << unsigned(TEXT_AUTO) << QByteArray() << QByteArray() << decoded;
  QTest::newRow("mode 16 with GBK bytes")
      << QByteArrayList{} << Encoded("GBK", chinese) << unsigned(TEXT_AUTO) << QByteArray() << QByteArray() << decoded;
  // chopped(8) removes the gzip trailer, which is a four-byte CRC-32 and a four-byte size. The
  // deflate data stays whole, so the full text still comes back.
  QTest::newRow("truncated gzip gives what inflated")
      << QByteArrayList{"Content-Encoding: gzip"} << GzipCompress("<p>hello</p>").chopped(8) << kPageTextMode
      << QByteArray() << QByteArray() << QStringLiteral("<p>hello</p>");
  // An empty body yields an empty string that replaces "stale".
  QTest::newRow("empty body") << QByteArrayList{"Content-Encoding: gzip"} << QByteArray() << kPageTextMode
                              << QByteArray() << QByteArray() << QString();
}

void TestPageText::getText() {
  QFETCH(QByteArrayList, headers);
  QFETCH(QByteArray, body);
  QFETCH(unsigned, mode);
  QFETCH(QByteArray, start);
  QFETCH(QByteArray, end);
  QFETCH(QString, text);
  FixtureServer server;
  FixtureScript script;
  for (const QByteArray& line : headers) {
    const qsizetype colon = line.indexOf(':');
    // mid(colon + 2) skips the colon and exactly one space, so every header line in the rows must
    // be written as "Name: value".
    script.headers.append({line.left(colon), line.mid(colon + 2)});
  }
  script.body = body;
  server.Serve("/page", script);
  UrlSource source(session_);
  UrlRequest request = tests::LenientRequest(server.Url("/page"));
  request.startMarker = start;
  request.endMarker = end;
  QVERIFY(source.Get(request, 0));
  // Seeding the output with "stale" shows that GetText overwrites it instead of appending,
  // including for an empty body.
  QString result = QStringLiteral("stale");
  source.GetText(result, mode);
  QCOMPARE(result, text);
}

void TestPageText::inflate_data() {
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<bool>("complete");
  // A cut or damaged stream only needs its output to begin with head, because how far inflating
  // gets varies.
  QTest::addColumn<QByteArray>("head");  // all that comes out when complete, else how it must begin
  const QByteArray page = VariedText(2000);
  const QByteArray gzip = GzipCompress(page);
  // A fault halfway through the stream leaves at least the first quarter.
  const QByteArray quarter = page.left(page.size() / 4);
  QTest::newRow("gzip stream") << gzip << true << page;
  QTest::newRow("zlib stream") << DeflateCompress(page) << true << page;
  // Bytes after the end of the gzip stream are ignored, and the result still counts as complete.
  QTest::newRow("trailing bytes after the end") << gzip + "garbage" << true << page;
  QTest::newRow("truncated gzip") << gzip.left(gzip.size() / 2) << false << quarter;
  QByteArray corrupt = gzip;
  // Inverts every bit of 64 bytes from the middle of the compressed stream.
  for (qsizetype i = corrupt.size() / 2; i < corrupt.size() / 2 + 64; ++i) corrupt[i] = char(~corrupt[i]);
  QTest::newRow("corrupt gzip") << corrupt << false << quarter;
  // Input that is not compressed returns false and appends nothing.
  QTest::newRow("not compressed at all") << QByteArray("<html>plain</html>") << false << QByteArray();
  QTest::newRow("empty") << QByteArray() << false << QByteArray();
}

void TestPageText::inflate() {
  QFETCH(QByteArray, input);
  QFETCH(bool, complete);
  QFETCH(QByteArray, head);
  // The "kept:" prefix shows that Inflate appends to out instead of replacing it. The prefix is
  // removed before comparing.
  QByteArray out = "kept:";
  QCOMPARE(Inflate(input, out), complete);
  QVERIFY(out.startsWith("kept:"));
  out.remove(0, 5);
  if (complete) {
    QVERIFY(out == head);
  } else {
    QVERIFY(out.startsWith(head));
  }
}

void TestPageText::inflateStopsAtAnInflationBomb() {
  // 64 << 20 is 67,108,864 bytes; inflating to exactly that size is expected to succeed.
  const qsizetype limit = qsizetype(64) << 20;
  QByteArray out;
  QCOMPARE(InflateStream(GzipCompress(QByteArray(limit, '\0')), out), InflateResult::Complete);
  QCOMPARE(out.size(), limit);
  out.clear();
  const QByteArray bomb = GzipCompress(QByteArray(limit + 1, '\0'));
  // One byte more than the limit gives TooLarge, with output stopped at exactly the limit.
  QCOMPARE(InflateStream(bomb, out), InflateResult::TooLarge);
  QCOMPARE(out.size(), limit);
  out.clear();

  // A page that would inflate past the limit fails; one at the limit is read.
  FixtureServer server;
  FixtureScript script;
  script.headers = {{"Content-Encoding", "gzip"}};
  script.body = bomb;
  server.Serve("/bomb", script);
  script.body = GzipCompress("<p>small</p>");
  server.Serve("/small", script);
  UrlSource source(session_);
  // The page that inflates past the limit makes Get fail. The same source then still fetches the
  // small page and reads its text.
  QVERIFY(!source.Get(tests::LenientRequest(server.Url("/bomb")), 0));
  QVERIFY(source.Get(tests::LenientRequest(server.Url("/small")), 0));
  QString text;
  source.GetText(text, kPageTextMode);
  QCOMPARE(text, QStringLiteral("<p>small</p>"));
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestPageText)
#include "TestPageText.moc"
