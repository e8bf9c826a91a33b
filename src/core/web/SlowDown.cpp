/*
 * Works out how long to wait when a site answers 429 or 503. RetryAfterSeconds finds the last
 * Retry-After line and reads it either as delta seconds or as one of three HTTP date forms.
 * SlowDownPauseMs turns that into milliseconds, or doubles a base pause by retry count when
 * nothing usable was given. The parsing helpers are strict: any malformed part gives nothing
 * rather than a guess.
 */
#include "web/SlowDown.h"

#include <QList>
#include <algorithm>

namespace lumvane {
namespace {

constexpr qint64 kMaxDeltaDigits = 12;  // far beyond any bound, short of overflow

// The value of the last "Retry-After:" line, trimmed; null when none.
QByteArray HeaderValue(const QByteArray& headers, QByteArrayView name) {
  QByteArray value;
  // Splitting on '\n' leaves each '\r' for trimmed() to remove. Names compare case-insensitively,
  // and each later match overwrites the value, so the last one wins.
  for (const QByteArray& line : headers.split('\n')) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0 || line.first(colon).trimmed().compare(name, Qt::CaseInsensitive) != 0) continue;
    value = line.sliced(colon + 1).trimmed();
  }
  return value;
}

int MonthOf(const QByteArray& name) {
  static const QList<QByteArray> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                            "jul", "aug", "sep", "oct", "nov", "dec"};
  // An unknown name gives index -1, hence 0; "Jan" or "JAN" gives 1.
  return static_cast<int>(kMonths.indexOf(name.toLower())) + 1;  // 0: none
}

std::optional<int> Number(const QByteArray& text) {
  // One to four ASCII digits only, so signs and spaces fail; "06" gives 6.
  if (text.isEmpty() || text.size() > 4) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  return text.toInt();
}

std::optional<QTime> TimeOf(const QByteArray& text) {
  const QList<QByteArray> parts = text.split(':');
  if (parts.size() != 3) return std::nullopt;
  const std::optional<int> h = Number(parts[0]), m = Number(parts[1]), s = Number(parts[2]);
  if (!h || !m || !s) return std::nullopt;
  // QTime refuses hours above 23 and minutes or seconds above 59.
  const QTime time(*h, *m, *s);
  if (!time.isValid()) return std::nullopt;
  return time;
}

// "Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT" or
// "Sun Nov  6 08:49:37 1994"; always UTC.
std::optional<QDateTime> HttpDate(QByteArray text) {
  // Commas and hyphens become spaces, so all three forms split into plain words, with the weekday
  // first.
  text.replace(',', ' ').replace('-', ' ');
  QList<QByteArray> words;
  for (const QByteArray& word : text.split(' ')) {
    if (!word.isEmpty()) words.append(word);
  }
  // The weekday plus at least day, month, year and time are needed.
  if (words.size() < 5) return std::nullopt;
  words.removeFirst();  // the weekday
  std::optional<int> day, year;
  int month = 0;
  std::optional<QTime> time;
  // A month name right after the weekday marks the asctime form, which has no zone word to check.
  if (MonthOf(words[0]) > 0) {  // asctime
    month = MonthOf(words[0]);
    day = Number(words[1]);
    time = TimeOf(words[2]);
    year = Number(words[3]);
  } else {
    day = Number(words[0]);
    month = MonthOf(words[1]);
    year = Number(words[2]);
    time = TimeOf(words[3]);
    // A zone word, if present, must be GMT or UTC.
    if (words.size() > 4 && words[4].toUpper() != "GMT" && words[4].toUpper() != "UTC") return std::nullopt;
    // Only a two-digit year is widened: "94" gives 1994, "05" gives 2005.
    if (year && words[2].size() == 2) *year += *year < 70 ? 2000 : 1900;
  }
  if (!day || !year || !time || month == 0) return std::nullopt;
  // QDate refuses days the month does not have, e.g. day 31 of a 30-day month.
  const QDate date(*year, month, *day);
  if (!date.isValid()) return std::nullopt;
  return QDateTime(date, *time, Qt::UTC);
}

}  // namespace

bool IsSlowDownStatus(int httpStatus) { return httpStatus == 429 || httpStatus == 503; }

std::optional<qint64> RetryAfterSeconds(const QByteArray& responseHeaders, const QDateTime& nowUtc) {
  const QByteArray value = HeaderValue(responseHeaders, "Retry-After");
  if (value.isEmpty()) return std::nullopt;
  // Only all-digit values count as delta seconds; "-5" goes on to the date parser and fails there.
  if (std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // More than 12 digits gives the cap without parsing, so toLongLong never overflows. Shorter
    // values are not capped here; "300" returns 300.
    if (value.size() > kMaxDeltaDigits) return kMaxRetryAfterSeconds;
    return value.toLongLong();
  }
  const std::optional<QDateTime> date = HttpDate(value);
  if (!date) return std::nullopt;
  // A date in the past gives 0.
  return std::max<qint64>(nowUtc.secsTo(*date), 0);
}

qint64 SlowDownPauseMs(int retry, std::optional<qint64> retryAfterSeconds, double random01) {
  // A Retry-After value is capped and gets no jitter: 300 s gives 120000 ms.
  if (retryAfterSeconds) return std::clamp<qint64>(*retryAfterSeconds, 0, kMaxRetryAfterSeconds) * 1000;
  // The base doubles per retry: retry 0 gives 1 s, retry 3 gives 8 s, retry 6 would give 64 s and
  // is capped at 32. Clamping the shift to 20 keeps it well inside 64 bits.
  const qint64 base = std::min<qint64>(qint64{1} << std::clamp(retry, 0, 20), kMaxSlowDownPauseSeconds) * 1000;
  const double jitter = 0.5 + std::clamp(random01, 0.0, 1.0) / 2;
  // E.g. retry 2 with random01 0.5: 4000 × 0.75 = 3000 ms.
  return static_cast<qint64>(static_cast<double>(base) * jitter);
}

}  // namespace lumvane
