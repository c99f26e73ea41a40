// SPDX-FileCopyrightText: 2026 the Vintrel developers
// SPDX-License-Identifier: MIT

#include <thor/ParticleSystem.hpp>

#include <SfmlSeam.hpp>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// SFML's vertex-array draw is not virtual, so no RenderTarget subclass can see what a drawable hands it.
// This test binary is linked with --wrap for that one function (see CMakeLists.txt): thor's call lands
// here, is recorded when the target is a RecordingTarget and goes on to SFML for any other target.
// The declarations spell out the member function's calling convention: the object comes first. Their
// linker names come from CMakeLists.txt (SFML_VERTEX_DRAW), as the mangled name differs per platform.
extern "C" void realVertexDraw(sf::RenderTarget* target, const sf::Vertex* vertices, std::size_t vertexCount,
                               sf::PrimitiveType type, const sf::RenderStates& states)
    __asm__("__real_" SFML_VERTEX_DRAW);
extern "C" void recordVertexDraw(sf::RenderTarget* target, const sf::Vertex* vertices, std::size_t vertexCount,
                                 sf::PrimitiveType type, const sf::RenderStates& states)
    __asm__("__wrap_" SFML_VERTEX_DRAW);

namespace
{

/// A render target that keeps every vertex-array draw call instead of rendering it.
class RecordingTarget : public sf::RenderTarget
{
public:
    struct DrawCall
    {
        std::vector<sf::Vertex> vertices;
        sf::PrimitiveType type;
        sf::RenderStates states;
    };

    sf::Vector2u getSize() const override { return {1920, 1080}; }

    std::vector<DrawCall> drawCalls;
};

} // namespace

void recordVertexDraw(sf::RenderTarget* target, const sf::Vertex* vertices, std::size_t vertexCount,
                      sf::PrimitiveType type, const sf::RenderStates& states)
{
    if (auto* recorder = dynamic_cast<RecordingTarget*>(target))
        recorder->drawCalls.push_back({std::vector<sf::Vertex>(vertices, vertices + vertexCount), type, states});
    else
        realVertexDraw(target, vertices, vertexCount, type, states);
}

