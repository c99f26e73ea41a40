// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

// The few things the game does differently per operating system.

/// After a start-up failure, keeps the console open until the player presses a key, when there is
/// a player at a console to do so.
void waitForKeyPress();
