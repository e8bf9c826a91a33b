// Naming pictures by the user's rule: the examples users rely on, numbering
// of repeated names, name length limits, and site text that looks like a path.

#include <QDir>
#include <QSet>
#include <QTest>

#include "app/ControlIds.h"
#include "catalogue/AlbumListJob.h"
#include "download/AlbumCollection.h"
#include "download/PictureNaming.h"
#include "download/SavedPictureRecord.h"
#include "platform/NameLimits.h"
#include "settings/SiteKind.h"
#include "support/TestSession.h"

namespace lumvane {

// Drives picture naming through AlbumCollection with a chosen SaveRule and checks the names,
// folders and side files that result. Naming fills a TestSession with numbered albums and sets the
// rule for Renren. Its Add starts a new AlbumCollection only when the album changes, so pictures
// of one album share one batch and its numbering, and Names reads that batch back. Table tests
// cover name sources, prefix escapes and folder rules. The others check repeat numbering against a
// plain reference, length limits, descriptions that look like paths, the skip-old marker, records
// of earlier runs, the name list and EnsureFolderPath.
class TestPictureNaming : public QObject {
  Q_OBJECT

 private:
  // A session with `albums` albums named "Album N", the rule `rule` for
  // Renren, and the download set up to save into a fresh folder.
  struct Naming {
    // Albums are named "Album 1" to "Album N" with matching addresses, so album index 1 is "Album
    // 2".
    explicit Naming(const SaveRule& rule, int albums = 3) {
      for (int i = 1; i <= albums; ++i) {
        ST_PERLISTRECORD record;
        record.strName = u"Album " + QString::number(i);
        record.strUrl = u"http://photo.renren.com/photo/1/album-" + QString::number(i) + u"/";
        AddAlbum(session.dlg, record);
      }
      session.dlg.CurrentSiteKind = SITE_RENREN;
      session.dlg.Settings.SetRule(SITE_RENREN, rule);
    }
    void Add(const QString& description, const QString& address = QStringLiteral("http://p.example/a/b.jpg"),
             int album = 0) {
      // Adding to the same album again keeps the existing collection, so numbering of repeated
      // names carries on across calls.
      if (!collection || collection->albumIndex != album)
        collection = std::make_unique<AlbumCollection>(session.dlg, album, session.ProgramFolder());
      AddPicture(*collection, address, description, QStringLiteral("Referer: x"));
    }
    // Before any Add there is no collection, and the list is empty.
    QStringList Names() const { return collection ? collection->batch.Names() : QStringList(); }
    TestSession session;
    std::unique_ptr<AlbumCollection> collection;
  };