namespace
{

constexpr float Tolerance = 1e-4f;

/// An emitter that emits the given particles in its first call and nothing after.
thor::ParticleSystem::Emitter emitOnce(std::vector<thor::Particle> batch)
{
    return [batch = std::move(batch), done = false](thor::EmissionInterface& system, sf::Time) mutable {
        if (done)
            return;
        for (const thor::Particle& particle : batch)
            system.emitParticle(particle);
        done = true;
    };
}

/// A particle tagged through its texture index, which updates leave alone.
thor::Particle tagged(unsigned int tag, sf::Time lifetime)
{
    thor::Particle particle(lifetime);
    particle.textureIndex = tag;
    return particle;
}

constexpr std::int64_t StepMicroseconds = 16666;
const sf::Time Step = sf::microseconds(StepMicroseconds);

sf::Time steps(std::int64_t count) { return sf::microseconds(count * StepMicroseconds); }

// --- Updating ---------------------------------------------------------------------------------------------

TEST(ParticleSystem, NewParticlesAreAgedAndMovedBeforeAffectorsFirstSeeThem)
{
    thor::Particle particle(sf::seconds(2.f));
    particle.velocity = {10.f, -20.f};
    particle.rotationSpeed = 90.f;
    thor::ParticleSystem system;
    system.addEmitter(emitOnce({particle}));
    std::vector<thor::Particle> seen;
    system.addAffector([&seen](thor::Particle& affected, sf::Time) { seen.push_back(affected); });

    system.update(sf::seconds(0.5f));

    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(thor::getElapsedLifetime(seen[0]), sf::seconds(0.5f));
    EXPECT_NEAR(thor::getElapsedRatio(seen[0]), 0.25f, Tolerance);
    EXPECT_NEAR(seen[0].position.x, 5.f, Tolerance);
    EXPECT_NEAR(seen[0].position.y, -10.f, Tolerance);
    EXPECT_NEAR(seen[0].rotation, 45.f, Tolerance);
}

struct LifetimeCase
{
    std::int64_t lifetimeMicroseconds;
    int updatesSurvived; // of 16666 µs each, counting the one that emitted it
};

void PrintTo(const LifetimeCase& testCase, std::ostream* out)
{
    *out << "lifetime " << testCase.lifetimeMicroseconds << " us";
}

class ParticleSystemLifetime : public testing::TestWithParam<LifetimeCase>
{
};

TEST_P(ParticleSystemLifetime, ParticleLivesWhileItsAgeIsBelowItsLifetime)
{
    thor::ParticleSystem system;
    system.addEmitter(emitOnce({thor::Particle(sf::microseconds(GetParam().lifetimeMicroseconds))}));
    int affected = 0;
    system.addAffector([&affected](thor::Particle&, sf::Time) { ++affected; });

    int survived = 0;
    for (int update = 0; update < 5; ++update)
    {
        system.update(Step);
        survived += static_cast<int>(system.particleCount());
    }

    EXPECT_EQ(survived, GetParam().updatesSurvived);
    // Dying particles are never affected: exactly one affector call per survived update.
    EXPECT_EQ(affected, GetParam().updatesSurvived);
}

INSTANTIATE_TEST_SUITE_P(LifetimesAroundTheStep, ParticleSystemLifetime,
                         testing::Values(LifetimeCase{10000, 0},   // shorter than the step: never seen
                                         LifetimeCase{16666, 0},   // exactly one step: gone in its first update
                                         LifetimeCase{16667, 1},   // a microsecond more: one update
                                         LifetimeCase{49998, 2},   // three steps exactly: gone in its third
                                         LifetimeCase{50000, 3})); // a hair more than three steps

TEST(ParticleSystem, SurvivorsKeepTheirOrderAndNewParticlesComeLast)
{
    thor::ParticleSystem system;
    system.addEmitter(emitOnce({tagged(0, steps(4)), tagged(1, Step), tagged(2, steps(3)), tagged(3, steps(2))}));
    std::vector<unsigned int> order;
    system.addAffector([&order](thor::Particle& particle, sf::Time) { order.push_back(particle.textureIndex); });

    system.update(Step);
    EXPECT_EQ(order, (std::vector<unsigned int>{0, 2, 3}));

    system.addEmitter(emitOnce({tagged(4, steps(4))}));
    order.clear();
    system.update(Step);
    EXPECT_EQ(order, (std::vector<unsigned int>{0, 2, 4}));
}

TEST(ParticleSystem, AffectorsRunInTheOrderAddedOnLivingParticlesOnly)
{
    thor::ParticleSystem system;
    system.addEmitter(emitOnce({tagged(0, steps(2)), tagged(1, Step), tagged(2, steps(2))}));
    std::string log;
    for (const char name : {'A', 'B', 'C'})
        system.addAffector([&log, name](thor::Particle& particle, sf::Time dt) {
            EXPECT_EQ(dt, Step);
            log += name + std::to_string(particle.textureIndex) + ' ';
        });

    system.update(Step);

    // Each affector runs over all the living particles before the next one starts; every particle still
    // meets the affectors in the order they were added, which is what an affector that overrides another
    // (the fade after the colour) relies on.
    EXPECT_EQ(log, "A0 A2 B0 B2 C0 C2 ");
}

TEST(ParticleSystem, DisconnectedEmittersAndAffectorsStop)
{
    thor::ParticleSystem system;
    int emitterCalls = 0;
    thor::Connection emitter = system.addEmitter([&emitterCalls](thor::EmissionInterface& target, sf::Time) {
        ++emitterCalls;
        target.emitParticle(thor::Particle(sf::seconds(10.f)));
    });
    int affectorCalls = 0;
    thor::Connection affector = system.addAffector([&affectorCalls](thor::Particle&, sf::Time) { ++affectorCalls; });
    system.update(Step);
    ASSERT_EQ(system.particleCount(), 1u);
    ASSERT_EQ(affectorCalls, 1);

    emitter.disconnect();
    affector.disconnect();
    system.update(Step);

    EXPECT_EQ(emitterCalls, 1);
    EXPECT_EQ(affectorCalls, 1);
    EXPECT_EQ(system.particleCount(), 1u);
    EXPECT_FALSE(emitter.isConnected());
    EXPECT_FALSE(affector.isConnected());
}

// --- Drawing (needs a GL context for the texture, hence a display) --------------------------------------------

/// A 4 × 2 texture, so that a wrong turn or scale of the twice-as-wide quads shows. Made once and kept
/// for the whole run: SFML drops its X connection whenever its last GL object goes, and Xvfb refuses
/// connections while it resets after its last client left, so reconnecting between tests can fail.
const sf::Texture& wideTexture()
{
    static const sf::Texture texture = [] {
        sf::Texture made;
        EXPECT_TRUE(seam::resize(made, {4, 2}));
        return made;
    }();
    return texture;
}

class ParticleSystemDrawing : public testing::Test
{
protected:
    /// Draws the system once, with its particles emitted by an update too short to age or move them.
    const RecordingTarget::DrawCall& drawOnce(std::vector<thor::Particle> particles,
                                              const sf::RenderStates& states = sf::RenderStates::Default)
    {
        system.setTexture(texture);
        system.addEmitter(emitOnce(std::move(particles)));
        system.update(sf::microseconds(1));
        target.draw(system, states);
        return target.drawCalls.back();
    }

