// The "预览图" box: the album table becomes a wall of covers fetched a few
// at a time, and back; a click during a conversion asks whether to stop it.

#include <QBuffer>
#include <QCheckBox>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ModalAnswerer.h"
#include "WindowRig.h"
#include "app/ControlIds.h"
#include "app/LumvaneDlg.h"
#include "catalogue/AlbumTableRows.h"
#include "port/QtDialogPort.h"
#include "support/FixtureServer.h"
#include "table/MyGridCtrl.h"
#include "window/LumvaneApp.h"

using namespace lumvane;
using namespace lumvane::tests;

namespace {

// 14 albums fill thumbnail rows of 6, 6 and 2.
constexpr int kAlbums = 14;

// Encodes one plain 400 × 300 image as JPEG in memory. These bytes are the body for every cover
// request.
QByteArray Cover() {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return bytes;
}

// Albums whose covers the fixture serves, each after `delayMs`; album 3
// has no cover address.
void AddAlbums(WindowRig& rig, FixtureServer& server, int delayMs) {
  // A single script answers every cover request. The `n=` query only makes each album's address
  // distinct, and `headerDelayMs` holds the response headers back.
  FixtureScript cover;
  cover.headers = {{"Content-Type", "image/jpeg"}};
  cover.body = Cover();
  cover.headerDelayMs = delayMs;
  server.Serve("/cover.jpg", cover);
  CLumvaneDlg& dlg = rig.Dlg();
  for (int i = 0; i < kAlbums; ++i) {
    auto record = std::make_unique<ST_PERLISTRECORD>();
    record->strName = QStringLiteral("相册%1").arg(i + 1);
    record->strUrl = QStringLiteral("http://photo.renren.com/album-%1").arg(i);
    // Index 3, the fourth album, gets no cover address. The assertions below depend on that gap.
    if (i != 3) record->strCoverUrl = server.Url("/cover.jpg?n=" + QByteArray::number(i));
    dlg.Albums.records.push_back(std::move(record));
    // The record is pushed before `ShowAlbumRow`, so row i can read the record just added.
    ShowAlbumRow(dlg, i);
  }
}

// Collects the non-empty texts row by row and left to right inside `WithTable`, so empty trailing
// cells drop out.
QStringList CellTexts(WindowRig& rig) {
  QStringList texts;
  rig.Port().WithTable([&](CMyGridCtrl& table) {
    for (int row = 0; row < table.GetRowCount(); ++row) {
      for (int col = 0; col < table.GetColumnCount(); ++col) {
        const QString text = table.GetCellText(row, col);
        if (!text.isEmpty()) texts.append(text);
      }
    }
  });
  return texts;
}

// Presses `button` in the next message box.
void AnswerNextBox(QMessageBox::StandardButton button, QStringList* asked) {
  // The box opens a nested event loop inside the click that shows it. This timer is started before
  // that click and fires from within the loop. Ticks that find no modal box do nothing. The first
  // tick that finds one records its text, presses the button, and deletes the timer.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, button, asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    asked->append(box->text());
    box->button(button)->click();
    timer->deleteLater();
  });
  timer->start(10);
}

}  // namespace

class TestViewConversion : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void coversFillTheTableAndTheListComesBack() {
    WindowRig rig;
    QVERIFY(rig.Start());
    FixtureServer server;
    AddAlbums(rig, server, 0);
    rig.Click(IDC_PREVIEW);
    QVERIFY(rig.WaitIdle());
    QVERIFY(rig.Dlg().ThumbView);
    QStringList expected;
    for (int i = 1; i <= kAlbums; ++i) expected.append(QStringLiteral("%1.相册%1").arg(i));
    // Covers arrive asynchronously, so this retries until the texts read "1.相册1" through
    // "14.相册14".
    QTRY_COMPARE(CellTexts(rig), expected);
    // There are 13 pictures because the coverless album added none.
    QCOMPARE(rig.Port().Pictures().Count(), kAlbums - 1);
    int rows = 0;
    rig.Port().WithTable([&](CMyGridCtrl& table) {
      rows = table.GetRowCount();
      // Cell (0, 3) is the coverless album. Cell (0, 4) gets image 3 rather than 4, because no
      // index was used for album 3.
      QCOMPARE(table.CellAt(0, 3)->GetImage(), -1);  // the album without a cover
      QCOMPARE(table.CellAt(0, 4)->GetImage(), 3);
    });
    QCOMPARE(rows, 3);
    QVERIFY(!rig.Control(IDC_FIND_LINK)->isEnabled());
    QVERIFY(!rig.Control(IDC_FILTER_LINK)->isEnabled());
    // The file name follows the album index, 0 to 13, not the picture index 0 to 12. So 13.jpg is
    // the last album's cover.
    QVERIFY(QFile::exists(rig.Folder() + u"tmp/13.jpg"));

