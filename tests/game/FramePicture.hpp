// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <functional>
#include <string>

class GameStage;

/// One frame of a stage's world, drawn as the game draws it on a 1920 × 1080 screen, but into an
/// off-screen texture: a test looks at the very pixels a player would see, with no window shown and
/// no clock to race.
class FramePicture
{
public:
    using ColourTest = std::function<bool(sf::Color)>;

    /// Draws the stage's world as it stands now.
    explicit FramePicture(GameStage& stage);
    /// The background alone, as the game draws it under everything else.
    static FramePicture backgroundOf(GameStage& stage);

    /// The colour at a point of the design area, (0, 0) its centre.
    sf::Color at(sf::Vector2f point) const;
    /// How many pixels of the area (in design coordinates) pass the test.
    int count(sf::FloatRect area, const ColourTest& test) const;
    /// How many pixels of the area pass the test and differ from those of the other picture by more
    /// than the tolerance in some channel: something drawn over the background, not the background.
    int countChanged(sf::FloatRect area, const ColourTest& test, const FramePicture& other, int tolerance) const;
    /// The mean HSV saturation of the whole picture, 0 for shades of gray.
    double meanSaturation() const;
    /// Keeps the picture as NAME.png in the folder VINTREL_TEST_PICTURES names, if it is set: for a
    /// person to see what a test looked at.
    void save(const std::string& name) const;

    sf::Image image;

private:
    FramePicture(GameStage& stage, const std::function<void()>& drawFrame);
};

/// The design area's rectangle from (left, top) to (right, bottom).
sf::FloatRect designBox(float left, float top, float right, float bottom);
