// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "app/Application.hpp"

#include "app/Constants.hpp"
#include "app/StepAccumulator.hpp"

#include <SFML/System/Clock.hpp>

#include <functional>

namespace
{
/// Turning acceleration while Left or Right is held, degrees per second squared.
constexpr float TurnAcceleration = 160.f;
} // namespace

Application::Application()
: scene(window, *this)
, world(scene, soundPlayer, *this)
{
    window.setKeyRepeatEnabled(false);
    window.setVerticalSyncEnabled(true);
    setupActions();
}

void Application::run()
{
    sf::Clock clock;
    StepAccumulator accumulator(TimeStep);
    while (window.isOpen())
    {
        // There is deliberately no cap on the steps of one pass: after a stall the game catches up.
        accumulator.add(clock.restart());
        while (accumulator.takeStep())
            step();
        window.clear(sf::Color(0, 0, 0, 255));
        world.draw();
        window.display();
    }
}

void Application::setupActions()
{
    actions["quit"] = thor::Action(seam::EventType::Closed) || thor::Action(sf::Keyboard::Key::Escape, thor::Action::PressOnce);
    actions["rotate-l"] = thor::Action(sf::Keyboard::Key::Left, thor::Action::Hold);
    actions["rotate-r"] = thor::Action(sf::Keyboard::Key::Right, thor::Action::Hold);
    actions["cannon"] = thor::Action(sf::Keyboard::Key::Up, thor::Action::Hold);

    // Actions are handled in the order of their names, so with both turning keys held Right wins.
    callbacks.connect("quit", std::bind(&sf::Window::close, &window));
    callbacks.connect0("rotate-l", [this] { world.wheel.rotationInput = -TurnAcceleration; });
    callbacks.connect0("rotate-r", [this] { world.wheel.rotationInput = TurnAcceleration; });
    callbacks.connect0("cannon", [this] { world.fireCannon(); });
}

void Application::step()
{
    actions.update(window);
    actions.invokeCallbacks(callbacks, &window);
    world.update(TimeStep);
}
