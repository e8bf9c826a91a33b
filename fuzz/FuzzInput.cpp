/*
 * Turns the fuzzer's bytes into values through one cursor, at_, that Byte, Piece, Text and Pieces
 * all advance, so the order of calls fixes which bytes each value gets. FuzzCheck aborts with a
 * message when a property fails.
 */
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>

namespace lumvane {

FuzzInput::FuzzInput(const uint8_t* data, size_t size)
    : bytes_(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) {}

quint8 FuzzInput::Byte() { return AtEnd() ? 0 : static_cast<quint8>(bytes_[at_++]); }

QByteArray FuzzInput::Piece() {
  if (AtEnd()) return {};
  const qsizetype end = bytes_.indexOf(kFuzzSeparator, at_);
  const qsizetype stop = end < 0 ? bytes_.size() : end;
  QByteArray piece = bytes_.mid(at_, stop - at_);
  // For "ab\n@@@\ncd" the piece is "ab" and at_ becomes 7; sizeof counts the array's closing zero,
  // hence the minus one.
  at_ = end < 0 ? bytes_.size() : end + qsizetype(sizeof kFuzzSeparator) - 1;
  return piece;
}

QString FuzzInput::Text(bool units) {
  const QByteArray piece = Piece();
  if (!units) return QString::fromUtf8(piece);
  // Units are little-endian byte pairs; 5 bytes give 2 units and the odd byte is dropped.
  QString text(piece.size() / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    text[i] = QChar(char16_t(quint8(piece[2 * i]) | quint8(piece[2 * i + 1]) << 8));
  return text;
}

QList<QByteArray> FuzzInput::Pieces() {
  QList<QByteArray> pieces;
  while (!AtEnd()) pieces.append(Piece());
  return pieces;
}

void FuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace lumvane
