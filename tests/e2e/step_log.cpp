// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Logs when the game takes each step, for the end-to-end tests, preloaded into the game they play.
// On a busy machine the game may take no step for a few tenths of a second, and then catch up on
// them all at once: the time a script held a key, or waited for the music, does not tell what the
// game did. So a script lets go of a key only once the game has taken a step with it down, and
// times the music's joins by when the game took the steps they fall in.
//
// Each step polls the window's events (XCheckIfEvent) and then asks which keys are down
// (XQueryKeymap), and nothing else asks for the keys: the first question after a poll is a step's.
// Its time by the game's monotonic clock (the held clock, when that is preloaded first), in
// nanoseconds, is appended as a 64-bit number to the file named by STEP_LOG_FILE, once the step has
// its keys: a script that sees a step logged may let go of a key it held for it.
//
// A key held for a time is held for some steps more or less; so a script may also say how many
// steps the game may take, as digits at the start of the file named by STEP_GATE_FILE, rewritten in
// place. The next step then waits, before it asks for the keys, until the script allows it: a key
// let go once the last allowed step is logged was seen by exactly the steps the script meant.

#include "mapped_number.hpp"

#include <X11/Xlib.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

int openStepLog() {
  const char* path = std::getenv("STEP_LOG_FILE");
  return path == nullptr ? -1 : open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
}

void logStep() {
  static const int stepLog = openStepLog();
  timespec now{};
  if (stepLog < 0 || clock_gettime(CLOCK_MONOTONIC, &now) != 0) {
    return;
  }
  const std::int64_t nanoseconds = now.tv_sec * std::int64_t{1'000'000'000} + now.tv_nsec;
  // One write of eight bytes to a file opened for appending is never split nor interleaved.
  [[maybe_unused]] const ssize_t written = write(stepLog, &nanoseconds, sizeof nanoseconds);
}

// The game asks for the keys and polls its events on its window's thread alone.
bool keysAskedSincePoll = false;
std::int64_t stepsBegun = 0;

void waitAtGate() {
  static const char* const gate = mapped_number::map("STEP_GATE_FILE");
  constexpr timespec Millisecond{0, 1'000'000};
  while (gate != nullptr && stepsBegun >= mapped_number::read(gate)) {
    nanosleep(&Millisecond, nullptr);
  }
}

template <typename Function>
Function* nextDefinition(Function*, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int XQueryKeymap(Display* display, char keys[32]) {
  static const auto definition = nextDefinition(&XQueryKeymap, "XQueryKeymap");
  if (keysAskedSincePoll) {
    return definition(display, keys);
  }
  keysAskedSincePoll = true;
  waitAtGate();
  const int result = definition(display, keys);
  ++stepsBegun;
  logStep();
  return result;
}

extern "C" Bool XCheckIfEvent(Display* display, XEvent* event,
                              Bool (*predicate)(Display*, XEvent*, XPointer), XPointer argument) {
  static const auto definition = nextDefinition(&XCheckIfEvent, "XCheckIfEvent");
  keysAskedSincePoll = false;
  return definition(display, event, predicate, argument);
}
