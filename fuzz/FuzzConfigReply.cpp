// The start-up configuration service's reply, whatever it holds: entries
// read within bounds, versions compared consistently, and the typed
// address's source recognised without failing.

#include "FuzzInput.h"
#include "app/ConfigReply.h"
#include "app/SourceRecognition.h"
#include "app/VersionNumber.h"

namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  FuzzInput input(data, size);
  const QString a = input.Text();
  const QString b = input.Text();
  FuzzCheck(CompareVersionNumbers(a, a) == 0, "a version equals itself");
  FuzzCheck(Sign(CompareVersionNumbers(a, b)) == -Sign(CompareVersionNumbers(b, a)),
            "versions compare both ways alike");
  RecognisedSourceKind(a);
  RecognisedQqSubKind(b);

  const QString reply = input.Text();
  for (const ConfigEntry& entry : ReadConfigReply(reply)) {
    if (IsUsableEntry(entry, QStringLiteral("Lumvane")) && !entry.fields.isEmpty())
      IsNewerVersion(entry.fields.front());
  }
  return 0;
}
