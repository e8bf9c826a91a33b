/*
 * Turns SIGINT and SIGTERM into calls of a handler on an ordinary thread. The signal handler
 * writes one byte naming the signal into a pipe, and the constructor starts a reader thread that
 * turns each byte into a call of the handler. The pipe's write end sits in a namespace atomic
 * because the handler receives no other context. The destructor restores the earlier signal
 * actions, writes a quit byte so the reader returns, joins it, and only then closes the pipe.
 */
#include "platform/TerminationWatcher.h"

#include <fcntl.h>
#include <csignal>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace lumvane {
namespace {

constexpr unsigned char kQuit = 0;
constexpr unsigned char kInterrupt = 1;
constexpr unsigned char kTerminate = 2;

// The write end of the pipe, for the handler; -1 while no watcher exists.
std::atomic<int> writeEnd{-1};

extern "C" void OnTerminationSignal(int signalNumber) {
  // write may change errno, and the code that the signal interrupted may still need the value it
  // had.
  const int savedErrno = errno;
  const unsigned char byte = signalNumber == SIGINT ? kInterrupt : kTerminate;
  // Once the watcher is gone this is -1, so a late signal is dropped instead of written to a
  // closed descriptor.
  const int fd = writeEnd.load();
  if (fd >= 0) {
    const ssize_t written = write(fd, &byte, 1);
    static_cast<void>(written);  // nothing to do about a full pipe here
  }
  errno = savedErrno;
}

}  // namespace

struct TerminationWatcher::Impl {
  int fds[2] = {-1, -1};
  struct sigaction oldInterrupt {};
  struct sigaction oldTerminate {};
  std::thread reader;
};

TerminationWatcher::TerminationWatcher(Handler handler) : d_(std::make_unique<Impl>()) {
  // If the pipe cannot be made, no thread starts and no handler is installed; the destructor sees
  // fds[1] < 0 and does nothing.
  if (pipe2(d_->fds, O_CLOEXEC) != 0) return;
  writeEnd = d_->fds[1];
  d_->reader = std::thread([this, handler = std::move(handler)] {
    int count = 0;
    for (;;) {
      unsigned char byte = kQuit;
      const ssize_t got = read(d_->fds[0], &byte, 1);
      if (got < 0 && errno == EINTR) continue;
      // A quit byte, end of file or a read error ends the thread.
      if (got != 1 || byte == kQuit) return;
      const TerminationRequest request =
          byte == kInterrupt ? TerminationRequest::Interrupt : TerminationRequest::Terminate;
      TerminationRequest none = TerminationRequest::None;
      // Only the first request is kept in first_; later ones leave it unchanged.
      first_.compare_exchange_strong(none, request);
      // The count starts at 1 and rises with each signal, so the handler can tell a repeated
      // request from the first.
      handler(request, ++count);
    }
  });
  struct sigaction action {};
  action.sa_handler = &OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  // The reader thread already runs here, so a signal that arrives at once is still handled.
  sigaction(SIGINT, &action, &d_->oldInterrupt);
  sigaction(SIGTERM, &action, &d_->oldTerminate);
}

TerminationWatcher::~TerminationWatcher() {
  if (d_->fds[1] < 0) return;
  sigaction(SIGINT, &d_->oldInterrupt, nullptr);
  sigaction(SIGTERM, &d_->oldTerminate, nullptr);
  const unsigned char quit = kQuit;
  // Retried on EINTR; without this byte the join below would never return.
  while (write(d_->fds[1], &quit, 1) < 0 && errno == EINTR) {
  }
  d_->reader.join();
  writeEnd = -1;
  close(d_->fds[0]);
  close(d_->fds[1]);
}

}  // namespace lumvane
