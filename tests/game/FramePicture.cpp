// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "FramePicture.hpp"

#include "GameStage.hpp"

#include <SfmlSeam.hpp>

#include <SFML/Graphics/RenderTexture.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace
{

// Draws one frame of a stage off screen, keeps it as an image and answers questions about its
// pixels. Points and areas are given in design coordinates, with the origin at the screen's
// centre, and turned into pixels in one place. Counting, comparing with a second picture and
// measuring saturation all read the stored image, so the stage may change afterwards.
const sf::Vector2u ScreenSize(1920, 1080);

int channelGap(sf::Color a, sf::Color b)
{
    // The largest gap of the three channels, alpha left out: (10, 20, 30) against (12, 5, 30)
    // gives 15.
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

} // namespace

FramePicture::FramePicture(GameStage& stage)
: FramePicture(stage, [&stage] { stage.world.draw(); })
{
}

FramePicture FramePicture::backgroundOf(GameStage& stage)
{
    return FramePicture(stage, [&stage] {
        stage.scene.drawBackground(GameStage::application().assets.textures[TextureId::Background]);
    });
}

FramePicture::FramePicture(GameStage& stage, const std::function<void()>& drawFrame)
{
    sf::RenderTexture texture;
    if (!seam::resize(texture, ScreenSize))
        throw std::runtime_error("cannot make an off-screen texture of 1920 x 1080");
    stage.scene.drawInto(texture);
    // As the game loop draws a frame.
    texture.clear(sf::Color(0, 0, 0, 255));
    drawFrame();
    texture.display();
    // The texture ends with this constructor, so the scene is pointed back at the window before
    // anything else draws.
    stage.scene.drawInto(stage.window);
    image = texture.getTexture().copyToImage();
}

sf::Color FramePicture::at(sf::Vector2f point) const
{
    // The centre (0, 0) becomes pixel (960, 540). Points must lie from -960 up to but not
    // including 960 across, and from -540 up to but not including 540 down.
    return seam::pixelAt(image, static_cast<unsigned int>(point.x + 960.f), static_cast<unsigned int>(point.y + 540.f));
}

int FramePicture::count(sf::FloatRect area, const ColourTest& test) const
{
    const sf::Vector2f from = seam::rectPosition(area);
    const sf::Vector2f size = seam::rectSize(area);
    int found = 0;
    // Samples one point per pixel and leaves out the right and bottom edges: an area of 2 x 3
    // gives 6 samples, an empty one none.
    for (float y = from.y; y < from.y + size.y; ++y)
        for (float x = from.x; x < from.x + size.x; ++x)
            found += test(at({x, y}));
    return found;
}

int FramePicture::countChanged(sf::FloatRect area, const ColourTest& test, const FramePicture& other,
                               int tolerance) const
{
    const sf::Vector2f from = seam::rectPosition(area);
    const sf::Vector2f size = seam::rectSize(area);
    int found = 0;
    for (float y = from.y; y < from.y + size.y; ++y)
        for (float x = from.x; x < from.x + size.x; ++x)
        {
            const sf::Color pixel = at({x, y});
            // The colour test looks at this picture only, and a gap equal to the tolerance does
            // not count as a change.
            found += test(pixel) && channelGap(pixel, other.at({x, y})) > tolerance;
        }
    return found;
}

double FramePicture::meanSaturation() const
{
    double sum = 0.0;
    for (unsigned int y = 0; y < ScreenSize.y; ++y)
        for (unsigned int x = 0; x < ScreenSize.x; ++x)
        {
            const sf::Color pixel = seam::pixelAt(image, x, y);
            const int brightest = std::max({pixel.r, pixel.g, pixel.b});
            const int darkest = std::min({pixel.r, pixel.g, pixel.b});
            // Black has no saturation and would divide by zero; it adds nothing but still counts
            // in the mean. (200, 100, 50) adds 150 / 200 = 0.75.
            if (brightest > 0)
                sum += static_cast<double>(brightest - darkest) / brightest;
        }
    return sum / (static_cast<double>(ScreenSize.x) * ScreenSize.y);
}

void FramePicture::save(const std::string& name) const
{
    // Without this variable no picture is kept; a failed save marks the test as failed but lets it
    // run on.
    const char* folder = std::getenv("VINTREL_TEST_PICTURES");
    if (folder == nullptr)
        return;
    const std::string file = std::string(folder) + "/" + name + ".png";
    if (!image.saveToFile(file))
        ADD_FAILURE() << "could not keep the picture " << file;
}

sf::FloatRect designBox(float left, float top, float right, float bottom)
{
    // SFML takes a position and a size, not two corners: edges -10, -5, 30, 15 give a size of 40 x
    // 20.
    return sf::FloatRect({left, top}, {right - left, bottom - top});
}
