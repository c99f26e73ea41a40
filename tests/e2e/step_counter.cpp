// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// Counts the game's steps for the end-to-end tests, preloaded into the game they play. A script
// that holds a key down must not let go of it before the game has looked at it, and on a busy
// machine the game may take no step for a few tenths of a second: the time a key was held does not
// tell. Each step polls the window's events (XCheckIfEvent) and then asks which keys are down
// (XQueryKeymap), so the first poll after such a question begins a step.
//
// The count is kept as a 64-bit number in the first eight bytes of the file named by
// STEP_COUNT_FILE, which the script made and reads.

#include <X11/Xlib.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using StepCount = std::atomic<std::uint64_t>;
static_assert(StepCount::is_always_lock_free, "the count is shared with another process");

StepCount* mapStepCount() {
  const char* path = std::getenv("STEP_COUNT_FILE");
  if (path == nullptr) {
    return nullptr;
  }
  const int file = open(path, O_RDWR | O_CLOEXEC);
  if (file < 0) {
    return nullptr;
  }
  void* address = mmap(nullptr, sizeof(StepCount), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
  close(file);
  return address == MAP_FAILED ? nullptr : static_cast<StepCount*>(address);
}

StepCount* stepCount() {
  static StepCount* const count = mapStepCount();
  return count;
}

// The game asks for the keys and polls its events on its window's thread alone.
bool keysAskedSincePoll = false;

template <typename Function>
Function* nextDefinition(Function*, const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int XQueryKeymap(Display* display, char keys[32]) {
  static const auto definition = nextDefinition(&XQueryKeymap, "XQueryKeymap");
  keysAskedSincePoll = true;
  return definition(display, keys);
}

extern "C" Bool XCheckIfEvent(Display* display, XEvent* event,
                              Bool (*predicate)(Display*, XEvent*, XPointer), XPointer argument) {
  static const auto definition = nextDefinition(&XCheckIfEvent, "XCheckIfEvent");
  if (keysAskedSincePoll && stepCount() != nullptr) {
    stepCount()->fetch_add(1, std::memory_order_relaxed);
  }
  keysAskedSincePoll = false;
  return definition(display, event, predicate, argument);
}
