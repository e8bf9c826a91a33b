#pragma once
// What became of the pictures of one engine run: the counts the job shows
// and the failures the command line lists.

#include <QString>
#include <vector>

#include "web/TransferFailure.h"

namespace lumvane {

enum class PictureResult : quint8 {
  Pending,   // not done when the run returned (a stop left it out or running)
  Saved,     // fetched and written under its name
  Present,   // already complete on disk; not fetched
  Filtered,  // dropped by the size filter
  Failed,
};

struct PictureFailure {
  int index = 0;    // in the batch
  QString address;  // the picture's (first) address
  TransferFailure reason = TransferFailure::None;
  int httpStatus = 0;
  QString detail;
  QString finalUrl;     // where the answer came from, after redirects
  bool signIn = false;  // the answer was the site's sign-in page: the session had ended

  QString Reason() const {
    return signIn ? QStringLiteral("the site asked to sign in") : DescribeFailure(reason, httpStatus, detail);
  }
};

struct DownloadRunReport {
  int total = 0;
  int saved = 0;
  int present = 0;
  int filtered = 0;
  int failed = 0;
  std::vector<PictureResult> results;  // per batch index
  std::vector<PictureFailure> failures;

  // Adds one picture's result to its count; false for Pending (no count).
  bool Count(PictureResult result) {
    switch (result) {
      case PictureResult::Saved:
        ++saved;
        return true;
      case PictureResult::Present:
        ++present;
        return true;
      case PictureResult::Filtered:
        ++filtered;
        return true;
      case PictureResult::Failed:
        ++failed;
        return true;
      case PictureResult::Pending:
        break;
    }
    return false;
  }
  int Pending() const { return total - saved - present - filtered - failed; }
  // Every picture saved, already present or dropped by the size filter.
  bool Complete() const { return Pending() == 0 && failed == 0; }
};

}  // namespace lumvane
