/*
 * Runs the binary glTF reader over the game's real models and over deliberately damaged copies of
 * one. The caller passes the rig's bone names, and the order of that list defines the bone indices
 * in the result, so every test that looks at bones uses the same list for reading and for looking
 * up. Characters must come back skinned to the rig, hats as plain rigid meshes. Damaged input must
 * come back as an error that starts with the file's path, never as a partly filled model.
 */
#include "engine/render/glb_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/anim/anim_assets.h"
#include "engine/anim/armature.h"
#include "engine/assets/asset_database.h"

namespace engine::render {
namespace {

// The build passes this folder in as a macro, so the tests do not depend on the working directory.
const std::filesystem::path kAssets = GAME_ASSETS_DIR;

// Loads the humanoid rig through the asset database and returns its bone names in rig order. If
// loading fails, the failure is recorded and the list is empty, so a caller carries on and fails
// on its own checks as well.
std::vector<std::string> RigBoneNames() {
    assets::AssetDatabase database({.root = kAssets});
    anim::RegisterAnimationAssets(database);
    auto rig = database.Load<anim::Armature>("rig/humanoid");
    EXPECT_TRUE(rig) << rig.error();
    std::vector<std::string> names;
    if (rig) {
        for (const auto& bone : rig.value()->bones()) names.push_back(bone.name);
    }
    return names;
}

std::vector<std::filesystem::path> ShippedModels(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kAssets / "characters" / folder)) {
        if (entry.path().extension() == ".glb") files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting makes runs and their failure output
    // repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

// Gives the position of a name in the list. An absent name gives the list's size, one past the
// last valid index, so comparing it with a vertex's bone never matches.
int Bone(const std::vector<std::string>& names, const std::string& name) {
    return static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
}

TEST(GlbReaderTest, EveryShippedCharacterIsSkinnedOnTheRigAndBendsWhereItsLimbsDo) {
    const auto names = RigBoneNames();
    const auto files = ShippedModels("skins");
    // Adding or removing a character means changing this number. It also keeps the loop from
    // passing on an empty folder.
    EXPECT_EQ(files.size(), 23u);
    for (const auto& file : files) {
        auto model = ReadGlb(file, names);
        ASSERT_TRUE(model) << model.error();
        const SkinnedMesh& m = model.value();
        ASSERT_TRUE(m.skinned()) << file;
        // Bones and positions are parallel arrays, one entry per vertex in each.
        ASSERT_EQ(m.vertexBones.size(), m.mesh.positions.size()) << file;
        // One matrix per bone of the rig, in rig order, not one per joint listed in the file.
        EXPECT_EQ(m.inverseBindPoses.size(), names.size()) << file;
        std::set<int> weighted;
        int shared = 0;
        for (const VertexBones& v : m.vertexBones) {
            EXPECT_NEAR(v.weights.x + v.weights.y + v.weights.z + v.weights.w, 1.0f, 1e-4f);
            for (int k = 0; k < 4; ++k) {
                // Slots without weight are unused, so their bone index is not checked.
                if (v.weights[k] <= 0.0f) continue;
                ASSERT_GE(v.bones[static_cast<std::size_t>(k)], 0);
                ASSERT_LT(v.bones[static_cast<std::size_t>(k)], static_cast<int>(names.size()));
                weighted.insert(v.bones[static_cast<std::size_t>(k)]);
            }
            // A second weight above 0.2 counts the vertex as shared between bones. More than one
            // vertex in twenty has to be: over 100 in a mesh of 2000.
            if (v.weights.y > 0.2f) ++shared;
        }
        for (const char* bone : {"hips", "spine2", "head", "leftArm", "leftForeArm", "rightHand",
                                 "leftUpLeg", "rightLeg", "leftFoot"}) {
            EXPECT_TRUE(weighted.contains(Bone(names, bone))) << file << " has nothing on " << bone;
        }
        // Round the joints the skin is shared between bones, so it bends rather than breaks.
        EXPECT_GT(shared, static_cast<int>(m.vertexBones.size()) / 20) << file;
    }
}

TEST(GlbReaderTest, EveryShippedHatIsOneRigidPiece) {
    const auto files = ShippedModels("hats");
    EXPECT_EQ(files.size(), 10u);
    for (const auto& file : files) {
        // No bone names are needed, because a hat has no skin to bind. A skinned file read this
        // way is an error, as a damage case below shows.
        auto model = ReadGlb(file, {});
        ASSERT_TRUE(model) << model.error();
        EXPECT_FALSE(model.value().skinned()) << file;
        EXPECT_GT(model.value().mesh.triangleCount(), 100) << file;
        // It sits above the head bone, where a hat's band is.
        EXPECT_GT(model.value().mesh.bounds.min().y, 0.1f) << file;
    }
}

// Our axes are the file's mirrored: the left hand ends up at -x, and the triangles still face
// the way their normals point.
TEST(GlbReaderTest, TheModelKeepsItsLeftOnItsLeftAndItsFacesOutward) {
    const auto names = RigBoneNames();
    auto model = ReadGlb(kAssets / "characters/skins/hero.glb", names);
    ASSERT_TRUE(model) << model.error();
    const SkinnedMesh& m = model.value();
    int left = 0, right = 0;
    for (std::size_t v = 0; v < m.vertexBones.size(); ++v) {
        // The weights add up to 1, so with 0.6 or more in the first slot no other bone can hold
        // more than 0.4.
        if (m.vertexBones[v].weights.x < 0.6f) continue;  // mostly on one bone
        if (m.vertexBones[v].bones[0] == Bone(names, "leftHand")) {
            ++left;
            EXPECT_LT(m.mesh.positions[v].x, -0.1f);
        }
        if (m.vertexBones[v].bones[0] == Bone(names, "rightHand")) {
            ++right;
            EXPECT_GT(m.mesh.positions[v].x, 0.1f);
        }
    }
    // Without these counts the position checks above would pass even if no vertex had matched a
    // hand.
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
    int outward = 0;
    const auto& p = m.mesh.positions;
    const auto& n = m.mesh.normals;
    // Every three indices form one triangle.
    for (std::size_t t = 0; t < m.mesh.indices.size(); t += 3) {
        const auto a = m.mesh.indices[t], b = m.mesh.indices[t + 1], c = m.mesh.indices[t + 2];
        // The cross product of two edges gives the side the winding order faces. A positive dot
        // product with the summed corner normals means both point to the same side; mirroring an
        // axis without swapping the winding would make it negative.
        if (glm::dot(glm::cross(p[b] - p[a], p[c] - p[a]), n[a] + n[b] + n[c]) > 0) ++outward;
    }
    // A few triangles in sharp folds may disagree with their smoothed normals, so 95 in 100 is
    // enough: more than 950 of 1000.
    EXPECT_GT(outward, m.mesh.triangleCount() * 95 / 100);
}

// A copy of a shipped model spoiled in one way, written to a file of its own.
class DamagedGlbTest : public ::testing::Test {
protected:
    static std::vector<char> Shipped() {
        std::ifstream in(kAssets / "characters/skins/hero.glb", std::ios::binary);
        // Stream buffer iterators copy raw bytes, whereas formatted reading would skip those that
        // look like white space.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Renames a member of the file's JSON to one of the same length, so nothing else moves.
    static std::vector<char> Renamed(std::vector<char> bytes, const std::string& from,
                                     const std::string& to) {
        // Only the first match is changed. Equal length matters because the file's header and
        // chunks store byte lengths, which would otherwise no longer fit and cause a different
        // error.
        const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
        EXPECT_NE(at, bytes.end()) << from;
        if (at != bytes.end()) std::copy(to.begin(), to.end(), at);
        return bytes;
    }
    std::filesystem::path Write(const std::vector<char>& bytes) const {
        // Opening truncates, so each case fully replaces the one before, and the unnamed stream
        // has closed by the time the path is returned for reading.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<long>(bytes.size()));
        return file;
    }
    // Removing a file that was never written is not an error, which the missing-file test relies
    // on.
    ~DamagedGlbTest() override { std::filesystem::remove(file); }

    // One file per test process: CTest runs the cases of this fixture side by side.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("damaged_model_" + std::to_string(getpid()) + ".glb");
};

TEST_F(DamagedGlbTest, EachDamageIsAnErrorNamingTheFileAndWhatIsWrong) {
    const auto names = RigBoneNames();
    const std::vector<char> shipped = Shipped();
    // Guards the slices below, which take the first 10 bytes and the first half.
    ASSERT_GT(shipped.size(), 1000u);
    std::vector<std::string> noHead = names;
    noHead.erase(noHead.begin() + Bone(names, "head"));
    struct Case {
        const char* name;
        std::vector<char> bytes;
        std::vector<std::string> bones;
        const char* error;
    };
    // A glTF binary header is 12 bytes long, so 10 bytes cannot hold one, while half a file still
    // has a good header that promises more data than follows. Changing "count":1 to "count":9
    // replaces only the leading digit, so a count such as 1200 would become 9200 and run past its
    // data.
    const Case cases[] = {
        {"cut in half",
         {shipped.begin(), shipped.begin() + static_cast<long>(shipped.size() / 2)},
         names,
         "damaged or cut short"},
        {"cut inside its header",
         {shipped.begin(), shipped.begin() + 10},
         names,
         "not a binary glTF file"},
        {"a bad magic", Renamed(shipped, "glTF", "PNG "), names, "not a binary glTF file"},
        {"an empty file", {}, names, "not a binary glTF file"},
        {"a bone the rig does not have", shipped, noHead, "joint 'head' is no bone of the rig"},
        {"no positions", Renamed(shipped, "\"POSITION\"", "\"POSITXON\""), names,
         "has no POSITION"},
        {"no normals", Renamed(shipped, "\"NORMAL\"", "\"NXRMAL\""), names, "has no NORMAL"},
        {"no weights", Renamed(shipped, "\"WEIGHTS_0\"", "\"WEIGHTX_0\""), names,
         "has no WEIGHTS_0"},
        {"skinned, read without a rig", shipped, {}, "no rig to bind it to"},
        {"more positions than its data holds", Renamed(shipped, "\"count\":1", "\"count\":9"),
         names, "reads past the end of its data"},
    };
    for (const Case& c : cases) {
        auto model = ReadGlb(Write(c.bytes), c.bones);
        // A fatal check, since error() below is meaningful only for a failed read.
        ASSERT_FALSE(model) << c.name;
        EXPECT_THAT(model.error(), ::testing::StartsWith(file.string() + ": ")) << c.name;
        EXPECT_THAT(model.error(), ::testing::HasSubstr(c.error)) << c.name;
    }
}

TEST_F(DamagedGlbTest, AFileThatIsNotThereIsAnError) {
    auto model = ReadGlb(file.parent_path() / "no_such_model.glb", RigBoneNames());
    ASSERT_FALSE(model);
    EXPECT_THAT(model.error(), ::testing::HasSubstr("no_such_model.glb: cannot be read"));
}

}  // namespace
}  // namespace engine::render
