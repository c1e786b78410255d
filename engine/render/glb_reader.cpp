/*
 * Turns the bytes of a binary glTF file into a single SkinnedMesh. ReadGlb loads and parses the
 * file, Build picks a scene, and GlbBuilder walks its nodes, multiplying placements down the tree
 * and appending each primitive it meets to one shared output. Geometry is mirrored in x as it is
 * appended, and normals, inverse bind matrices and winding change with it, so these must stay in
 * step. A builder serves once: AddNode for each root, then Finish, which checks the whole and
 * moves it out. The first error ends the walk and travels up to ReadGlb, which puts the file's
 * name in front.
 */
#include "engine/render/glb_reader.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gltf_accessor.h"

namespace engine::render {
namespace {

// Deeper than any rig: a file whose nodes go further loops back on itself.
constexpr int kDeepestNode = 256;

// Our axes are the file's with x mirrored.
const Matrix4 kMirror = glm::scale(Matrix4(1.0f), Vector3(-1.0f, 1.0f, 1.0f));

// Re-expresses a transform in our axes. The mirror is its own inverse, so a point goes to the
// file's axes, through m, and back: a translation of (2, 3, 4) becomes (-2, 3, 4).
Matrix4 Mirrored(const Matrix4& m) {
    return kMirror * m * kMirror;
}

// A full matrix wins over separate translation, rotation and scale. Parts the node lacks count as
// identity, so a bare node leaves its parent's placement unchanged.
Matrix4 LocalPlacement(const tinygltf::Node& node) {
    if (node.matrix.size() == 16) {
        Matrix4 m(1.0f);
        // glTF and glm both store matrices column by column, so the numbers copy straight across
        // without a transpose.
        for (int i = 0; i < 16; ++i)
            glm::value_ptr(m)[i] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
        return m;
    }
    // Each part is multiplied on the right, giving translation * rotation * scale: a vertex is
    // scaled first and moved last. Scale 2 and translation 5 in x take x = 1 to 7; the other order
    // would give 12.
    Matrix4 m(1.0f);
    if (node.translation.size() == 3) {
        m = glm::translate(m, Vector3(static_cast<float>(node.translation[0]),
                                      static_cast<float>(node.translation[1]),
                                      static_cast<float>(node.translation[2])));
    }
    if (node.rotation.size() == 4) {
        // The file writes a quaternion as x, y, z, w, while the constructor takes w first, hence
        // index 3 in front.
        m *= glm::mat4_cast(
            Quaternion(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                       static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
    }
    if (node.scale.size() == 3) {
        m = glm::scale(m,
                       Vector3(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                               static_cast<float>(node.scale[2])));
    }
    return m;
}

// The rig bone of each of a skin's joints.
struct SkinBones {
    // Indexed by the joint numbers that vertices use, holding positions in boneNames. Joints Hips,
    // Head against a rig listed as Head, Hips give {1, 0}.
    std::vector<int> rigBone;  // per joint of the skin
};

class GlbBuilder {
public:
    // Both arguments are kept by reference and must outlive the builder. Every rig bone starts
    // with an identity inverse bind pose, which stays for bones that no skin supplies a matrix
    // for.
    GlbBuilder(const tinygltf::Model& model, const std::vector<std::string>& boneNames)
        : model_(model), boneNames_(boneNames) {
        out_.inverseBindPoses.assign(boneNames.size(), Matrix4(1.0f));
    }

    // Appends the node's own mesh, then its children's, depth first. `parent` is the product of
    // all placements above the node. After an error the output may be partly filled, so Finish
    // must not follow.
    Result<void> AddNode(int index, const Matrix4& parent, int depth) {
        if (index < 0 || index >= static_cast<int>(model_.nodes.size())) {
            return Error{"node " + std::to_string(index) + " does not exist"};
        }
        // Roots enter at depth 0, so 256 still passes and 257 is refused. Without this limit a
        // node that is its own descendant would recurse until the stack ran out.
        if (depth > kDeepestNode) {
            return Error{"node " + std::to_string(index) + " lies too deep (its nodes loop?)"};
        }
        const tinygltf::Node& node = model_.nodes[static_cast<std::size_t>(index)];
        const Matrix4 placement = parent * LocalPlacement(node);
        if (node.mesh >= 0) {
            // A skinned mesh lies in its skin's space, whatever node holds it.
            std::optional<SkinBones> skin;
            if (node.skin >= 0) {
                // Binding comes before the mesh is added because the vertices' joint numbers can
                // only be translated through the finished table.
                auto bound = BindSkin(node.skin);
                if (!bound) return Error{bound.error()};
                skin = std::move(bound.value());
            }
            if (auto added = AddMesh(node.mesh, skin ? Matrix4(1.0f) : placement, skin); !added) {
                return added;
            }
        }
        for (const int child : node.children) {
            // Children get the real placement even when this node's mesh was skinned and ignored
            // it, so a rigid mesh further down still lands where its nodes put it.
            if (auto added = AddNode(child, placement, depth + 1); !added) return added;
        }
        return {};
    }

    // Call once, after the last AddNode: it moves the output away. The explicit move matters
    // because a member is not moved on return by itself.
    Result<SkinnedMesh> Finish() {
        if (out_.mesh.positions.empty()) return Error{"holds no mesh"};
        // The count must be none or all of the vertices. With 100 skinned out of 150, the other 50
        // would have no bone weights to follow the rig with.
        if (skinnedVertices_ > 0 && skinnedVertices_ != out_.mesh.positions.size()) {
            return Error{"mixes skinned and rigid meshes"};
        }
        // Rigid vertices were given placeholder entries to keep the lists aligned; a wholly rigid
        // model drops them here.
        if (skinnedVertices_ == 0) out_.vertexBones.clear();
        out_.mesh.submeshes = {{0, static_cast<int>(out_.mesh.indices.size())}};
        out_.mesh.RecalculateBounds();
        if (auto valid = out_.mesh.Validate(); !valid) return Error{valid.error()};
        return std::move(out_);
    }

private:
    // Finds each joint's rig bone by its node's name and files the skin's inverse bind matrices
    // under those bones. The index has no check for negatives because AddNode calls this only for
    // a skin of 0 or more.
    Result<SkinBones> BindSkin(int index) {
        if (index >= static_cast<int>(model_.skins.size())) {
            return Error{"skin " + std::to_string(index) + " does not exist"};
        }
        const tinygltf::Skin& skin = model_.skins[static_cast<std::size_t>(index)];
        const std::string what = "skin " + std::to_string(index);
        if (boneNames_.empty()) return Error{what + ": a skinned model, but no rig to bind it to"};
        SkinBones bones;
        for (const int joint : skin.joints) {
            if (joint < 0 || joint >= static_cast<int>(model_.nodes.size())) {
                return Error{what + ": joint node " + std::to_string(joint) + " does not exist"};
            }
            const std::string& name = model_.nodes[static_cast<std::size_t>(joint)].name;
            // The first match counts, so if the rig repeats a name, the later bones of that name
            // are never bound.
            const auto found = std::find(boneNames_.begin(), boneNames_.end(), name);
            if (found == boneNames_.end()) {
                return Error{what + ": joint '" + name + "' is no bone of the rig"};
            }
            bones.rigBone.push_back(static_cast<int>(found - boneNames_.begin()));
        }
        // The matrices are optional in glTF. When the skin has none, its bones keep the poses they
        // already hold, identity at first.
        if (skin.inverseBindMatrices >= 0) {
            auto matrices = detail::ReadAccessor(model_, skin.inverseBindMatrices, 16,
                                                 what + " inverse bind matrices");
            if (!matrices) return Error{matrices.error()};
            // Each matrix is sixteen floats, so 20 joints need at least 320. Surplus matrices are
            // accepted and ignored.
            if (matrices.value().size() < bones.rigBone.size() * 16) {
                return Error{what + ": fewer inverse bind matrices than joints"};
            }
            for (std::size_t j = 0; j < bones.rigBone.size(); ++j) {
                // The file orders matrices by joint, the output by rig bone. With rigBone {1, 0},
                // the second matrix, floats 16 to 31, goes to slot 0. It is mirrored because the
                // vertices it applies to are.
                out_.inverseBindPoses[static_cast<std::size_t>(bones.rigBone[j])] =
                    Mirrored(glm::make_mat4(matrices.value().data() + j * 16));
            }
        }
        return bones;
    }

    // Adds the primitives in file order, all under the same placement and skin. A mesh without
    // primitives adds nothing and still succeeds.
    Result<void> AddMesh(int index, const Matrix4& placement,
                         const std::optional<SkinBones>& skin) {
        if (index >= static_cast<int>(model_.meshes.size())) {
            return Error{"mesh " + std::to_string(index) + " does not exist"};
        }
        const tinygltf::Mesh& mesh = model_.meshes[static_cast<std::size_t>(index)];
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p) {
            const std::string what = "mesh '" + mesh.name + "' primitive " + std::to_string(p);
            if (auto added = AddPrimitive(mesh.primitives[p], what, placement, skin); !added) {
                return added;
            }
        }
        return {};
    }

    // Reads one vertex attribute that must be present. A count of 0 turns the length check off, as
    // POSITION needs, since it is what sets the count for the others.
    Result<std::vector<float>> Attribute(const tinygltf::Primitive& primitive, const char* name,
                                         int width, const std::string& what,
                                         std::size_t count) const {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return Error{what + " has no " + name};
        auto values = detail::ReadAccessor(model_, found->second, width, what + " " + name);
        // Values are counted as floats, not vertices: 10 positions call for 30 floats of NORMAL
        // but 40 of JOINTS_0.
        if (values && count != 0 &&
            values.value().size() != count * static_cast<std::size_t>(width)) {
            return Error{what + " " + name + ": not one per position"};
        }
        return values;
    }

    // White is the fallback because the result is multiplied into the vertex colours and white
    // leaves them as they are.
    Color BaseColor(const tinygltf::Primitive& primitive) const {
        if (primitive.material < 0 ||
            primitive.material >= static_cast<int>(model_.materials.size())) {
            return {1, 1, 1, 1};
        }
        const auto& factor = model_.materials[static_cast<std::size_t>(primitive.material)]
                                 .pbrMetallicRoughness.baseColorFactor;
        if (factor.size() != 4) return {1, 1, 1, 1};
        return {static_cast<float>(factor[0]), static_cast<float>(factor[1]),
                static_cast<float>(factor[2]), static_cast<float>(factor[3])};
    }

    // Reads and checks the attributes and indices before appending anything. Each vertex then adds
    // exactly one position, normal, colour and bone entry, so one index addresses all four lists.
    Result<void> AddPrimitive(const tinygltf::Primitive& primitive, const std::string& what,
                              const Matrix4& placement, const std::optional<SkinBones>& skin) {
        // The index loop below takes corners in separate threes, which strips and fans do not
        // follow.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) return Error{what + " is not triangles"};
        auto positions = Attribute(primitive, "POSITION", 3, what, 0);
        if (!positions) return Error{positions.error()};
        const std::size_t count = positions.value().size() / 3;
        auto normals = Attribute(primitive, "NORMAL", 3, what, count);
        if (!normals) return Error{normals.error()};
        std::optional<std::vector<float>> colors;
        // The width has to be settled before reading, because ReadAccessor refuses one that
        // differs from the accessor's own. An accessor index out of range keeps width 4 and is
        // refused there.
        int colorWidth = 4;
        if (const auto found = primitive.attributes.find("COLOR_0");
            found != primitive.attributes.end()) {
            // Colours come as rgb or rgba.
            if (found->second >= 0 && found->second < static_cast<int>(model_.accessors.size()) &&
                model_.accessors[static_cast<std::size_t>(found->second)].type ==
                    TINYGLTF_TYPE_VEC3) {
                colorWidth = 3;
            }
            auto read = Attribute(primitive, "COLOR_0", colorWidth, what, count);
            if (!read) return Error{read.error()};
            colors = std::move(read.value());
        }
        std::optional<std::vector<float>> joints, weights;
        if (skin) {
            auto readJoints = Attribute(primitive, "JOINTS_0", 4, what, count);
            if (!readJoints) return Error{readJoints.error()};
            auto readWeights = Attribute(primitive, "WEIGHTS_0", 4, what, count);
            if (!readWeights) return Error{readWeights.error()};
            joints = std::move(readJoints.value());
            weights = std::move(readWeights.value());
        }
        std::vector<std::uint32_t> indices;
        if (primitive.indices >= 0) {
            auto read = detail::ReadAccessor(model_, primitive.indices, 1, what + " indices");
            if (!read) return Error{read.error()};
            for (const float index : read.value()) {
                // Indices count from the primitive's own first vertex, so the limit is its own
                // count: with 24 vertices, 23 passes and 24 fails.
                if (index >= static_cast<float>(count))
                    return Error{what + ": an index past its vertices"};
                indices.push_back(static_cast<std::uint32_t>(index));
            }
        } else {
            // A primitive without indices uses its vertices in order, each three making a
            // triangle.
            for (std::size_t i = 0; i < count; ++i)
                indices.push_back(static_cast<std::uint32_t>(i));
        }
        // The winding loop reads two entries past each start, so 7 indices would take it beyond
        // the end of the list.
        if (indices.size() % 3 != 0) return Error{what + ": a triangle cut short"};

        Mesh& mesh = out_.mesh;
        // Must be taken before this primitive's vertices are appended. With 100 vertices already
        // present, the file's index 5 becomes 105.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        // The mirror stands on the left so that it acts last, after the node placements, which are
        // still in the file's axes.
        const Matrix4 toOurs = kMirror * placement;
        // The inverse transpose keeps normals perpendicular under uneven scale: doubling x halves
        // a normal's x. Lengths change too, so each normal is normalised afterwards.
        const glm::mat3 normalPlacement = glm::transpose(glm::inverse(glm::mat3(toOurs)));
        const Color base = BaseColor(primitive);
        const std::vector<float>& p = positions.value();
        const std::vector<float>& n = normals.value();
        for (std::size_t v = 0; v < count; ++v) {
            mesh.positions.push_back(
                Vector3(toOurs * Vector4(p[v * 3], p[v * 3 + 1], p[v * 3 + 2], 1.0f)));
            mesh.normals.push_back(
                math::Normalized(normalPlacement * Vector3(n[v * 3], n[v * 3 + 1], n[v * 3 + 2])));
            Color color = base;
            if (colors) {
                const std::vector<float>& c = *colors;
                const auto at = v * static_cast<std::size_t>(colorWidth);
                // Base and vertex colour multiply, so 0.5 on 0.5 gives 0.25. An rgb colour has no
                // fourth value to read, and 1 leaves the base alpha alone.
                color = {base.r * c[at], base.g * c[at + 1], base.b * c[at + 2],
                         base.a * (colorWidth == 4 ? c[at + 3] : 1.0f)};
            }
            mesh.colors.push_back(color);
            VertexBones influence;
            if (skin) {
                float total = 0.0f;
                for (int k = 0; k < 4; ++k) {
                    const auto joint =
                        static_cast<std::size_t>((*joints)[v * 4 + static_cast<std::size_t>(k)]);
                    const float weight = (*weights)[v * 4 + static_cast<std::size_t>(k)];
                    // Only a joint with weight is held to the skin's range. An unused slot may
                    // carry a stray number; it is given bone 0, where its zero weight has no pull.
                    if (weight > 0.0f && joint >= skin->rigBone.size()) {
                        return Error{what + ": a vertex names joint " + std::to_string(joint) +
                                     ", past its skin's " + std::to_string(skin->rigBone.size())};
                    }
                    influence.bones[static_cast<std::size_t>(k)] =
                        joint < skin->rigBone.size() ? skin->rigBone[joint] : 0;
                    influence.weights[k] = weight;
                    total += weight;
                }
                // Without this check the division below would be by zero.
                if (total <= 0.0f) return Error{what + ": a vertex has no bone weight"};
                // Makes the four weights sum to 1: weights 0.6 and 0.2 become 0.75 and 0.25.
                influence.weights /= total;
                ++skinnedVertices_;
            }
            // Rigid vertices push a default entry too, which keeps this list as long as the
            // positions until Finish decides.
            out_.vertexBones.push_back(influence);
        }
        // Mirroring turns the winding over; swapping two corners turns it back.
        for (std::size_t t = 0; t < indices.size(); t += 3) {
            // With first at 100, corners 0, 1, 2 are stored as 100, 102, 101.
            mesh.indices.push_back(first + indices[t]);
            mesh.indices.push_back(first + indices[t + 2]);
            mesh.indices.push_back(first + indices[t + 1]);
        }
        return {};
    }

    const tinygltf::Model& model_;
    const std::vector<std::string>& boneNames_;
    SkinnedMesh out_;
    // Finish compares this with the number of positions to tell skinned, rigid and mixed models
    // apart.
    std::size_t skinnedVertices_ = 0;
};

// Textures are not part of our look, so the file's images are left unread.
bool SkipImage(tinygltf::Image*, const int, std::string*, std::string*, int, int,
               const unsigned char*, int, void*) {
    // True reports the image as loaded; false would make the loader fail the whole file.
    return true;
}

// Takes the default scene, or the first when none is named; nodes outside it are not read. A file
// without scenes has no roots and ends in Finish's "holds no mesh".
Result<SkinnedMesh> Build(const tinygltf::Model& model, const std::vector<std::string>& boneNames) {
    GlbBuilder builder(model, boneNames);
    std::vector<int> roots;
    if (!model.scenes.empty()) {
        const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
        if (scene >= static_cast<int>(model.scenes.size()))
            return Error{"its scene does not exist"};
        roots = model.scenes[static_cast<std::size_t>(scene)].nodes;
    }
    for (const int root : roots) {
        if (auto added = builder.AddNode(root, Matrix4(1.0f), 0); !added)
            return Error{added.error()};
    }
    return builder.Finish();
}

}  // namespace

Result<SkinnedMesh> ReadGlb(const std::filesystem::path& file,
                            const std::vector<std::string>& boneNames) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{name + ": cannot be read"};
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    constexpr unsigned char kMagic[] = {'g', 'l', 'T', 'F'};
    // A binary glTF header is 12 bytes long. The size is tested first so that the comparison
    // cannot run past a shorter file.
    if (bytes.size() < 12 || !std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        return Error{name + ": not a binary glTF file (no 'glTF' header)"};
    }
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    // Has to be set before parsing, since the loader calls it while it reads the file's images.
    loader.SetImageLoader(&SkipImage, nullptr);
    std::string error, warning;
    bool parsed = false;
    // An exception leaves parsed false, so it ends in the same error as a parse that was refused.
    try {
        parsed = loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(),
                                             static_cast<unsigned int>(bytes.size()));
    } catch (const std::exception& thrown) {
        error = thrown.what();
    }
    if (!parsed) {
        return Error{name + ": damaged or cut short (" + (error.empty() ? "unreadable" : error) +
                     ")"};
    }
    auto built = Build(model, boneNames);
    if (!built) return Error{name + ": " + built.error()};
    return built;
}

}  // namespace engine::render
