#include "app/Platform.hpp"

#include <cstdlib>
#include <iostream>
#include <string>

#ifdef _WIN32

void waitForKeyPress() { std::system("pause"); }

#else

#include <unistd.h>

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
