// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "assets/Assets.hpp"
#include "audio/SoundPlayer.hpp"
#include "presentation/Scene.hpp"
#include "world/World.hpp"

#include <thor/ActionMap.hpp>

#include <SFML/Graphics/RenderWindow.hpp>

#include <string>

/// Owns everything the game is made of and runs the main loop. The members are built in the order
/// they are declared, so each receives only what already exists, and torn down in reverse.
class Application
{
public:
    /// Loads every asset, opens the window and sets up the game; throws what a member's construction throws.
    Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs until the window is closed.
    void run();

    Assets assets;
    SoundPlayer soundPlayer;
    sf::RenderWindow window;
    Scene scene;
    thor::ActionMap<std::string> actions;
    thor::ActionMap<std::string>::CallbackSystem callbacks;
    World world;

private:
    void setupActions();
    void step();
};
