// The text toolkit the readers cut pages with, over arbitrary text and
// markers: nothing crashes, and what each operation promises holds.

#include "FuzzInput.h"
#include "text/CodePage.h"
#include "text/ConfigText.h"
#include "text/DecimalText.h"
#include "text/FileNameText.h"
#include "text/HtmlText.h"
#include "text/MarkerSearch.h"
#include "text/Replace.h"

namespace lumvane {
namespace {

// Dot or whitespace, which a sanitised name may neither start nor end with.
bool IsNameBoundary(QChar c) { return c == u'.' || c.isSpace(); }

// Qt's own tests tell a null text from an empty one; these do not.
bool IsHead(QStringView text, QStringView head) {
  // QStringView::first needs a length within the view, so the size is tested first; IsTail does
  // the same for last.
  return head.size() <= text.size() && text.first(head.size()) == head;
}
bool IsTail(QStringView text, QStringView tail) { return tail.size() <= text.size() && text.last(tail.size()) == tail; }
// An empty piece counts as found, so an empty result from GetBetween passes.
bool IsPiece(QStringView text, QStringView piece) { return piece.isEmpty() || text.indexOf(piece) >= 0; }

// Sanitises a copy, then checks the name is never . or .., has no control, DEL or reserved
// character, no boundary character at either end, and is non-empty whenever fallback is set.
void CheckFileName(const QString& original, int number, bool fallback) {
  QString name = original;
  SanitizeFileName(name, number, fallback);
  FuzzCheck(name != u"." && name != u"..", "a file name is never . or ..");
  for (QChar c : name) {
    const char16_t u = c.unicode();
    FuzzCheck(u >= 0x20 && u != 0x7F && !QStringView(u"\\/:*?\"<>|").contains(c), "no reserved character in a name");
  }
  if (!name.isEmpty()) {
    FuzzCheck(!IsNameBoundary(name.front()) && !IsNameBoundary(name.back()),
              "a name neither starts nor ends with a dot or blank");
  }
  FuzzCheck(!fallback || !name.isEmpty(), "the fallback gives a name");
}

void CheckMarkers(const QString& text, const QString& start, const QString& end, int flags) {
  QString source = text;
  // GetBetween takes source by reference and may shorten it; what remains must be a tail of the
  // original text.
  const QString between = GetBetween(source, start, end, flags);
  FuzzCheck(IsPiece(text, between), "GetBetween returns a piece of its source");
  FuzzCheck(IsTail(text, source), "GetBetween leaves a tail of its source");

  QString cut = text;
  const qsizetype through = CutThrough(cut, start, flags & 1);
  // A negative result means the start marker was not found, and then the text must be untouched.
  FuzzCheck(through < 0 ? cut == text : IsTail(text, cut), "CutThrough keeps a tail");
  cut = text;
  const qsizetype at = CutAt(cut, end);
  // On success the result must equal the kept length: for "abcXd" cut at "X" that is the head
  // "abc" and 3.
  FuzzCheck(at < 0 ? cut == text : cut.size() == at && IsHead(text, cut), "CutAt keeps a head");
  FuzzCheck(IsHead(text, TextBefore(text, end)), "TextBefore returns a head");

  QStringList pieces;
  // With an empty separator the count must be 0 and, by the next check, no pieces are made.
  const qsizetype count = SplitText(text, start, pieces);
  FuzzCheck(count == (start.isEmpty() ? 0 : CountText(text, start)), "SplitText counts every separator");
  // For "a,b,c" split on "," the count is 2 and there are three pieces.
  FuzzCheck(count == 0 ? pieces.isEmpty() : pieces.size() == count + 1, "c separators give c + 1 pieces");
  if (count > 0) FuzzCheck(pieces.join(start) == text, "the pieces join to the text");

  QString replaced = text;
  const qsizetype replacements = ReplaceAll(replaced, start, end);
  FuzzCheck(replacements == (start.isEmpty() ? 0 : CountText(text, start)), "ReplaceAll replaces every occurrence");
  // Each replacement changes the length by end.size() - start.size(): "aXbX" with X replaced by
  // "YY" gives 2 replacements and 4 + 2 = 6 units.
  FuzzCheck(replaced.size() == text.size() + replacements * (end.size() - start.size()), "ReplaceAll's length");
}

}  // namespace
}  // namespace lumvane

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace lumvane;
  FuzzInput input(data, size);
  const quint8 choice = input.Byte();
  // Bit 0 chooses raw units, bits 1-2 the marker flags, bits 3 and 4 the fallback for the two
  // names; the whole byte is also the number for the first name.
  const bool units = choice & 1;
  const QString text = input.Text(units);
  const QString start = input.Text(units);
  const QString end = input.Text(units);

  CheckMarkers(text, start, end, choice >> 1 & 3);
  FuzzCheck(StripTags(text).size() <= text.size(), "StripTags only removes");
  FuzzCheck(UnescapeU(text).size() <= text.size(), "UnescapeU only shortens");
  QString decoded = text;
  DecodeEntities(decoded);
  FuzzCheck(decoded.size() <= text.size(), "DecodeEntities only shortens");

  QString replaced = text;
  MultiReplace(replaced, start, end);
  CheckFileName(text, choice, choice & 8);
  // The replaced text is sanitised with number 65535, the top of the unsigned 16-bit range.
  CheckFileName(replaced, 65535, choice & 16);

  // UTF-8 of the text followed by the Latin-1 bytes of start, so the converters get byte runs that
  // need not be valid UTF-8.
  const QByteArray bytes = text.toUtf8() + start.toLatin1();
  for (int codePage : {int(CP_GBK), int(CP_BIG5), int(CP_EUC_KR), int(CP_UTF8)})
    FuzzCheck(!FromCodePage(bytes, codePage).contains(QChar(0)), "a converted text ends at its first NUL");
  FuzzCheck(!FromAnsi(bytes).contains(QChar(0)), "an ANSI text ends at its first NUL");
  IsUtf8(bytes.constData(), bytes.size());
  ToGbk(text);
  ToUtf16Le(text);
  ReadDecimal(text);

  QString hex;
  // Only hex digits of start are kept, so the round trip is checked on well-formed input; end goes
  // to BitsToHex unfiltered just to see it does not crash.
  for (QChar c : start)
    if (QStringView(u"0123456789ABCDEFabcdef").contains(c)) hex += c;
  // Compared with the upper-case form, so lower-case digits in the input still match.
  FuzzCheck(BitsToHex(HexToBits(hex)) == hex.toUpper(), "hexadecimal survives the round trip through bits");
  BitsToHex(end);
  return 0;
}
