/*
 * Checks how the loader makes instances of a template and when it gives the template's memory
 * back. The loader holds one reference for its load and each instance holds another, so the tests
 * follow the reference count next to the loader's own tracking. An instance is either marked for
 * release when it is requested, by the last flag, or handed over later through
 * ReleaseAssetAfterDestroy. Loads take frames to finish, which lets the tests catch requests in
 * flight and destroy objects under them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/scenes/addressable_assets_loader.h"
#include "scenes_fixture.h"

namespace game::testing {
namespace {

using engine::ObjectHandle;
using engine::assets::TemplateRef;
using ::testing::HasSubstr;

const TemplateRef kBarrel{"templates/barrel"};

class AddressableAssetsLoaderTest : public ScenesTest {
protected:
    AddressableAssetsLoaderTest() {
        WriteAsset(kBarrel.id, R"({"type": "Template", "root": {"name": "Barrel",
            "position": [0, 1, 0], "children": [{"name": "Body"}]}})");
        // The template is written before the content is installed. The latency of two frames keeps
        // a request in flight long enough for a second one, or a destroyed parent, to meet it.
        content_ = &InstallContent({.latencyFrames = 2});
        loader_ = &world_->CreateObject("Loader").AddComponent<AddressableAssetsLoader>();
        parent_ = &world_->CreateObject("Road");
    }

    engine::assets::Addressables& Assets() const { return content_->addressables(); }

    // Runs frames until the task ends, with a limit so that a stuck load cannot hang the test. A
    // failed load is reported here and gives an empty handle, so this suits requests that are
    // meant to succeed.
    ObjectHandle Await(const engine::Task<ObjectHandle>& task) {
        for (int frame = 0; frame < 20 && !task.isDone(); ++frame) Frames(1);
        EXPECT_TRUE(task.isDone());
        EXPECT_TRUE(task.result().ok()) << task.result().error();
        return task.result().ok() ? task.result().value() : ObjectHandle();
    }

    void DestroyAndSettle(ObjectHandle instance) {
        world_->Destroy(*instance);
        // The loader learns of the destruction during this frame; counts read before it could
        // still be the old ones.
        Frames(1);
    }

    GameContent* content_ = nullptr;
    AddressableAssetsLoader* loader_ = nullptr;
    engine::GameObject* parent_ = nullptr;
};

TEST_F(AddressableAssetsLoaderTest, TheTemplateIsReleasedWithTheLastOfItsInstances) {
    ObjectHandle instances[3];
    for (auto& instance : instances) {
        instance = Await(loader_->LoadTemplate(kBarrel, &parent_->transform(), true));
        ASSERT_TRUE(instance);
        EXPECT_EQ(instance->transform().parent(), &parent_->transform());
    }
    EXPECT_EQ(loader_->TrackedInstances(kBarrel), 3);
    EXPECT_EQ(Assets().ReferenceCount(kBarrel), 4);  // one load, three instances

    // The first two steps take one reference each, from 4 to 3 to 2. The last one takes two, the
    // instance's and the load's, and so ends at 0.
    const struct {
        int tracked;
        bool holdsLoad;
        int references;
    } afterDestroying[] = {{2, true, 3}, {1, true, 2}, {0, false, 0}};
    for (int i = 0; i < 3; ++i) {
        DestroyAndSettle(instances[i]);
        EXPECT_EQ(loader_->TrackedInstances(kBarrel), afterDestroying[i].tracked) << i;
        EXPECT_EQ(loader_->HoldsLoad(kBarrel), afterDestroying[i].holdsLoad) << i;
        EXPECT_EQ(Assets().ReferenceCount(kBarrel), afterDestroying[i].references) << i;
    }
    // Released, yet still in memory until unused assets are released; a new request loads anew.
    EXPECT_TRUE(Assets().IsLoaded(kBarrel));
    EXPECT_TRUE(Await(loader_->LoadTemplate(kBarrel, nullptr, true)));
    EXPECT_TRUE(loader_->HoldsLoad(kBarrel));
}

TEST_F(AddressableAssetsLoaderTest, AnInstanceCanBeMadeWhereItStands) {
    parent_->transform().SetPosition({0, 0, 100});
    // The placement is given in world space: under a parent at z 100, a world z of 150 becomes a
    // local z of 50. It replaces the template's own position of (0, 1, 0) instead of adding to it.
    const ObjectHandle placed = Await(loader_->LoadTemplate(
        kBarrel, &parent_->transform(), true, {{{2, 0, 150}, engine::math::Euler(0, 90, 0)}}));
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform().parent(), &parent_->transform());
    EXPECT_NEAR(glm::distance(placed->transform().position(), engine::Vector3(2, 0, 150)), 0.0f,
                1e-4f);
    EXPECT_NEAR(glm::distance(placed->transform().localPosition(), engine::Vector3(2, 0, 50)), 0.0f,
                1e-4f);
    // Without a placement the template's own stands under the parent.
    const ObjectHandle kept = Await(loader_->LoadTemplate(kBarrel, &parent_->transform(), true));
    EXPECT_EQ(kept->transform().localPosition(), engine::Vector3(0, 1, 0));
}

TEST_F(AddressableAssetsLoaderTest, ReleaseWithUnloadAlsoReleasesUnusedAssets) {
    for (const bool withUnload : {false, true}) {
        const ObjectHandle instance = Await(loader_->LoadTemplate(kBarrel, nullptr, false));
        ASSERT_TRUE(instance);
        // Requested without the mark, so the instance has to be handed over before it is
        // destroyed. The flag decides whether the template also leaves memory at once or merely
        // loses its references.
        loader_->ReleaseAssetAfterDestroy(*instance, kBarrel, withUnload);
        DestroyAndSettle(instance);
        EXPECT_FALSE(loader_->HoldsLoad(kBarrel)) << withUnload;
        EXPECT_EQ(Assets().IsLoaded(kBarrel), !withUnload) << withUnload;
    }
}

TEST_F(AddressableAssetsLoaderTest, AnUnsetReferenceGivesNoInstanceAndTouchesNothing) {
    const auto task = loader_->LoadTemplate(TemplateRef{}, &parent_->transform(), true);
    // Await expects success, so an unset reference is a finished request with an empty handle, not
    // a fault.
    EXPECT_FALSE(Await(task));
    EXPECT_EQ(loader_->TrackedInstances(TemplateRef{}), 0);
    EXPECT_FALSE(loader_->HoldsLoad(TemplateRef{}));
    EXPECT_EQ(parent_->transform().children().size(), 0u);
}

TEST_F(AddressableAssetsLoaderTest, RequestsInFlightShareOneLoad) {
    const auto first = loader_->LoadTemplate(kBarrel, nullptr, true);
    Frames(1);
    const auto second = loader_->LoadTemplate(kBarrel, nullptr, true);
    // The second request joins the load begun a frame earlier. Once both are done the count is 3:
    // one load and two instances.
    EXPECT_EQ(Assets().ReferenceCount(kBarrel), 1);
    EXPECT_TRUE(Await(first));
    EXPECT_TRUE(Await(second));
    EXPECT_EQ(Assets().ReferenceCount(kBarrel), 3);
}

TEST_F(AddressableAssetsLoaderTest, FailuresEndTheRequest) {
    const auto unknown = loader_->LoadTemplate(TemplateRef{"templates/missing"}, nullptr, true);
    // Waits by hand, because Await would report the expected fault as a failure.
    for (int frame = 0; frame < 10 && !unknown.isDone(); ++frame) Frames(1);
    ASSERT_TRUE(unknown.isFaulted());
    EXPECT_THAT(unknown.result().error(), HasSubstr("missing"));
    EXPECT_FALSE(loader_->HoldsLoad(TemplateRef{"templates/missing"}));

    const auto orphan = loader_->LoadTemplate(kBarrel, &parent_->transform(), true);
    // Destroyed while the load is still running. The request must end with an error that names the
    // parent, not with an instance standing at the scene's root.
    world_->Destroy(*parent_);
    for (int frame = 0; frame < 10 && !orphan.isDone(); ++frame) Frames(1);
    ASSERT_TRUE(orphan.isFaulted());
    EXPECT_THAT(orphan.result().error(), HasSubstr("parent"));
}

TEST_F(AddressableAssetsLoaderTest, WhatTheLoaderStillHoldsGoesWithItsScene) {
    const ObjectHandle kept = Await(loader_->LoadTemplate(kBarrel, nullptr, false));
    const ObjectHandle released = Await(loader_->LoadTemplate(kBarrel, nullptr, true));
    ASSERT_TRUE(kept && released);
    // Here the loader goes first, while both instances still stand. Its load and the instances'
    // references must all be given back by the end, in whatever way each was requested.
    world_->Destroy(loader_->gameObject());
    Frames(1);
    // The marked instance outlives the loader and no longer reports to it.
    DestroyAndSettle(released);
    world_->Destroy(*kept);
    Frames(1);
    EXPECT_EQ(Assets().ReferenceCount(kBarrel), 0);
}

}  // namespace
}  // namespace game::testing
