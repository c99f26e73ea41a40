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

#include "mapped_number.hpp"

#include <atomic>
#include <cstdint>
#include <ctime>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr std::int64_t NanosecondsPerSecond = 1'000'000'000;

enum class Mapping { NotTried, Trying, Mapped, Unavailable };

std::atomic<Mapping> mapping{Mapping::NotTried};
const char* stoppedTimeText = nullptr;

// Maps the file on the first call. A thread that comes while another maps it sees no stopped time,
// which is true then: the script stops the game only once it has drawn its first frame.
const char* stoppedTimeFile() {
  Mapping expected = Mapping::NotTried;
  if (mapping.compare_exchange_strong(expected, Mapping::Trying, std::memory_order_acquire)) {
    stoppedTimeText = mapped_number::map("HELD_CLOCK_FILE");
    mapping.store(stoppedTimeText != nullptr ? Mapping::Mapped : Mapping::Unavailable,
                  std::memory_order_release);
  }
  return mapping.load(std::memory_order_acquire) == Mapping::Mapped ? stoppedTimeText : nullptr;
}

std::int64_t stoppedNanoseconds() { return mapped_number::read(stoppedTimeFile()) * 1000; }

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
