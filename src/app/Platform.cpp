// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "app/Platform.hpp"

#ifdef _WIN32

#include <cstdlib>

// The console's own command prompts for a key and waits, as Windows players know it.
void waitForKeyPress() { std::system("pause"); }

#else

#include <unistd.h>

#include <iostream>
#include <string>

void waitForKeyPress()
{
    // Started from a desktop launcher or a script there is nobody to press a key: don't wait.
    if (!isatty(STDIN_FILENO))
        return;
    std::cout << "Press Enter to continue . . ." << std::flush;
    std::string ignored;
    std::getline(std::cin, ignored);
}

#endif
