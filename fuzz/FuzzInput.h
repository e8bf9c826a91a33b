#pragma once
// Splits a fuzzer's bytes into what a target needs: choice bytes from the
// front, then pieces separated by a line "@@@", so that seeds stay readable.

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace lumvane {

inline constexpr char kFuzzSeparator[] = "\n@@@\n";

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size);

  // The next byte; 0 once the input is used up.
  quint8 Byte();
  // Bytes up to the next separator or the end; the separator is dropped.
  QByteArray Piece();
  // The next piece as UTF-8, or (when `units` is set) as raw UTF-16 units,
  // which reaches lone surrogates and every other unit.
  QString Text(bool units = false);
  // Every piece not taken yet.
  QList<QByteArray> Pieces();
  bool AtEnd() const { return at_ >= bytes_.size(); }

 private:
  QByteArray bytes_;
  qsizetype at_ = 0;
};

// Stops the fuzzer with a message when a property that must hold does not.
void FuzzCheck(bool holds, const char* what);

}  // namespace lumvane
