#include "app/Application.hpp"

#include "app/Constants.hpp"
#include "app/StepAccumulator.hpp"

#include <SFML/System/Clock.hpp>

#include <functional>

Application::Application()
: scene(window, *this)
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
        draw();
        window.display();
    }
}

void Application::setupActions()
{
    actions["quit"] = thor::Action(sf::Event::Closed) || thor::Action(sf::Keyboard::Escape, thor::Action::PressOnce);
    callbacks.connect("quit", std::bind(&sf::Window::close, &window));
}

void Application::step()
{
    actions.update(window);
    actions.invokeCallbacks(callbacks, &window);
}

void Application::draw() { scene.drawBackground(assets.textures[TextureId::Background]); }