 private Q_SLOTS:
  void namesFollowTheRule_data();
  void namesFollowTheRule();
  void folderFollowsTheRule_data();
  void folderFollowsTheRule();
  void numberingMatchesProbingFromOne();
  void manyEqualNamesAreNumberedInOrder();
  void longNamesFitTheFileSystem();
  void absolutePathsStayInsideTheSaveFolder_data();
  void absolutePathsStayInsideTheSaveFolder();
  void skipOldStopsAtTheMarker();
  void earlierRecordNamesOnlyFilesOfTheAlbum();
  void nameListHoldsEveryDescription();
  void ensureFolderPath_data();
  void ensureFolderPath();
};

void TestPictureNaming::namesFollowTheRule_data() {
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<int>("nameSource");
  QTest::addColumn<QStringList>("descriptions");
  QTest::addColumn<QStringList>("addresses");
  QTest::addColumn<int>("album");
  QTest::addColumn<QStringList>("names");

  const QStringList one = {QStringLiteral("http://p.example/a/b.jpg")};
  // With name source 0 the description is used; the slash and colon are removed from it.
  QTest::newRow("description cleaned") << QString() << 0 << QStringList{"My/Trip: day 1"} << one << 0
                                       << QStringList{"MyTrip day 1.jpg"};
  QTest::newRow("address keeps its extension as written")
      << QString() << 2 << QStringList{"x"} << QStringList{"http://p.example/pics/abc.PNG"} << 0
      << QStringList{"abc.PNG"};
  // An extension that is not recognised is kept as part of the name, and ".jpg" is appended.
  QTest::newRow("unknown extension gets .jpg")
      << QString() << 2 << QStringList{"x"} << QStringList{"http://p.example/pics/abc.webp"} << 0
      << QStringList{"abc.webp.jpg"};
  // With name source 2 the address is used, but one without a folder falls back to the sequence
  // number, here 1.
  QTest::newRow("address without a folder gives the sequence")
      << QString() << 2 << QStringList{"x"} << QStringList{"/abc.png"} << 0 << QStringList{"1.jpg"};
  // A repeat is numbered after the whole description, and the extension is then added again,
  // giving "abc.jpg(1).jpg".
  QTest::newRow("repeated names with an extension")
      << QString() << 0 << QStringList{"abc.jpg", "abc.jpg", "abc.jpg"} << one << 0
      << QStringList{"abc.jpg", "abc.jpg(1).jpg", "abc.jpg(2).jpg"};
  QTest::newRow("repeated names without one")
      << QString() << 0 << QStringList{"Title", "Title"} << one << 0 << QStringList{"Title.jpg", "Title(1).jpg"};
  // Names that differ only in case count as taken, so "TITLE" becomes "TITLE(1)".
  QTest::newRow("names equal but for case") << QString() << 0 << QStringList{"Title", "TITLE", "title"} << one << 0
                                            << QStringList{"Title.jpg", "TITLE(1).jpg", "title(2).jpg"};
  // A name of dots alone is replaced by the characters the expected name shows.
  QTest::newRow("only dots") << QString() << 0 << QStringList{"..."} << one << 0 << QStringList{"。。。.jpg"};
  // A description of blanks takes the album name; album index 1 gives "Album 2".
  QTest::newRow("empty description takes the album name")
      << QString() << 0 << QStringList{"  "} << one << 1 << QStringList{"Album 2.jpg"};
  QTest::newRow("sequence numbers") << QString() << 1 << QStringList{"a", "b"} << one << 0
                                    << QStringList{"1.jpg", "2.jpg"};
  // ?9 writes the album position in four digits: index 2 gives "0003".
  QTest::newRow("album position with four digits")
      << QStringLiteral("?9_") << 0 << QStringList{"sea"} << one << 2 << QStringList{"0003_sea.jpg"};
  // For album index 1, the five escapes expand to "Album 2", "1", "2", "0" and "3".
  QTest::newRow("escapes of the album and the list") << QStringLiteral("?1-?2-?3-?6-?7 ") << 0 << QStringList{"sea"}
                                                     << one << 1 << QStringList{"Album 2-1-2-0-3 sea.jpg"};
  // Escapes inside a name taken from an address are expanded too, so album index 1 gives
  // "0002-b.gif".
  QTest::newRow("escapes inside an address name")
      << QString() << 2 << QStringList{"x"} << QStringList{"http://p.example/a/?9-b.gif"} << 1
      << QStringList{"0002-b.gif"};
}

void TestPictureNaming::namesFollowTheRule() {
  QFETCH(QString, prefix);
  QFETCH(int, nameSource);
  QFETCH(QStringList, descriptions);
  QFETCH(QStringList, addresses);
  QFETCH(int, album);
  SaveRule rule;
  rule.prefix = prefix;
  rule.nameSource = static_cast<quint8>(nameSource);
  Naming naming(rule);
  for (const QString& description : descriptions) naming.Add(description, addresses.value(0), album);
  QTEST(naming.Names(), "names");
}

void TestPictureNaming::folderFollowsTheRule_data() {
  QTest::addColumn<QString>("folderPrefix");
  QTest::addColumn<int>("folderSource");
  QTest::addColumn<QString>("folder");
  QTest::newRow("album name") << QString() << 0 << QStringLiteral("Album 3");
  // In a folder prefix, ?2 stays literal and is followed by the album name.
  QTest::newRow("?2 is no escape for folders") << QStringLiteral("?2") << 0 << QStringLiteral("2Album 3");
  QTest::newRow("position, no album name") << QStringLiteral("?3-") << 1 << QStringLiteral("3-");
  // Folder source 1 with an empty prefix puts pictures straight into the program folder.
  QTest::newRow("no folder at all") << QString() << 1 << QString();
}

void TestPictureNaming::folderFollowsTheRule() {
  QFETCH(QString, folderPrefix);
  QFETCH(int, folderSource);
  QFETCH(QString, folder);
  SaveRule rule;
  rule.folderPrefix = folderPrefix;
  rule.folderSource = static_cast<quint8>(folderSource);
  Naming naming(rule);
  naming.Add(QStringLiteral("pic"), QStringLiteral("http://p.example/a/b.jpg"), 2);
  // The expected folder is the program folder, plus the album folder and a slash when there is
  // one.
  const QString expected = naming.session.ProgramFolder() + (folder.isEmpty() ? QString() : folder + u'/');
  QCOMPARE(naming.collection->batch.folder, expected);
  // The folder is made when a picture is fetched, not by naming.
  QCOMPARE(QFileInfo::exists(expected), folder.isEmpty());
}

// The plain numbering probes "(1)", "(2)", … from the start for every
// picture; the namer resumes where it stopped. Both must give the same names.
void TestPictureNaming::numberingMatchesProbingFromOne() {
  // The pool mixes case, extensions and names that already look numbered, so resumed numbering
  // meets names that descriptions took literally.
  const QStringList pool = {"a", "A", "a(1)", "b.jpg", "b", "B.JPG", "a(2).jpg", "c(1)", "c", "b.jpg(1)"};
  QStringList descriptions;
  // (i*7 + i/3) % 10 scatters the picks; for example, i=4 gives 29 % 10 = 9, which is "b.jpg(1)".
  for (int i = 0; i < 400; ++i) descriptions.append(pool[(i * 7 + i / 3) % pool.size()]);

  Naming naming{SaveRule{}};
  for (const QString& description : descriptions) naming.Add(description);

  QStringList expected;
  // The reference check compares against every earlier name, ignoring case.
  auto taken = [&](const QString& name) {
    for (const QString& other : expected) {
      if (other.compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  };
  for (const QString& stem : descriptions) {
    QString name = stem;
    QString ext = QStringLiteral(".jpg");
    // A recognised extension is split off and kept; anything else gets ".jpg", as the namer does.
    if (HasPictureExtension(name)) {
      ext = name.mid(name.lastIndexOf(u'.'));
      name.truncate(name.lastIndexOf(u'.'));
    }
    // Probing restarts at 1 for each picture and numbers the full description, not the split name.
    for (unsigned k = 1; taken(name + ext); ++k) name = stem + u'(' + QString::number(k) + u')';
    expected.append(name + ext);
  }
  QCOMPARE(naming.Names(), expected);
}

void TestPictureNaming::manyEqualNamesAreNumberedInOrder() {
  Naming naming{SaveRule{}};
  constexpr int kPictures = 20000;
  for (int i = 0; i < kPictures; ++i) naming.Add(QStringLiteral("Title"));
  const QStringList names = naming.Names();
  QCOMPARE(names.size(), kPictures);
  QCOMPARE(names.front(), QStringLiteral("Title.jpg"));
  QCOMPARE(names[1], QStringLiteral("Title(1).jpg"));
  // 20000 equal titles: the first is bare and the rest are numbered 1 to 19999 in order.
  QCOMPARE(names.back(), QStringLiteral("Title(19999).jpg"));
}

void TestPictureNaming::longNamesFitTheFileSystem() {
  Naming naming{SaveRule{}};
  // 300 characters take 900 bytes in UTF-8.
  const QString wide = QString(300, QChar(0x4E2D));                       // three bytes each in UTF-8
  // 100 characters outside the BMP take 200 UTF-16 units and 400 bytes in UTF-8.
  const QString astral = QString::fromUcs4(U"\U0001F600").repeated(100);  // four bytes, two units each
  for (const QString& description : QStringList{wide, wide, astral, wide + u".png"}) naming.Add(description);
  const QStringList names = naming.Names();
  // Names stay distinct even after being shortened.
  QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
  for (const QString& name : names) {
    QVERIFY2(NameComponentLength(name) <= MaxNameComponentLength(), qPrintable(name));
    // The character just before ".jpg" must not be a lone high surrogate, which would mean
    // shortening split a pair.
    QVERIFY(!name.isEmpty() && !name.at(name.size() - 5).isHighSurrogate());
    QFile file(naming.session.ProgramFolder() + name);
    // Opening each file for writing shows the file system accepts the name.
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
  }
  // The second wide name is the first one repeated, so it is numbered; the ".png" name keeps its
  // extension.
  QVERIFY(names[1].endsWith(QStringLiteral("(1).jpg")));
  QVERIFY(names[3].endsWith(QStringLiteral(".png")));
}

void TestPictureNaming::absolutePathsStayInsideTheSaveFolder_data() {
  QTest::addColumn<QString>("description");
  QTest::addColumn<bool>("kept");
  QTest::newRow("system file") << QStringLiteral("/etc/passwd") << false;
  QTest::newRow("climbing out") << QStringLiteral("%1/../../x.jpg") << false;
  QTest::newRow("drive letter") << QStringLiteral("C:\\Windows\\x.jpg") << false;
  QTest::newRow("inside the save folder") << QStringLiteral("%1/sub/x.jpg") << true;
  // A NUL would cut the path short where the system reads it.
  QTest::newRow("inside, with a NUL") << QStringLiteral("%1/in") + QChar(0) + QStringLiteral("side.jpg") << false;
}

void TestPictureNaming::absolutePathsStayInsideTheSaveFolder() {
  QFETCH(QString, description);
  QFETCH(bool, kept);
  Naming naming{SaveRule{}};
  const QString root = QDir::cleanPath(naming.session.ProgramFolder());
  // %1 becomes the cleaned program folder, so these descriptions are absolute paths.
  if (description.contains(QStringLiteral("%1"))) description = description.arg(root);
  naming.Add(description);
  const QString name = naming.Names().front();
  if (kept) {
    // A path inside the save folder is kept exactly as written.
    QCOMPARE(name, description);
  } else {
    QVERIFY2(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0)), qPrintable(name));
    // A rejected path is flattened into one name, and the joined path still starts under the root.
    QVERIFY(PicturePath(naming.collection->batch.folder, name).startsWith(root + u'/'));
  }
}

void TestPictureNaming::skipOldStopsAtTheMarker() {
  SaveRule rule;
  rule.options = OPT_SKIP_OLD;
  Naming naming(rule);
  const QString albumFolder = naming.session.ProgramFolder() + QStringLiteral("Album 1/");
  QVERIFY(QDir().mkpath(albumFolder));
  {
    // The marker holds the address as raw UTF-16 code units, with no terminator.
    QFile marker(albumFolder + QStringLiteral(".pic.orv"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    const QString address = QStringLiteral("http://p.example/old.jpg");
    marker.write(reinterpret_cast<const char*>(address.utf16()), address.size() * 2);
  }
  naming.Add(QStringLiteral("new"), QStringLiteral("http://p.example/new.jpg"));
  naming.Add(QStringLiteral("old"), QStringLiteral("http://p.example/old.jpg"));
  // The picture before the marker is named. The one whose address matches the marker is not added,
  // and markerMet is set.
  QCOMPARE(naming.Names(), QStringList{"new.jpg"});
  QVERIFY(naming.collection->markerMet);

  // An empty address is no picture, and without a marker it does not end
  // collecting either.
  Naming fresh(rule);
  // An empty address adds nothing and does not count as reaching a marker.
  fresh.Add(QStringLiteral("no address"), QString());
  QCOMPARE(fresh.Names().size(), 0);
  QVERIFY(!fresh.collection->markerMet);
}

// The record of an earlier run may be damaged or planted: a file it names
// outside the album is neither taken as the picture nor touched later.
void TestPictureNaming::earlierRecordNamesOnlyFilesOfTheAlbum() {
  SaveRule rule;
  rule.options = OPT_SKIP_OLD;
  // With no album folder, the record and the pictures share the program folder.
  rule.folderSource = FOLDER_NONE;
  Naming naming(rule);
  const QString folder = naming.session.ProgramFolder();
  QTemporaryDir elsewhere;
  const QString outside = elsewhere.filePath(QStringLiteral("outside.jpg"));
  // Both files exist, so only their location decides whether the record is honoured.
  for (const QString& path : {QString(folder + u"kept.jpg"), outside}) QVERIFY(QFile(path).open(QIODevice::WriteOnly));
  SavedPictureRecord record;
  record.Note(QStringLiteral("http://p/a.jpg"), QStringLiteral("kept.jpg"));
  record.Note(QStringLiteral("http://p/b.jpg"), outside);
  // This path climbs out of the folder and back into it, and it is still not taken as the picture.
  record.Note(QStringLiteral("http://p/c.jpg"), QStringLiteral("../") + QDir(folder).dirName() + u"/kept.jpg");
  QVERIFY(record.Save(folder));
  naming.Add(QStringLiteral("a"), QStringLiteral("http://p/a.jpg"));
  naming.Add(QStringLiteral("b"), QStringLiteral("http://p/b.jpg"));
  naming.Add(QStringLiteral("c"), QStringLiteral("http://p/c.jpg"));
  // a reuses kept.jpg and is marked present, while b and c are named from their descriptions and
  // must be fetched.
  QCOMPARE(naming.Names(), (QStringList{"kept.jpg", "b.jpg", "c.jpg"}));
  const DownloadBatch& batch = naming.collection->batch;
  QVERIFY(batch.IsPresent(0));
  QVERIFY(!batch.IsPresent(1));
  QVERIFY(!batch.IsPresent(2));
}

void TestPictureNaming::nameListHoldsEveryDescription() {
  SaveRule rule;
  rule.options = OPT_NAME_LIST;
  Naming naming(rule);
  for (const QString& description : {QStringLiteral("海边"), QStringLiteral("a/b"), QStringLiteral("海边")}) {
    naming.Add(description);
  }
  // The album folder must exist before the name list can be written into it.
  QVERIFY(MakeAlbumFolder(naming.collection->batch.folder));
  WriteNameList(*naming.collection);
  QFile list(naming.session.ProgramFolder() + QStringLiteral("Album 1/Album 1.txt"));
  QVERIFY(list.open(QIODevice::ReadOnly));
  const QByteArray bytes = list.readAll();
  // The list starts with the UTF-16 little-endian byte order mark.
  QVERIFY(bytes.startsWith("\xFF\xFE"));
  const QString text =
      QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
  // Descriptions are written as given, with slashes and duplicates, each ending in CRLF.
  QCOMPARE(text, QStringLiteral("海边\r\na/b\r\n海边\r\n"));
}

void TestPictureNaming::ensureFolderPath_data() {
  QTest::addColumn<QString>("path");  // %1: a fresh folder
  QTest::addColumn<QString>("normalised");
  QTest::addColumn<bool>("made");
  // Blanks are trimmed and a trailing slash is added, and the path argument is changed in place.
  QTest::newRow("spaces and no separator") << QStringLiteral("  %1/a b/c ") << QStringLiteral("%1/a b/c/") << true;
  QTest::newRow("already there") << QStringLiteral("%1/") << QStringLiteral("%1/") << true;
  // A file in the way makes the call fail with one message naming that file.
  QTest::newRow("a file in the way") << QStringLiteral("%1/file/x") << QStringLiteral("%1/file/x/") << false;
}

void TestPictureNaming::ensureFolderPath() {
  QFETCH(QString, path);
  QFETCH(QString, normalised);
  QFETCH(bool, made);
  QTemporaryDir root;
  QFile file(root.path() + QStringLiteral("/file"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.close();
  RecordingPort port;
  path = path.arg(root.path());
  QCOMPARE(EnsureFolderPath(port, path), made);
  QCOMPARE(path, normalised.arg(root.path()));
  if (made) {
    QVERIFY(QFileInfo(path).isDir());
    QVERIFY(port.Messages().isEmpty());
  } else {
    QCOMPARE(port.MessageTexts(), QStringList{root.path() + QStringLiteral("/file")});
  }
}

}  // namespace lumvane

QTEST_GUILESS_MAIN(lumvane::TestPictureNaming)
#include "TestPictureNaming.moc"