    // Back to the list, and to the covers again without fetching them.
    rig.Click(IDC_PREVIEW);
    QVERIFY(rig.WaitIdle());
    QTRY_VERIFY(rig.Control(IDC_FIND_LINK)->isEnabled());
    // Once the first cells read as the list's column headers again, the table is back in list
    // form.
    QCOMPARE(CellTexts(rig).mid(0, 4), (QStringList{"序号", "名称", "数量", "备注"}));
    const qsizetype fetched = server.Requests().size();
    rig.Click(IDC_PREVIEW);
    QVERIFY(rig.WaitIdle());
    // An unchanged request count and picture count show that the second conversion reused the
    // covers it already had.
    QCOMPARE(server.Requests().size(), fetched);
    QCOMPARE(rig.Port().Pictures().Count(), kAlbums - 1);
  }

  void aClickDuringAConversionAsks_data() {
    QTest::addColumn<bool>("stop");
    QTest::newRow("no: it goes on") << false;
    QTest::newRow("yes: it stops") << true;
  }
  void aClickDuringAConversionAsks() {
    QFETCH(bool, stop);
    WindowRig rig;
    QVERIFY(rig.Start());
    FixtureServer server;
    // Each cover is held back 400 ms, which keeps the conversion busy when the second click
    // arrives.
    AddAlbums(rig, server, 400);
    auto* preview = qobject_cast<QCheckBox*>(rig.Control(IDC_PREVIEW));
    rig.Click(IDC_PREVIEW);
    // Waiting for the first cover request makes sure the conversion has begun before the test
    // clicks again.
    QVERIFY(server.WaitForRequests(1, 10000));
    QStringList asked;
    AnswerNextBox(stop ? QMessageBox::Yes : QMessageBox::No, &asked);
    rig.Click(IDC_PREVIEW);
    // Exactly one question is asked, and this is its text.
    QCOMPARE(asked, QStringList{"模式转换未完成,是否中断?"});
    // Either way the box stays as the conversion left it.
    QVERIFY(preview->isChecked());
    QVERIFY(rig.WaitIdle());
    // After the conversion goes idle, stopping leaves fewer than 14 cells filled, while going on
    // fills all 14.
    const qsizetype shown = CellTexts(rig).size();
    if (stop) {
      QVERIFY2(shown < kAlbums, qPrintable(QString::number(shown)));
    } else {
      QCOMPARE(shown, kAlbums);
    }
    QVERIFY(preview->isChecked());
  }

  // The covers view is switched on while the table is still empty. The album list fetched
  // afterwards must appear as covers.
  void anAlbumListInTheThumbnailViewShowsCovers() {
    AppOptions options;
    options.demo = true;
    WindowRig rig(options);
    QVERIFY(rig.Start());
    ModalAnswerer answerer;
    rig.Click(IDC_PREVIEW);
    QVERIFY(rig.WaitIdle());
    rig.Click(IDC_GET_ALBUMS);
    QVERIFY(rig.WaitIdle());
    const int albums = rig.Dlg().Albums.Count();
    // More than 6 albums means at least two rows of covers.
    QVERIFY(albums > 6);
    const QStringList texts = CellTexts(rig);
    QCOMPARE(texts.size(), albums);
    QVERIFY(texts.front().startsWith(QStringLiteral("1.")));
    QTRY_VERIFY(rig.Port().Pictures().Count() > 0);
    QVERIFY(rig.Dlg().Albums.At(0).nThumbIndex >= 0);
    // Search and filter stay gray: they work on list rows.
    QTRY_VERIFY(rig.Control(IDC_EXPORT_LINK)->isEnabled());
    QVERIFY(!rig.Control(IDC_FIND_LINK)->isEnabled());
    QVERIFY(!rig.Control(IDC_FILTER_LINK)->isEnabled());
  }

  // The gate is installed before `Start`, so every fetcher the context creates from then on goes
  // through it.
  void noConversionWhileAJobRuns() {
    AppOptions options;
    options.demo = true;
    WindowRig rig(options);
    FetchGate gate;
    gate.Install(rig.App().Context());
    QVERIFY(rig.Start());
    ModalAnswerer answerer;
    rig.Click(IDC_GET_ALBUMS);
    QVERIFY(rig.WaitIdle());
    rig.Port().SetControlText(IDC_SAVE_PATH, rig.Folder() + u"saved/");
    rig.Port().WithTable([](CMyGridCtrl& table) { table.SelectAllCells(); });
    // The gate closes only after the list has loaded, so only the download's fetches are held.
    gate.Close();
    rig.Click(IDC_DOWNLOAD);
    auto* preview = qobject_cast<QCheckBox*>(rig.Control(IDC_PREVIEW));
    rig.Click(IDC_PREVIEW);
    // With a job running, the click is refused: the box stays unchecked, the view state stays
    // idle, and no thumbnail view appears.
    QVERIFY(!preview->isChecked());
    QCOMPARE(rig.Dlg().ViewState.load(), quint8{VIEW_IDLE});
    QVERIFY(!rig.Dlg().ThumbView);
    // The second click stops the download. Opening the gate then frees the held fetch at once
    // instead of after 10 seconds.
    rig.Click(IDC_DOWNLOAD);  // stop
    gate.Open();
    QVERIFY(rig.WaitIdle());
  }
};

QTEST_MAIN(TestViewConversion)
#include "TestViewConversion.moc"
