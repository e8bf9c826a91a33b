// The aria2c input list of an album as text: one entry per picture Lumvane
// would fetch, with its folder, name and headers; site texts cannot add
// lines of their own to it.

#include <QTest>

#include "download/Aria2List.h"
#include "download/DownloadBatch.h"
#include "web/UserAgent.h"

namespace lumvane {
namespace {

// The folder ends with a slash, but every dir= line of the expected lists shows it without one.
const QString kFolder = QStringLiteral("/save/林小夏/旅行/");

// Cookie lookup handed to Aria2ListText: it answers only for addresses containing "rrimg.com" and
// gives an empty text otherwise, so the expected list shows which entries carried a Cookie line:
// the first and the fourth do, the second does not.
QString CookieOfRrimg(const QString& address) {
  return address.contains(u"rrimg.com") ? QStringLiteral("lumvane_signin=linxiaoxia") : QString();
}

}  // namespace

class TestAria2List : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void entriesCarryFolderNameAndHeaders();
  void siteTextsStayWithinTheirLines_data();
  void siteTextsStayWithinTheirLines();
  void namesThatCannotStandOnALineGiveNoList();
};

// Five entries go in and three come out: the one marked present and the ftp one are dropped. A
// space in an address becomes %20, and the "\r\n"-joined fall-back becomes a second address on the
// same line, after a tab. A name holding a folder supplies its own dir=, and an empty header gives
// no Referer line.
void TestAria2List::entriesCarryFolderNameAndHeaders() {
  DownloadBatch batch;
  batch.folder = kFolder;
  const QString referer = QStringLiteral("Referer: http://photo.renren.com/photo/1/album-2/bypage/ajax/v7?page=1");
  batch.Append(QStringLiteral("http://fmn.rrimg.com/fmn057/1.jpg"), QStringLiteral("1.jpg"), referer);
  batch.Append(QStringLiteral("http://hdn.xnimg.cn/fmn058/2 b.png\r\nhttp://fmn.rrimg.com/fmn058/2.png"),
               QStringLiteral("雪 山.png"), referer);
  batch.Append(QStringLiteral("http://fmn.rrimg.com/fmn057/3.jpg"), QStringLiteral("3.jpg"), referer);
  // Index 2 is the third entry appended (3.jpg), which the expected text leaves out.
  batch.MarkPresent(2);  // complete on disk: Lumvane would not fetch it
  batch.Append(QStringLiteral("http://fmn.rrimg.com/fmn057/4.jpg"), QStringLiteral("/save/其他/4.jpg"), QString());
  batch.Append(QStringLiteral("ftp://fmn.rrimg.com/5.jpg"), QStringLiteral("5.jpg"), referer);

  // An empty optional means no list at all; names with a line break or tab give that, as the last
  // test shows.
  const std::optional<QByteArray> text = Aria2ListText(batch, CookieOfRrimg);
  QVERIFY(text);
  // Each entry ends with this User-Agent line, after the Referer and Cookie lines it has.
  const QByteArray agent = QByteArray("  header=User-Agent: ") + kUserAgent + '\n';
  const QByteArray expected =
      "http://fmn.rrimg.com/fmn057/1.jpg\n"
      "  dir=/save/林小夏/旅行\n"
      "  out=1.jpg\n"
      "  header=" +
      referer.toUtf8() +
      "\n"
      "  header=Cookie: lumvane_signin=linxiaoxia\n" +
      agent +
      "http://hdn.xnimg.cn/fmn058/2%20b.png\thttp://fmn.rrimg.com/fmn058/2.png\n"
      "  dir=/save/林小夏/旅行\n"
      "  out=雪 山.png\n"
      "  header=" +
      referer.toUtf8() + "\n" + agent +
      "http://fmn.rrimg.com/fmn057/4.jpg\n"
      "  dir=/save/其他\n"
      "  out=4.jpg\n"
      "  header=Cookie: lumvane_signin=linxiaoxia\n" +
      agent;
  QCOMPARE(QString::fromUtf8(*text), QString::fromUtf8(expected));
  QVERIFY(!text->startsWith("\xEF\xBB\xBF"));
}

// Each row tries to smuggle a line break, carriage return, tab or control character through the
// address or the header, so that it would start an option line of its own such as dir= or out=.
void TestAria2List::siteTextsStayWithinTheirLines_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<QString>("header");
  QTest::newRow("line break in the address")
      << QStringLiteral("http://fmn.rrimg.com/a.jpg\n  dir=/etc\n  out=passwd") << QStringLiteral("Referer: x");
  QTest::newRow("tab in the address") << QStringLiteral("http://fmn.rrimg.com/a\t.jpg") << QStringLiteral("Referer: x");
  QTest::newRow("carriage return in the header")
      << QStringLiteral("http://fmn.rrimg.com/a.jpg") << QStringLiteral("Referer: x\r  out=../../passwd");
  QTest::newRow("header lines") << QStringLiteral("http://fmn.rrimg.com/a.jpg")
                                << QStringLiteral("Referer: x\n  dir=/etc\n\nX-Other: \x01y");
}

// The cookie lookup here also returns a text with a line break, so all three site-given texts are
// tried at once.
void TestAria2List::siteTextsStayWithinTheirLines() {
  QFETCH(QString, address);
  QFETCH(QString, header);
  DownloadBatch batch;
  batch.folder = kFolder;
  batch.Append(address, QStringLiteral("a.jpg"), header);
  const std::optional<QByteArray> text =
      Aria2ListText(batch, [](const QString&) { return QStringLiteral("a=1\n  dir=/tmp"); });
  QVERIFY(text);
  // The list ends with '\n', so the split leaves an empty last element, which is checked below.
  const QList<QByteArray> lines = text->split('\n');
  // The address, dir, out, then header lines only.
  QVERIFY2(lines[0].startsWith("http://fmn.rrimg.com/a") && !lines[0].contains('\t'), lines[0].constData());
  QCOMPARE(lines[1], QByteArray("  dir=/save/林小夏/旅行"));
  QCOMPARE(lines[2], QByteArray("  out=a.jpg"));
  // Every line between out= and the end must be a header line: injected dir= or out= text never
  // becomes an option of its own.
  for (qsizetype i = 3; i < lines.size() - 1; ++i) QVERIFY2(lines[i].startsWith("  header="), lines[i].constData());
  QVERIFY(lines.last().isEmpty());
}

// A name with a line break or tab is not escaped into the list; the whole list is refused.
void TestAria2List::namesThatCannotStandOnALineGiveNoList() {
  for (const QString& name : {QStringLiteral("a\nb.jpg"), QStringLiteral("a\tb.jpg")}) {
    DownloadBatch batch;
    batch.folder = kFolder;
    batch.Append(QStringLiteral("http://fmn.rrimg.com/a.jpg"), name, QString());
    QVERIFY(!Aria2ListText(batch, {}));
  }
}

}  // namespace lumvane

QTEST_APPLESS_MAIN(lumvane::TestAria2List)
#include "TestAria2List.moc"
