/*
 * Checks how live particles turn into a draw item with bounds and a matrix, and what a gathered
 * frame costs on the null backend. Particles are made by hand with Emit and stand still at the
 * emitter, so the bounds follow from its position and the particle size. The frame goes from
 * RenderScene's Gather to the tests directly or through NullRenderBackend, which counts its
 * contents.
 */
#include "engine/render/particle_renderer.h"

#include <gtest/gtest.h>

#include "engine/anim/particle_system.h"
#include "engine/render/null_render_backend.h"
#include "render_fixture.h"

namespace engine::render {
namespace {

class ParticleRendererTest : public testing::RenderFixture {
protected:
    // With playOnAwake off, particles come from Emit alone. Zero speed and zero radius keep them
    // at the emitter's origin.
    ParticleRendererTest() {
        sparks.transform().SetPosition({0, 0, 10});
        system.playOnAwake = false;
        system.startSpeed = anim::ParticleFloat::Constant(0);
        system.startSize = anim::ParticleFloat::Constant(0.5f);
        system.shapeRadius = 0;
        renderer.SetSharedMaterial(std::make_shared<Material>("Particles"));
    }

    // Members are built in declaration order, so the object must stand before the two components
    // added to it.
    GameObject& sparks = world.CreateObject("Sparks");
    anim::ParticleSystem& system = sparks.AddComponent<anim::ParticleSystem>();
    ParticleRenderer& renderer = sparks.AddComponent<ParticleRenderer>();
};

TEST_F(ParticleRendererTest, ASystemWithParticlesIsOneBlendedItemBoundedByThem) {
    AddBox("Wall", {0, 0, 20});
    EXPECT_THAT(Seen(), ::testing::ElementsAre("Wall"));  // nothing to draw yet

    system.Emit(3);
    const RenderFrame frame = RenderScene(world).Gather(720, 1280);
    ASSERT_EQ(frame.views.size(), 1u);
    ASSERT_EQ(Names(frame.views[0]), (std::vector<std::string>{"Wall", "Sparks"}));
    const DrawItem& item = frame.views[0].draws[1];
    // A particle item carries no mesh; the backend reads the system through the particles pointer
    // instead.
    EXPECT_EQ(item.mesh, nullptr);
    EXPECT_EQ(item.particles, &system);
    EXPECT_EQ(item.localToWorld, sparks.transform().localToWorldMatrix());
    // Size 0.5 reaches 0.25 to either side of the centre at z = 10.
    EXPECT_NEAR(item.worldBounds.min().z, 9.75f, 1e-5f);
    EXPECT_NEAR(item.worldBounds.max().z, 10.25f, 1e-5f);
}

TEST_F(ParticleRendererTest, WorldSpaceParticlesStayWhereTheyWereBornInTheBounds) {
    system.simulationSpace = anim::ParticleSimulationSpace::World;
    system.Emit(1);
    // Moved after the emission, so bounds that followed the object would centre on 30 instead of
    // 10.
    sparks.transform().SetPosition({0, 0, 30});
    std::vector<DrawItem> draws;
    renderer.CollectDraws(draws);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(draws[0].worldBounds.center().z, 10.0f, 1e-5f);
    // World-space positions need no further transform; the object's matrix would move them twice.
    EXPECT_EQ(draws[0].localToWorld, Matrix4(1.0f));
}

TEST_F(ParticleRendererTest, TheNullBackendCountsWhatAFrameWouldCost) {
    AddBox("Wall", {0, 0, 20});
    AddBox("Behind", {0, 0, -20});
    system.Emit(5);
    auto& overlay = world.CreateObject("Overlay").AddComponent<Camera>();
    // A zero mask matches no layer, so this camera adds a view but no draw calls.
    overlay.cullingMask = 0;

    NullRenderBackend backend;
    backend.Render(RenderScene(world).Gather(720, 1280));
    EXPECT_EQ(backend.framesRendered(), 1);
    EXPECT_EQ(backend.lastFrame().views, 2);
    EXPECT_EQ(backend.lastFrame().drawCalls, 2);        // the wall and the sparks
    EXPECT_EQ(backend.lastFrame().triangles, 12 + 10);  // a box, five quads
    EXPECT_EQ(backend.lastFrame().particles, 5);
}

}  // namespace
}  // namespace engine::render
