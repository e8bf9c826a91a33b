/*
 * Holds the state that every curl transfer of a session shares. A curl share handle carries
 * cookies, DNS answers and TLS sessions, guarded by one mutex per kind of data, and a standalone
 * easy handle on that share serves as the cookie jar for adding and listing cookie lines. The
 * constructor loads the cookie file into the jar and records what a save would write, so
 * SaveCookies writes only when that changes. Abort sets a flag under stateMutex and wakes every
 * attached multi handle and every Pause.
 */
#include "web/HttpSession.h"

#include <curl/curl.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>

#include <QSet>

#include "platform/Clock.h"
#include "web/CookieFile.h"

namespace lumvane {
namespace {

// curl's global state lives as long as some session does.
std::mutex gGlobalMutex;
// Count of live sessions. The first one initialises curl's global state and the last one cleans it
// up, both under gGlobalMutex.
int gGlobalUsers = 0;

void AcquireCurlGlobal() {
  std::lock_guard lock(gGlobalMutex);
  if (gGlobalUsers++ == 0) curl_global_init(CURL_GLOBAL_DEFAULT);
}

void ReleaseCurlGlobal() {
  std::lock_guard lock(gGlobalMutex);
  if (--gGlobalUsers == 0) curl_global_cleanup();
}

}  // namespace

struct HttpSession::Impl {
  explicit Impl(QString file) : cookieFile(std::move(file)) {
    AcquireCurlGlobal();
    share = curl_share_init();
    // curl calls Lock and Unlock with the kind of data it touches, and each kind has its own mutex
    // in locks, so cookie access does not block DNS lookups.
    curl_share_setopt(share, CURLSHOPT_LOCKFUNC, &Impl::Lock);
    curl_share_setopt(share, CURLSHOPT_UNLOCKFUNC, &Impl::Unlock);
    curl_share_setopt(share, CURLSHOPT_USERDATA, this);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    jar = curl_easy_init();
    curl_easy_setopt(jar, CURLOPT_SHARE, share);
    // An empty file name turns the cookie engine on without reading a file; cookies reach the jar
    // only through CURLOPT_COOKIELIST.
    curl_easy_setopt(jar, CURLOPT_COOKIEFILE, "");
  }
  ~Impl() {
    // The jar is cleaned up before the share it uses, and the share before curl's global cleanup.
    curl_easy_cleanup(jar);
    curl_share_cleanup(share);
    ReleaseCurlGlobal();
  }

  static void Lock(CURL*, curl_lock_data data, curl_lock_access, void* self) {
    static_cast<Impl*>(self)->locks[data].lock();
  }
  static void Unlock(CURL*, curl_lock_data data, void* self) { static_cast<Impl*>(self)->locks[data].unlock(); }

  // Under jarMutex.
  bool AddCookieLine(const QByteArray& line) {
    // Lines that IsCookieLine rejects never reach curl, so ImportCookies counts only lines that
    // both checks accept.
    return IsCookieLine(line) && curl_easy_setopt(jar, CURLOPT_COOKIELIST, line.constData()) == CURLE_OK;
  }
  QList<QByteArray> CookieLines() const {
    curl_slist* list = nullptr;
    QList<QByteArray> lines;
    // The caller must free the list curl hands back; if listing fails, the result is empty.
    if (curl_easy_getinfo(jar, CURLINFO_COOKIELIST, &list) != CURLE_OK) return lines;
    const qint64 now = NowUtcSeconds();
    for (const curl_slist* item = list; item != nullptr; item = item->next) {
      const QByteArray line(item->data);
      // Expired cookies still held by the jar are left out, judged against the current UTC time.
      if (IsCookieLine(line) && !IsExpiredCookieLine(line, now)) lines.append(line);
    }
    curl_slist_free_all(list);
    return lines;
  }

  const QString cookieFile;
  CURLSH* share = nullptr;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> locks;

  mutable std::mutex jarMutex;  // the jar handle is one easy handle
  CURL* jar = nullptr;
  QList<QByteArray> savedLines;  // what the file holds, under jarMutex
  // Session cookies the file itself held (a cookies.txt the user gave):
  // written back while the jar keeps them. Those the sites set during the
  // run live in the jar only. Under jarMutex.
  QSet<QByteArray> fileSessionLines;
  bool inMemory = false;  // under jarMutex

