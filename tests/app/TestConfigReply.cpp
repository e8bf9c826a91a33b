// The start-up configuration's reply framing and request addresses, and the
// fetch that walks the endpoints over real HTTP until one answers usably.

#include <QTest>

#include "app/ConfigReply.h"
#include "app/RemoteConfig.h"
#include "app/StartupThread.h"
#include "support/FixtureServer.h"
#include "web/HttpSession.h"
#include "web/UrlPageFetcher.h"

namespace lumvane {

// Covers reading a reply into entries, building request addresses, and the endpoint walk in
// RemoteConfig::FetchConfig.
class TestConfigReply : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void readsEntries_data();
  void readsEntries();
  void requestUrl_data();
  void requestUrl();
  void fetchWalksTheEndpoints();
  void fetchWithoutUsableReply();
};

namespace {

// A well-formed reply with one entry for any product, two fields and four sources. Several rows
// below are edits of it.
const QString kGood = QStringLiteral(
    "LUMVANE-CONFIG 1\n"
    "entry *\n"
    "fields=14.12.29.01|http://soft.lumvane.net/update.html\n"
    "sources=腾讯QQ|百度相册|网易相册|人人网\n");

}  // namespace

void TestConfigReply::readsEntries_data() {
  QTest::addColumn<QString>("reply");
  QTest::addColumn<int>("entries");
  QTest::addColumn<int>("usable");  // index of the first usable entry for lumvane_3, -1 none
  QTest::addColumn<QStringList>("fields");
  QTest::addColumn<QStringList>("sources");

  const QStringList fields{"14.12.29.01", "http://soft.lumvane.net/update.html"};
  const QStringList sources{"腾讯QQ", "百度相册", "网易相册", "人人网"};
  QTest::newRow("one entry for any product") << kGood << 1 << 0 << fields << sources;
  // CRLF line ends must read the same as LF.
  QTest::newRow("crlf lines") << QString(kGood).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) << 1 << 0
                              << fields << sources;
  // Everything up to and including the first newline is removed, so the reply starts at "entry *"
  // and yields no entries at all.
  QTest::newRow("no header") << QString(kGood).remove(0, kGood.indexOf(u'\n') + 1) << 0 << -1 << QStringList()
                             << QStringList();
  QTest::newRow("unknown version") << QString(kGood).replace(QStringLiteral("CONFIG 1"), QStringLiteral("CONFIG 2"))
                                   << 0 << -1 << QStringList() << QStringList();
  // Going past kConfigReplyMaxLength rejects the whole reply, even though its start is valid.
  QTest::newRow("too long") << kGood + QString(kConfigReplyMaxLength, u'x') << 0 << -1 << QStringList()
                            << QStringList();
  // Both entries are read, but only the second, for lumvane_3, is usable, so index 1 is expected
  // and its fields are the ones compared.
  QTest::newRow("other product first")
      << QStringLiteral(
             "LUMVANE-CONFIG 1\nentry other_3\nfields=99|http://a/\nentry lumvane_3\nfields=1.0|https://b/\n")
      << 2 << 1 << QStringList{"1.0", "https://b/"} << QStringList();
  // A fields line before any "entry" is dropped. The sole entry has sources but no fields, so it
  // is read yet unusable, and the empty source between "||" is kept.
  QTest::newRow("lines outside an entry are ignored")
      << QStringLiteral("LUMVANE-CONFIG 1\nfields=99|http://a/\nentry *\nsources=甲||丙\n") << 1 << -1 << QStringList()
      << QStringList{"甲", "", "丙"};
  // A backslash before a line break keeps the field going and becomes a newline inside the field.
  QTest::newRow("backslash continues a field")
      << QStringLiteral("LUMVANE-CONFIG 1\nentry *\nfields=14.12.29.01#line one\\\nline two|http://u/\n") << 1 << 0
      << QStringList{"14.12.29.01#line one\nline two", "http://u/"} << QStringList();
  // The entry is read with its fields intact but judged unusable, because its update page is a
  // local path.
  QTest::newRow("update page must be a web address")
      << QStringLiteral("LUMVANE-CONFIG 1\nentry *\nfields=15.0|/usr/bin/xterm\n") << 1 << -1
      << QStringList{"15.0", "/usr/bin/xterm"} << QStringList();
  QTest::newRow("one field is not enough")
      << QStringLiteral("LUMVANE-CONFIG 1\nentry *\nfields=15.0\n") << 1 << -1 << QStringList{"15.0"} << QStringList();
  QTest::newRow("empty version") << QStringLiteral("LUMVANE-CONFIG 1\nentry *\nfields=|http://u/\n") << 1 << -1
                                 << QStringList{"", "http://u/"} << QStringList();
}

