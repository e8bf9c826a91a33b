#pragma once
// A site that answers 429 (too many requests) or 503 (unavailable) asks the
// client to slow down: how long to wait before the next try.

#include <QByteArray>
#include <QDateTime>
#include <optional>

namespace lumvane {

// Tries of one request while the site keeps asking to slow down; the last
// such answer fails the request.
inline constexpr int kSlowDownTries = 6;
// The longest wait a Retry-After may ask for; longer ones are cut to it.
inline constexpr qint64 kMaxRetryAfterSeconds = 120;
// The growing pause (1, 2, 4 … s) when the site names none stops growing here.
inline constexpr qint64 kMaxSlowDownPauseSeconds = 32;

bool IsSlowDownStatus(int httpStatus);

// The wait the "Retry-After" header of `responseHeaders` asks for, in whole
// seconds from `nowUtc`: delta seconds or an HTTP date (the three forms
// HTTP/1.1 allows). A date in the past gives 0. Nothing when the header is
// absent or malformed.
std::optional<qint64> RetryAfterSeconds(const QByteArray& responseHeaders, const QDateTime& nowUtc);

// The pause before try `retry` + 1 (retry counts from 0): what Retry-After
// asks, at most kMaxRetryAfterSeconds, else 1, 2, 4 … s up to
// kMaxSlowDownPauseSeconds, each scaled by a jitter in [0.5, 1] (`random01`
// in [0, 1)), so that workers told at once do not come back at once.
qint64 SlowDownPauseMs(int retry, std::optional<qint64> retryAfterSeconds, double random01);

}  // namespace lumvane
