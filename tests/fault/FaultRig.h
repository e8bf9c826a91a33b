#pragma once
// One row of the fault matrix and the driver every row runs through: the
// sample site behind the row's fault, lumvane-cli run against it as a
// process, the checks every row shares, then a rerun with the fault
// removed that must complete the album with each missing picture fetched
// once.

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "FaultRun.h"
#include "FaultSite.h"

namespace lumvane {

class FaultRig;

struct FaultRow {
  const char* name = "";
  std::function<void(FaultRig&)> arrange = {};  // sets the fault up
  int exitCode = 0;                             // of the faulty run; -1: 3 when any failed, else 0
  const char* message = "";                     // a line of its standard error matches this expression
  bool list = false;                            // `list` instead of `download`
  int threads = 3;
  std::function<SampleSiteContent()> content = {};  // empty: one album of kPictures pictures
  bool messageOnce = false;                         // the message stands on one line only
  // The rerun collects the whole album. Not so where the faulty run ended
  // complete as far as the site let it see: its marker then ends the rerun.
  bool rerunCompletes = true;
};

inline constexpr int kPictures = 8;
inline constexpr char16_t kAlbumName[] = u"相册";
inline constexpr char16_t kOwnerName[] = u"基准用户";

// One user with one album of `pictures` pictures.
SampleSiteContent OneAlbum(int pictures = kPictures);

class FaultRig {
 public:
  explicit FaultRig(SampleSiteContent content);
  ~FaultRig();

  QString Folder() const { return folder_.path() + u'/'; }  // the program's own folder
  QString SaveFolder() const { return Folder() + u"out/"; }
  QString AlbumFolder() const;
  // Whole picture bodies by path, as the site serves them.
  QByteArray BodyAt(const QByteArray& path) const { return bodies_.value(path); }
  // The pictures' paths in album order.
  const QList<QByteArray>& PicturePaths() const { return paths_; }
  QSet<QByteArray> PictureBodies() const;
  // The site's page for a request, plain and compressed.
  QByteArray PageText(const HttpRequest& request) const;

  FaultSite site;
  FaultRunLimits limits;              // of the faulty run
  QStringList options;                // of the faulty run, after the others
  std::function<void()> removeFault;  // besides clearing the site's fault
  std::function<void()> cleanUp;      // at the end, whatever happened
  QString skipReason;                 // set by a fault this machine cannot make

 private:
  QTemporaryDir folder_;
  QHash<QByteArray, QByteArray> bodies_;
  QList<QByteArray> paths_;
};

// Runs `row`; the checks report through QtTest, so call it from a test
// function.
void RunFaultRow(const FaultRow& row);

}  // namespace lumvane
