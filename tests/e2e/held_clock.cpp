// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// A monotonic clock the end-to-end tests can hold, preloaded into the game they play. The scripts
// stop the game (SIGSTOP) while they look at its pictures; this clock leaves out the time it stood
// still, so that the game takes up where it stopped instead of catching up on the steps it missed.
//
// The script keeps that time, in microseconds, as decimal digits at the start of the file named by
// HELD_CLOCK_FILE, and rewrites it in place only while every thread of the game stands still.
//
// Every thread's clock calls come through here, the sanitizers' allocator's among them, some under
// its lock: so this code takes no lock, allocates nothing and asks the kernel directly.

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int MostDigits = 19;
constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

enum class Mapping { NotTried, Trying, Mapped, Unavailable };

std::atomic<Mapping> mapping{Mapping::NotTried};
const char* stoppedTimeText = nullptr;

const char* mapStoppedTimeFile() {
  const char* path = std::getenv("HELD_CLOCK_FILE");
  if (path == nullptr) {
    return nullptr;
  }
  const long file = syscall(SYS_openat, AT_FDCWD, path, O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    return nullptr;
  }
  const long address = syscall(SYS_mmap, nullptr, MostDigits, PROT_READ, MAP_SHARED, file, 0);
  syscall(SYS_close, file);
  return address == -1 ? nullptr : reinterpret_cast<const char*>(address);
}

// Maps the file on the first call. A thread that comes while another maps it sees no stopped time,
// which is true then: the script stops the game only once it has drawn its first frame.
const char* stoppedTimeFile() {
  Mapping expected = Mapping::NotTried;
  if (mapping.compare_exchange_strong(expected, Mapping::Trying, std::memory_order_acquire)) {
    stoppedTimeText = mapStoppedTimeFile();
    mapping.store(stoppedTimeText != nullptr ? Mapping::Mapped : Mapping::Unavailable,
                  std::memory_order_release);
  }
  return mapping.load(std::memory_order_acquire) == Mapping::Mapped ? stoppedTimeText : nullptr;
}

std::int64_t stoppedNanoseconds() {
  const char* text = stoppedTimeFile();
  std::int64_t microseconds = 0;
  for (int digit = 0; text != nullptr && digit < MostDigits && text[digit] >= '0' && text[digit] <= '9';
       ++digit) {
    microseconds = microseconds * 10 + (text[digit] - '0');
  }
  return microseconds * 1000;
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* time) {
  const long result = syscall(SYS_clock_gettime, clock, time);
  if (result != 0 || clock != CLOCK_MONOTONIC) {
    return static_cast<int>(result);
  }
  const std::int64_t held =
      time->tv_sec * NanosecondsPerSecond + time->tv_nsec - stoppedNanoseconds();
  time->tv_sec = held / NanosecondsPerSecond;
  time->tv_nsec = held % NanosecondsPerSecond;
  return 0;
}
