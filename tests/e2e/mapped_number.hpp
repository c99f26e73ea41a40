// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

// A number an end-to-end script gives the game it plays while it runs: decimal digits at the start of
// a file the script rewrites in place, mapped into the game. Called from under the sanitizers'
// allocator's lock, among other places: so this code allocates nothing and asks the kernel directly.

#pragma once

#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace mapped_number {

constexpr int MostDigits = 19;

// The file named by the environment variable, mapped for reading; null without one.
inline const char* map(const char* variable) {
  const char* path = std::getenv(variable);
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

// The number the digits at the start of text spell; 0 for none.
inline std::int64_t read(const char* text) {
  std::int64_t number = 0;
  for (int digit = 0; text != nullptr && digit < MostDigits && text[digit] >= '0' && text[digit] <= '9';
       ++digit) {
    number = number * 10 + (text[digit] - '0');
  }
  return number;
}

}  // namespace mapped_number
