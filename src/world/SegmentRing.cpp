// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include "world/SegmentRing.hpp"

#include "app/Application.hpp"
#include "presentation/Scene.hpp"
#include "presentation/SpriteOrigin.hpp"
#include "world/Geometry.hpp"
#include "world/World.hpp"

#include <SfmlSeam.hpp>

#include <cmath>

namespace
{

/// The inner edge of ring 0, px from the centre: the wheel's rim.
constexpr float InnerRadius = 300.f;
/// Width of one ring, px.
constexpr float RingWidth = 50.f;
/// Angle of one sector, degrees.
constexpr float SectorAngle = 22.5f;

} // namespace

SegmentRing::SegmentRing(Application& application, const World* owner)
: sprites{sf::Sprite(application.assets.textures[TextureId::Segment0]),
          sf::Sprite(application.assets.textures[TextureId::Segment1]),
          sf::Sprite(application.assets.textures[TextureId::Segment2])}
, world(owner)
{
    for (sf::Sprite& sprite : sprites)
        setFlooredCentreOrigin(sprite);
}

std::optional<SegmentCell> SegmentRing::hitTest(sf::Vector2f point) const
{
    const int ring = static_cast<int>(std::floor((length(point) - InnerRadius) / RingWidth));
    if (ring < 0 || ring >= RingCount)
        return std::nullopt;

    float angle = static_cast<float>(std::atan2(static_cast<double>(point.y), static_cast<double>(point.x))) *
                      DegreesPerRadian -
                  wheelRotation();
    while (angle >= 360.f)
        angle -= 360.f;
    while (angle < 0.f)
        angle += 360.f;
    // Rounding can land a tiny negative angle on 360 exactly; it belongs to sector 0.
    const int sector = static_cast<int>(std::floor(angle / SectorAngle)) % SectorCount;
    return SegmentCell{sector, ring};
}

void SegmentRing::damage(SegmentCell cell)
{
    if (cell.sector < 0 || cell.sector >= SectorCount || cell.ring < 0 || cell.ring >= RingCount)
        return;
    int& segment = segments[indexOf(cell)];
    if (segment > 0)
        --segment;
}

void SegmentRing::build(SegmentCell cell) { segments[indexOf(cell)] = 1; }

int SegmentRing::health(SegmentCell cell) const { return segments[indexOf(cell)]; }

void SegmentRing::draw(Scene& scene) const
{
    const float rotation = wheelRotation();
    for (int ring = 0; ring < RingCount; ++ring)
    {
        const float radius = InnerRadius + RingWidth * 0.5f + RingWidth * static_cast<float>(ring);
        for (int sector = 0; sector < SectorCount; ++sector)
        {
            if (health({sector, ring}) == 0)
                continue;
            // Centred on the middle of its sector, its picture's x axis along the ring.
            sf::RenderStates states = scene.renderStates();
            states.transform.rotate(seam::degrees((static_cast<float>(sector) + 0.5f) * 360.f * 0.0625f + rotation))
                .translate({radius, 0.f})
                .rotate(seam::degrees(90.f));
            scene.canvas().draw(sprites[ring], states);
        }
    }
}

std::size_t SegmentRing::indexOf(SegmentCell cell)
{
    return static_cast<std::size_t>(cell.ring * SectorCount + cell.sector);
}

float SegmentRing::wheelRotation() const { return seam::asDegrees(world->wheel.getRotation()); }
