// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "app/Application.hpp"
#include "app/Constants.hpp"
#include "entities/EntitySled.hpp"

#include <memory>
#include <set>
#include <string>
#include <vector>

/// Records the sounds the game's sound player starts instead of starting them: every decision of the
/// player is made, and a test sees what a player would hear. The steps of a test come far faster than
/// real time, and as many sounds playing at once would run the audio device out of sources.
class RecordingSoundPlayer : public SoundPlayer
{
public:
    int count(SoundId id) const;
    /// The music tracks started, in order.
    std::vector<MusicId> music() const;
    void forget();

private:
    void start(const sf::SoundBuffer& buffer) override;

    std::vector<const sf::SoundBuffer*> started;
};

/// A fresh world for one test, in a window and scene of its own, sharing the assets loaded once per
/// test process. Tests run in the build folder, next to the generated Assets folder.
class GameStage
{
public:
    /// Seeds the random engine, so that every run of a test sees the same snowmen.
    explicit GameStage(unsigned long seed = 1);

    static Application& application();

    /// Runs whole world steps.
    void step(int count = 1);

    /// Adds the entity to the world and returns it.
    template <class T>
    T& add(std::unique_ptr<T> entity)
    {
        T& added = *entity;
        world.addEntity(std::move(entity));
        return added;
    }

    EntitySled& sled();

    /// Holds the keys of the sled from now on.
    void holdSledKeys(std::set<sf::Keyboard::Key> keys);

    /// Ends the snowfall: its flakes, drifting over the screen, would hide some of what a picture is
    /// looked at for.
    void stopSnow();

    RecordingSoundPlayer& sounds;
    sf::RenderWindow window;
    Scene scene;
    World world;
};

/// Names a parameterised test case by the name field of its parameter.
struct CaseName
{
    template <class Info>
    std::string operator()(const Info& testCase) const
    {
        return testCase.param.name;
    }
};

/// Counts the entities of a class in the world.
template <class T>
int countOf(const World& world)
{
    int count = 0;
    for (const auto& [key, entity] : world.entities)
        count += dynamic_cast<const T*>(entity.get()) != nullptr;
    return count;
}