void TestConfigReply::readsEntries() {
  QFETCH(QString, reply);
  QFETCH(int, entries);
  QFETCH(int, usable);
  QFETCH(QStringList, fields);
  QFETCH(QStringList, sources);
  const QList<ConfigEntry> read = ReadConfigReply(reply);
  QCOMPARE(read.size(), entries);
  int firstUsable = -1;
  // The loop stops at the first usable entry.
  for (int i = 0; i < read.size() && firstUsable < 0; ++i) {
    if (IsUsableEntry(read[i], ProductIdentifier())) firstUsable = i;
  }
  QCOMPARE(firstUsable, usable);
  if (entries == 0) return;
  // When nothing is usable, entry 0 is the one whose fields and sources are checked.
  const ConfigEntry& shown = read[std::max(usable, 0)];
  QCOMPARE(shown.fields, fields);
  QCOMPARE(shown.sources, sources);
}

void TestConfigReply::requestUrl_data() {
  QTest::addColumn<QString>("endpoint");
  QTest::addColumn<QString>("url");
  // The token is percent-encoded, so its newline becomes %0A. "&" joins the parameters when the
  // endpoint already has a query, and "?" otherwise.
  QTest::newRow("plain") << "http://c.example/config"
                         << "http://c.example/config?f=T&t=0.5000000000000000%0A";
  QTest::newRow("own query") << "http://c.example/c?v=2"
                             << "http://c.example/c?v=2&f=T&t=0.5000000000000000%0A";
  // A "?" at the very start does not count as a query, so "?" is appended again.
  QTest::newRow("question mark first only") << "?x"
                                            << "?x?f=T&t=0.5000000000000000%0A";
}

void TestConfigReply::requestUrl() {
  QFETCH(QString, endpoint);
  QFETCH(QString, url);
  QCOMPARE(RemoteConfig::RequestUrl(endpoint, QStringLiteral("0.5000000000000000\n")), url);
}

// /one answers HTML, which is not a reply, so it is passed over. /two answers, and its second
// entry is usable, so the walk stops there. EndpointNumber and EntryNumber are the 1-based
// positions of the endpoint and the entry that were used.
void TestConfigReply::fetchWalksTheEndpoints() {
  FixtureServer server;
  FixtureScript notConfig;
  notConfig.body = "<html>captive portal</html>";
  server.Serve("/one", notConfig);
  FixtureScript good;
  good.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
  good.body = ("LUMVANE-CONFIG 1\nentry other_3\nfields=99|http://x/\nentry *\nfields=15.1|" +
               server.Url("/update.html") + "\nsources=甲|乙\n")
                  .toUtf8();
  server.Serve("/two", good);
  HttpSession session{QString()};
  UrlPageFetcher fetcher(session);
  RemoteConfig config;
  config.SetEndpoints({server.Url("/one"), server.Url("/two?v=1"), server.Url("/three")});

  QStringList sources{"stale"};
  config.FetchConfig(fetcher, ProductIdentifier(), sources);

  QCOMPARE(config.FieldCount(), 2);
  QCOMPARE(config.GetField(0), QStringLiteral("15.1"));
  QCOMPARE(config.GetField(1), server.Url("/update.html"));
  // A field index past the end gives an empty string.
  QCOMPARE(config.GetField(2), QString());
  QCOMPARE(sources, (QStringList{"甲", "乙"}));
  QCOMPARE(config.EndpointNumber(), 2);
  QCOMPARE(config.EntryNumber(), 2);
  const QList<FixtureRequest> requests = server.Requests();
  QCOMPARE(requests.size(), 2);  // the third endpoint is never asked
  const QByteArray second = requests[1].request.target;
  // The endpoint's own "v=1" is kept and "&" joins the added parameters. The token starts "0." and
  // ends in an encoded newline.
  QVERIFY2(second.startsWith("/two?v=1&f=T&t=0.") && second.endsWith("%0A"), second.constData());
}

// The closed port and the empty endpoint both fail, and /old has only an entry whose update page
// is a file address. So nothing is taken, the stale sources are cleared rather than kept, and the
// counters report the last endpoint and entry tried.
void TestConfigReply::fetchWithoutUsableReply() {
  FixtureServer server;
  FixtureScript localPage;
  localPage.body = "LUMVANE-CONFIG 1\nentry *\nfields=15.0|file:///etc/passwd\n";
  server.Serve("/old", localPage);
  const QString closedPort = QStringLiteral("http://127.0.0.1:1/config");
  HttpSession session{QString()};
  UrlPageFetcher fetcher(session);
  RemoteConfig config;
  config.SetEndpoints({closedPort, QString(), server.Url("/old")});

  QStringList sources{"stale"};
  config.FetchConfig(fetcher, ProductIdentifier(), sources);

  QCOMPARE(config.FieldCount(), 0);
  QVERIFY(sources.isEmpty());
  QCOMPARE(config.EndpointNumber(), 3);
  QCOMPARE(config.EntryNumber(), 1);
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestConfigReply)
#include "TestConfigReply.moc"
