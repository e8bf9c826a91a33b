// Times the album table's window with many albums: filling the table, one
// paint pass at the top and in the middle (its cost should not grow with
// the rows), select-all, sorting by name both ways, the filter and the CSV
// bytes. Runs the table of 2,000 rows beside the one of 20,000 and prints
// the medians in milliseconds.

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/HeadlessDialogPort.h"
#include "app/LumvaneDlg.h"
#include "catalogue/AlbumTableRows.h"
#include "context/AppContext.h"
#include "dialog/AlbumFilter.h"
#include "grid/GridWidget.h"
#include "table/MyGridCtrl.h"

namespace lumvane {
namespace {

constexpr int kRuns = 7;

// The window's table, reached the way jobs reach it.
class BenchPort : public HeadlessDialogPort {
 public:
  explicit BenchPort(CMyGridCtrl& table) : table_(table) {}
  void OpenInShell(const QString&) override {}
  void WithTable(const std::function<void(CMyGridCtrl&)>& action) override { action(table_); }

 private:
  MessageAnswer ShowMessageBox(const QString&, const QString&, MessageButtons) override { return MessageAnswer::No; }
  void ShowLogin(const QString&) override {}
  CMyGridCtrl& table_;
};

AppContextOptions Options(const QTemporaryDir& folder) {
  AppContextOptions options;
  options.programFolder = folder.path() + u'/';
  return options;
}

struct Bench {
  explicit Bench(int albums) : app(Options(folder)), port(table), dlg(app, port, folder.path() + u'/'), widget(table) {
    widget.resize(900, 700);
    static const QString kThemes[] = {"风景", "美食", "同学", "宠物", "花草", "夜景", "街头", "日常", "旅行", "家庭"};
    QRandomGenerator random(20141229);
    for (int k = 0; k < albums; ++k) {
      auto record = std::make_unique<ST_PERLISTRECORD>();
      record->strName = kThemes[random.bounded(10)] + u' ' + QString::number(random.bounded(1000000));
      record->nPhotoCount = static_cast<int>(random.bounded(500));
      dlg.Albums.records.push_back(std::move(record));
    }
  }

  void Fill() {
    ResetAlbumTable(dlg);
    for (int k = 0; k < dlg.Albums.Count(); ++k) ShowAlbumRow(dlg, k);
    table.FitAllRows();
    QCoreApplication::processEvents();
  }

  void Paint() {
    QPixmap pixmap(widget.viewport()->size());
    widget.viewport()->render(&pixmap);
  }

  QTemporaryDir folder;
  AppContext app;
  CMyGridCtrl table;
  BenchPort port;
  CLumvaneDlg dlg;
  GridWidget widget;
};

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Median milliseconds of `runs` runs of `step`, each after `prepare`.
double Time(const std::function<void()>& step, const std::function<void()>& prepare = {}, int runs = kRuns) {
  std::vector<double> times;
  for (int k = 0; k < runs; ++k) {
    if (prepare) prepare();
    QElapsedTimer timer;
    timer.start();
    step();
    times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
  }
  return Median(times);
}

struct Figures {
  double fill, paintTop, paintMiddle, selectAll, sortUp, sortDown, filterFew, filterAll, csv;
};

Figures Measure(int albums) {
  Bench bench(albums);
  Figures f{};
  f.fill = Time([&] { bench.Fill(); });
  f.paintTop = Time([&] { bench.Paint(); }, {}, 25);
  bench.widget.verticalScrollBar()->setValue(bench.widget.verticalScrollBar()->maximum() / 2);
  f.paintMiddle = Time([&] { bench.Paint(); }, {}, 25);
  f.selectAll = Time([&] { bench.table.SelectAllCells(); }, [&] { bench.table.ClearSelection(); });
  // Each header click on the name column turns the order round and renumbers.
  f.sortUp = Time([&] { bench.table.OnHeaderClick(CCellID(0, 1)); }, [&] { bench.table.SortOnColumn(1, false); });
  f.sortDown = Time([&] { bench.table.OnHeaderClick(CCellID(0, 1)); }, [&] { bench.table.SortOnColumn(1, true); });
  f.csv = Time([&] { (void)bench.table.CsvBytes(); });
  // Each run rebuilds the rows from the whole album list.
  f.filterFew = Time([&] { FilterAlbumRows(bench.dlg, QStringLiteral("风景 1")); });
  f.filterAll = Time([&] { FilterAlbumRows(bench.dlg, QString()); });
  return f;
}

}  // namespace
}  // namespace lumvane

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  using lumvane::Figures;
  const Figures small = lumvane::Measure(2000);
  const Figures large = lumvane::Measure(20000);
  std::printf("album table, median ms         2,000 rows  20,000 rows\n");
  const auto line = [](const char* what, double a, double b) { std::printf("%-30s %11.2f %12.2f\n", what, a, b); };
  line("fill (reset + rows + fit)", small.fill, large.fill);
  line("paint pass, top", small.paintTop, large.paintTop);
  line("paint pass, middle", small.paintMiddle, large.paintMiddle);
  line("select all", small.selectAll, large.selectAll);
  line("sort by name, ascending", small.sortUp, large.sortUp);
  line("sort by name, descending", small.sortDown, large.sortDown);
  line("filter \"风景 1\", few kept", small.filterFew, large.filterFew);
  line("filter, every album kept", small.filterAll, large.filterAll);
  line("CSV bytes", small.csv, large.csv);
  return 0;
}