  // Under jarMutex: what goes into the file.
  QList<QByteArray> LinesToSave() const {
    QList<QByteArray> lines = CookieLines();
    // Session cookies set during this run are dropped. A file's session cookie stays only while
    // the jar holds that exact line, so a changed value counts as new and is dropped.
    lines.removeIf(
        [this](const QByteArray& line) { return IsSessionCookieLine(line) && !fileSessionLines.contains(line); });
    return lines;
  }

  mutable std::mutex stateMutex;
  mutable std::condition_variable abortSignal;
  bool aborted = false;
  // Multi handles of running transfers, which Abort wakes so their poll loops see the flag at
  // once.
  std::set<void*> multis;
  QStringList connectTo;
};

HttpSession::HttpSession(QString cookieFile) : d_(std::make_unique<Impl>(std::move(cookieFile))) {
  std::lock_guard lock(d_->jarMutex);
  for (const QByteArray& line : ReadCookieFile(d_->cookieFile)) d_->AddCookieLine(line);
  // Session cookies present right after loading can only have come from the file, so they are
  // remembered as the file's own.
  for (const QByteArray& line : d_->CookieLines()) {
    if (IsSessionCookieLine(line)) d_->fileSessionLines.insert(line);
  }
  // Taken as what the file holds, so the first SaveCookies writes only if the jar has changed
  // since loading.
  d_->savedLines = d_->LinesToSave();
}

// The save runs in the destructor body, before d_ and its handles are destroyed.
HttpSession::~HttpSession() { SaveCookies(); }

QString HttpSession::DefaultCookieFile(const QString& programFolder) {
  return programFolder + QStringLiteral("cookies.txt");
}

const QString& HttpSession::CookieFile() const { return d_->cookieFile; }

bool HttpSession::SaveCookies() {
  std::lock_guard lock(d_->jarMutex);
  const QList<QByteArray> lines = d_->LinesToSave();
  // In-memory mode reports success without writing, and so does an unchanged set of lines.
  if (d_->inMemory || lines == d_->savedLines) return true;
  // Without a file name the save fails. savedLines changes only after a successful write, so a
  // failed write is tried again on the next save.
  if (d_->cookieFile.isEmpty() || !WriteCookieFile(d_->cookieFile, lines)) return false;
  d_->savedLines = lines;
  return true;
}

void HttpSession::KeepJarInMemory() {
  std::lock_guard lock(d_->jarMutex);
  d_->inMemory = true;
}

QList<QByteArray> HttpSession::ExportCookies() const {
  std::lock_guard lock(d_->jarMutex);
  return d_->CookieLines();
}

int HttpSession::ImportCookies(const QList<QByteArray>& lines) {
  std::lock_guard lock(d_->jarMutex);
  int taken = 0;
  for (const QByteArray& line : lines) taken += d_->AddCookieLine(line) ? 1 : 0;
  return taken;
}

void HttpSession::SetConnectTo(QStringList mappings) {
  std::lock_guard lock(d_->stateMutex);
  d_->connectTo = std::move(mappings);
}

QStringList HttpSession::ConnectTo() const {
  std::lock_guard lock(d_->stateMutex);
  return d_->connectTo;
}

void HttpSession::Abort() {
  {
    std::lock_guard lock(d_->stateMutex);
    d_->aborted = true;
    // The wake-ups happen under stateMutex, so Detach cannot remove a handle while the loop is
    // waking it.
    for (void* multi : d_->multis) curl_multi_wakeup(multi);
  }
  // Pause waiters are notified after the lock is released, and their predicate re-reads aborted.
  d_->abortSignal.notify_all();
}

bool HttpSession::Aborted() const {
  std::lock_guard lock(d_->stateMutex);
  return d_->aborted;
}

bool HttpSession::Pause(quint32 ms) const {
  std::unique_lock lock(d_->stateMutex);
  // wait_for with a predicate returns true once aborted is seen, so the result is inverted: true
  // means the whole pause passed. A pause of 0 ms still checks the flag.
  return !d_->abortSignal.wait_for(lock, std::chrono::milliseconds(ms), [this] { return d_->aborted; });
}

void* HttpSession::ShareHandle() const { return d_->share; }

void HttpSession::Attach(void* multiHandle) {
  std::lock_guard lock(d_->stateMutex);
  d_->multis.insert(multiHandle);
}

void HttpSession::Detach(void* multiHandle) {
  std::lock_guard lock(d_->stateMutex);
  d_->multis.erase(multiHandle);
}

}  // namespace lumvane