    const sf::Texture& texture = wideTexture();
    thor::ParticleSystem system;
    RecordingTarget target;
};

// The corners of a particle's quad in the order they are drawn, numbered as the texture's (top left,
// top right, bottom right, bottom left): one quad, or two triangles that share the diagonal from the
// top left to the bottom right where the primitive is triangles.
std::vector<std::size_t> drawnCorners()
{
    if (seam::quadPrimitive == sf::PrimitiveType::Triangles)
        return {0, 1, 2, 0, 2, 3};
    return {0, 1, 2, 3};
}

void expectVertexAt(const sf::Vertex& vertex, sf::Vector2f expected, std::size_t corner)
{
    EXPECT_NEAR(vertex.position.x, expected.x, 1e-3f) << "corner " << corner;
    EXPECT_NEAR(vertex.position.y, expected.y, 1e-3f) << "corner " << corner;
}

TEST_F(ParticleSystemDrawing, AllParticlesGoInOneDrawCallOfQuadsWithTheSystemsTexture)
{
    sf::Texture otherTexture;
    sf::RenderStates states;
    states.blendMode = sf::BlendAdd;
    states.transform.translate({5.f, 7.f});
    states.texture = &otherTexture;

    const RecordingTarget::DrawCall& call = drawOnce(
        {thor::Particle(sf::seconds(1.f)), thor::Particle(sf::seconds(1.f)), thor::Particle(sf::seconds(1.f))}, states);

    ASSERT_EQ(target.drawCalls.size(), 1u);
    EXPECT_EQ(call.type, seam::quadPrimitive);
    EXPECT_EQ(call.vertices.size(), 3 * drawnCorners().size());
    EXPECT_EQ(call.states.texture, &texture);
    // Everything but the texture passes through.
    EXPECT_EQ(call.states.blendMode, sf::BlendAdd);
    EXPECT_EQ(call.states.transform.transformPoint({0.f, 0.f}), sf::Vector2f(5.f, 7.f));
}

struct QuadCase
{
    const char* name;
    sf::Vector2f position;
    float rotation;
    sf::Vector2f scale;
    sf::Vector2f corners[4]; // top left, top right, bottom right, bottom left of the texture
};

// Names the case in test listings (otherwise gtest shows its bytes).
void PrintTo(const QuadCase& testCase, std::ostream* out) { *out << testCase.name; }

class ParticleSystemDrawingQuad : public ParticleSystemDrawing, public testing::WithParamInterface<QuadCase>
{
};

TEST_P(ParticleSystemDrawingQuad, QuadIsScaledThenTurnedAboutItsCentreThenMoved)
{
    thor::Particle particle(sf::seconds(1.f));
    particle.position = GetParam().position;
    particle.rotation = GetParam().rotation;
    particle.scale = GetParam().scale;

    const RecordingTarget::DrawCall& call = drawOnce({particle});

    const std::vector<std::size_t> corners = drawnCorners();
    ASSERT_EQ(call.vertices.size(), corners.size());
    for (std::size_t vertex = 0; vertex < corners.size(); ++vertex)
        expectVertexAt(call.vertices[vertex], GetParam().corners[corners[vertex]], corners[vertex]);
}

// Corners worked out by hand from the 4 × 2 texture's local corners (∓2, ∓1); SFML's y axis points down,
// so a positive angle turns clockwise on screen: (x, y) turned by 90° is (−y, x).
INSTANTIATE_TEST_SUITE_P(
    Transforms, ParticleSystemDrawingQuad,
    testing::Values(
        QuadCase{"Centred", {0.f, 0.f}, 0.f, {1.f, 1.f}, {{-2.f, -1.f}, {2.f, -1.f}, {2.f, 1.f}, {-2.f, 1.f}}},
        QuadCase{"Moved", {100.f, 50.f}, 0.f, {1.f, 1.f}, {{98.f, 49.f}, {102.f, 49.f}, {102.f, 51.f}, {98.f, 51.f}}},
        QuadCase{"Scaled", {10.f, 10.f}, 0.f, {3.f, 0.5f}, {{4.f, 9.5f}, {16.f, 9.5f}, {16.f, 10.5f}, {4.f, 10.5f}}},
        QuadCase{"Turned", {10.f, 10.f}, 90.f, {1.f, 1.f}, {{11.f, 8.f}, {11.f, 12.f}, {9.f, 12.f}, {9.f, 8.f}}},
        // Turning before scaling would put the first corner at (102, 44).
        QuadCase{"ScaledTurnedAndMoved",
                 {100.f, 50.f},
                 90.f,
                 {2.f, 3.f},
                 {{103.f, 46.f}, {103.f, 54.f}, {97.f, 54.f}, {97.f, 46.f}}}),
    [](const testing::TestParamInfo<QuadCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ParticleSystemDrawing, EachQuadHasItsParticlesColourAndTheWholeTexture)
{
    thor::Particle red(sf::seconds(1.f));
    red.color = sf::Color(255, 0, 0, 200);
    thor::Particle blue(sf::seconds(1.f));
    blue.color = sf::Color(0, 0, 255, 30);
    const sf::Vector2f textureCorners[4] = {{0.f, 0.f}, {4.f, 0.f}, {4.f, 2.f}, {0.f, 2.f}};

    const RecordingTarget::DrawCall& call = drawOnce({red, blue});

    const std::vector<std::size_t> corners = drawnCorners();
    ASSERT_EQ(call.vertices.size(), 2 * corners.size());
    for (std::size_t index = 0; index < call.vertices.size(); ++index)
    {
        EXPECT_EQ(call.vertices[index].color, index < corners.size() ? red.color : blue.color) << "vertex " << index;
        EXPECT_EQ(call.vertices[index].texCoords, textureCorners[corners[index % corners.size()]]) << "vertex " << index;
    }
}

TEST_F(ParticleSystemDrawing, DrawingAfterAnUpdateShowsTheMovedParticles)
{
    thor::Particle particle(sf::seconds(10.f));
    particle.velocity = {60.f, 0.f};
    const float firstLeft = drawOnce({particle}).vertices[0].position.x;

    target.draw(system);
    system.update(sf::seconds(0.5f));
    target.draw(system);

    ASSERT_EQ(target.drawCalls.size(), 3u);
    EXPECT_NEAR(target.drawCalls[1].vertices[0].position.x, firstLeft, Tolerance);
    EXPECT_NEAR(target.drawCalls[2].vertices[0].position.x, firstLeft + 30.f, Tolerance);
}

TEST_F(ParticleSystemDrawing, RendersIntoARealTarget)
{
    // The recorder above takes SFML's word for how vertices become pixels; this checks it once end to end.
    sf::Image white;
    seam::resize(white, {2, 2}, sf::Color::White);
    sf::Texture whiteTexture;
    ASSERT_TRUE(whiteTexture.loadFromImage(white));
    sf::RenderTexture canvas;
    ASSERT_TRUE(seam::resize(canvas, {32, 32}));
    thor::Particle particle(sf::seconds(1.f));
    particle.position = {8.f, 20.f};
    particle.scale = {3.f, 2.f};
    particle.color = sf::Color::Red;
    system.setTexture(whiteTexture);
    system.addEmitter(emitOnce({particle}));
    system.update(sf::microseconds(1));

    canvas.clear(sf::Color::Black);
    canvas.draw(system);
    canvas.display();
    const sf::Image pixels = canvas.getTexture().copyToImage();

    // The quad covers x 5..11 and y 18..22, each of its four corners.
    EXPECT_EQ(seam::pixelAt(pixels, 5, 18), sf::Color::Red);
    EXPECT_EQ(seam::pixelAt(pixels, 10, 18), sf::Color::Red);
    EXPECT_EQ(seam::pixelAt(pixels, 10, 21), sf::Color::Red);
    EXPECT_EQ(seam::pixelAt(pixels, 5, 21), sf::Color::Red);
    EXPECT_EQ(seam::pixelAt(pixels, 4, 20), sf::Color::Black);
    EXPECT_EQ(seam::pixelAt(pixels, 11, 20), sf::Color::Black);
    EXPECT_EQ(seam::pixelAt(pixels, 8, 17), sf::Color::Black);
    EXPECT_EQ(seam::pixelAt(pixels, 8, 22), sf::Color::Black);
}

} // namespace
