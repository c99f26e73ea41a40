// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "app/Application.hpp"
#include "app/Platform.hpp"

#include <exception>
#include <iostream>

int main()
{
    try
    {
        Application application;
        application.run();
    }
    catch (const std::exception& error)
    {
        // The application, and with it the window, is gone by now.
        std::cout << "EXCEPTION: " << error.what() << std::endl << std::endl;
        waitForKeyPress();
    }
    return 0;
}
