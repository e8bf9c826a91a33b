#include "cli/CliOutput.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>

#include "cli/CliOptions.h"
#include "cli/CliSession.h"
#include "download/NewPictureCounter.h"
#include "table/MyGridCtrl.h"

namespace lumvane {
namespace {

constexpr int kVisibleColumns = 4;
constexpr int kKindColumn = 3;
constexpr int kNewCountColumn = 4;

}  // namespace

bool ShowNewCounts(CliSession& session, const NewCounts& counts) {
  bool allMade = true;
  const AlbumList& albums = session.dlg.Albums;
  session.port.WithTable([&](CMyGridCtrl& table) {
    for (int row = table.GetFixedRowCount(); row < table.GetRowCount(); ++row) {
      const qintptr index = table.CellAt(row, 0)->GetData();
      const auto found = counts.find(static_cast<int>(index));
      if (found == counts.end()) continue;
      if (found->outcome == NewPictureCount::Outcome::Counted) {
        table.SetCellText(row, kNewCountColumn, QString::number(found->count));
      } else if (found->outcome == NewPictureCount::Outcome::Unreadable && index >= 0 && index < albums.Count()) {
        session.port.PrintError(u"lumvane-cli: cannot count the new pictures of album " + table.GetCellText(row, 0) +
                                u' ' + albums.At(static_cast<int>(index)).strName +
                                u": its picture list could not be read");
        allMade = false;
      }
    }
  });
  return allMade;
}

void PrintAlbumRows(CliSession& session, bool newCounts) {
  QTextStream out(stdout);
  session.port.WithTable([&](CMyGridCtrl& table) {
    for (int row = table.GetFixedRowCount(); row < table.GetRowCount(); ++row) {
      QStringList cells;
      for (int col = 0; col < kVisibleColumns + (newCounts ? 1 : 0); ++col) cells.append(table.GetCellText(row, col));
      out << cells.join(u'\t') << '\n';
    }
  });
}

void PrintAlbumJson(CliSession& session, bool newCounts) {
  QTextStream out(stdout);
  const AlbumList& albums = session.dlg.Albums;
  session.port.WithTable([&](CMyGridCtrl& table) {
    for (int row = table.GetFixedRowCount(); row < table.GetRowCount(); ++row) {
      const qintptr index = table.CellAt(row, 0)->GetData();
      if (index < 0 || index >= albums.Count()) continue;
      const ST_PERLISTRECORD& album = albums.At(static_cast<int>(index));
      QJsonObject object{
          {QStringLiteral("number"), album.nListPos + 1},
          {QStringLiteral("name"), album.strName},
          {QStringLiteral("count"), album.nPhotoCount < 0 ? QJsonValue() : QJsonValue(album.nPhotoCount)},
          {QStringLiteral("kind"), table.GetCellText(row, kKindColumn)},
          {QStringLiteral("address"), album.strUrl},
          {QStringLiteral("cover"), album.strCoverUrl},
      };
      if (newCounts) {
        const QString count = table.GetCellText(row, kNewCountColumn);
        object.insert(QStringLiteral("new"), count.isEmpty() ? QJsonValue() : QJsonValue(count.toInt()));
      }
      out << QJsonDocument(object).toJson(QJsonDocument::Compact) << '\n';
    }
  });
}

bool WriteAlbumCsv(CliSession& session, const QString& path) {
  QByteArray bytes;
  session.port.WithTable([&](CMyGridCtrl& table) { bytes = table.CsvBytes(); });
  if (path != u"-") {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
  }
  QFile out;
  return out.open(stdout, QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.flush();
}

void PrintDownloadOutcome(CliSession& session, bool listOnly) {
  const DownloadJobState& state = session.download.state;
  if (!state.started) return;
  for (const PictureFailure& failure : state.failures)
    session.port.PrintError(u"failed: " + failure.address + u"  (" + failure.Reason() + u')');
  for (const QString& list : state.unwrittenLists) session.port.PrintError(u"cannot write " + list);
  for (const QString& page : state.unreadPages)
    session.port.PrintError(u"unread picture list: " + page + u"  (the album ends before it; no marker)");
  if (listOnly) {
    session.port.PrintError(QStringLiteral("lumvane-cli: %1 addresses listed").arg(state.total));
    return;
  }
  QStringList parts = {QString::number(state.saved) + QStringLiteral(" saved")};
  if (state.present > 0) parts.append(QString::number(state.present) + QStringLiteral(" already complete"));
  if (state.filtered > 0) parts.append(QString::number(state.filtered) + QStringLiteral(" outside the size limits"));
  if (state.failed > 0) parts.append(QString::number(state.failed) + QStringLiteral(" failed"));
  const int notFetched = state.total - state.saved - state.present - state.filtered - state.failed;
  if (!state.signInPage.isEmpty() && notFetched > 0)
    parts.append(QString::number(notFetched) + QStringLiteral(" not fetched"));
  QString line = QStringLiteral("lumvane-cli: %1 pictures found: ").arg(state.total) + parts.join(QStringLiteral(", "));
  if (state.albumsAtMarker > 0)
    line += QStringLiteral("; %1 albums collected only what is new since the last download").arg(state.albumsAtMarker);
  if (state.stopped) line += QStringLiteral("; stopped before the end");
  session.port.PrintError(line);
  if (!state.signInPage.isEmpty()) {
    session.port.PrintError(u"lumvane-cli: the site's sign-in session ended (it sent its sign-in page, " +
                            state.signInPage +
                            u"); each album that met it ends at the first picture not saved, and gets no marker");
    session.port.PrintError(
        QStringLiteral("lumvane-cli: sign in again in your browser, then pass its cookies with --cookies FILE or "
                       "--cookies-from-browser firefox[:PROFILE] and run again with --skip-old to fetch the rest"));
  }
}

int DownloadExitStatus(const DownloadJobState& state) {
  if (!state.started) return kExitNothing;
  if (state.failed > 0 || !state.unwrittenLists.isEmpty() || !state.unreadPages.isEmpty() ||
      !state.signInPage.isEmpty())
    return kExitSomeFailed;
  if (state.total == 0 && state.albumsAtMarker == 0) return kExitNothing;
  return kExitDone;
}

}  // namespace lumvane
