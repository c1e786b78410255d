/*
 * Draws each catalogue item in a small world of its own and writes two pictures of it. The maker
 * holds the asset database and the posed rig, and stages an item as a subject: a world, the object
 * to turn, and how much of it to frame. Drawing then turns that object, measures it, places a
 * camera and light to fit, renders and shrinks. The rig must be loaded before any skin is staged,
 * and the first failure ends the run, leaving the files already written in place.
 */
#include "app/item_icons.h"

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/game_asset_types.h"
#include "app/icon_pixels.h"
#include "app/model_studio.h"
#include "engine/assets/asset_database.h"
#include "engine/assets/instantiate.h"
#include "engine/assets/template_asset.h"
#include "engine/core/world.h"
#include "engine/gl/png_file.h"
#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/skinned_mesh.h"
#include "game/economy/items_catalogue.h"

namespace app {
namespace {

constexpr int kIconSize = 256;
// Drawn this many times larger and shrunk, so edges are smooth at any size the UI shows.
constexpr int kOversample = 4;
// The share of the square left empty on each side of the subject.
constexpr float kMargin = 0.06f;
// A bust goes this many head heights below the chin.
constexpr float kBustBelowChin = 0.55f;
// Share of the finished icon's height: about 56 of 256 rows.
constexpr float kBustFade = 0.22f;
constexpr int kRimWidth = 3;

// Arms relaxed down the sides, head tilted towards the viewer: a friendly face for a shop.
const BoneTurns& PortraitPose() {
    static const BoneTurns turns = {{"leftArm", engine::math::Euler(0, 0, 10)},
                                    {"rightArm", engine::math::Euler(0, 0, -10)},
                                    {"leftForeArm", engine::math::Euler(-15, 0, 0)},
                                    {"rightForeArm", engine::math::Euler(-15, 0, 0)},
                                    {"head", engine::math::Euler(6, -10, 4)}};
    return turns;
}

// What one icon shows: everything in its world, framed on the part above lowestY (in the
// models' own space), turned to the viewer at three-quarters.
struct Subject {
    // Each subject owns its world, so the root points into it and is valid only as long as the
    // subject lives. Staging sets the root; it is null until then.
    engine::World world;
    engine::GameObject* root = nullptr;
    float lowestY = -std::numeric_limits<float>::infinity();
    bool bust = false;
};

// Measures the box in world space from the vertices themselves, so it fits the model as turned,
// tighter than a turned box would.
engine::render::Bounds FramedBox(engine::World& world, float lowestY) {
    engine::render::Bounds box;
    for (const auto* filter : world.FindObjectsOfType<engine::render::MeshFilter>()) {
        if (!filter->sharedMesh()) continue;
        const engine::Matrix4 placement = filter->transform().localToWorldMatrix();
        for (const engine::Vector3& p : filter->sharedMesh()->positions) {
            // The cut is tested before placement, in the mesh's own space, so turning the model
            // does not move it. The default of minus infinity lets every vertex through.
            if (p.y < lowestY) continue;
            box.Encapsulate(engine::Vector3(placement * engine::Vector4(p, 1.0f)));
        }
    }
    return box;
}

engine::Result<engine::gl::Pixels> Draw(Subject& subject, engine::gl::GlRenderer& renderer) {
    // Has to come before the measuring, which reads the turned placement.
    subject.root->transform().SetRotation(engine::math::Euler(12, 35, 0));
    const engine::render::Bounds box = FramedBox(subject.world, subject.lowestY);
    if (box.empty()) return engine::Error{"shows nothing"};
    // The larger dimension fills what the two margins leave: a subject 1.76 high gets a frame of
    // 1.76 / 0.88 = 2, with 0.12 free at each end.
    const float side = std::max(box.size().x, box.size().y) / (1.0f - 2.0f * kMargin);
    // A bust stands on the frame's lower edge; anything else sits in the middle.
    const float centreY = subject.bust ? box.min().y + side * (0.5f - kMargin) : box.center().y;

    engine::GameObject& eye = subject.world.CreateObject("Camera");
    // The camera stands 10 units in front of the nearest point and is turned round to face the
    // subject. The far plane set below reaches 10 units past the back, so depth is never clipped.
    eye.transform().SetPosition({box.center().x, centreY, box.max().z + 10.0f});
    eye.transform().SetRotation(engine::math::Euler(0, 180, 0));
    auto& camera = eye.AddComponent<engine::render::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = side / 2.0f;
    camera.clearFlags = engine::render::CameraClear::SolidColor;
    // Fully transparent, because the alpha of the frame is what the shrinking, the rim and the
    // silhouette take as the subject's shape.
    camera.backgroundColor = {0, 0, 0, 0};
    camera.farClipPlane = box.size().z + 20.0f;
    AddSun(subject.world);

    // Rendered at 1024 pixels a side, then brought down to 256.
    renderer.Render(subject.world, kIconSize * kOversample, kIconSize * kOversample);
    engine::gl::Pixels picture = Shrink(renderer.ReadFrame(), kOversample);
    if (subject.bust) FadeBottom(picture, kBustFade);
    return picture;
}

class IconMaker {
public:
    explicit IconMaker(const std::filesystem::path& assetsRoot) : database_({.root = assetsRoot}) {
        RegisterGameAssetTypes(database_);
    }

    engine::assets::AssetDatabase& database() { return database_; }

    // Poses the rig once for all skins and keeps the bone matrices, with the head's aside for
    // finding the chin. A rig that does not load is passed on as an error.
    engine::Result<void> LoadRig() {
        auto rig = database_.Load<engine::anim::Armature>(kHumanoidRig);
        if (!rig) return engine::Error{rig.error()};
        pose_ = PoseRig(*rig.value(), PortraitPose());
        head_ = pose_[static_cast<std::size_t>(rig.value()->FindBone("head"))];
        return {};
    }

    engine::Result<void> Stage(const game::ItemData& item, Subject& subject) {
        // Each case returns, so the error below is reached only by an item type without a case
        // here.
        switch (item.itemType) {
            case game::ItemType::Skins: return StageSkin(Stem(item.id, "skin_"), subject);
            case game::ItemType::Hats: return StageHat(Stem(item.id, "hat_"), subject);
            case game::ItemType::Elements: return StagePickUp(item.templateId, subject);
        }
        return engine::Error{"has no kind of icon"};
    }

private:
    // Turns an id such as "skin_knight" into "knight"; an id without the prefix is used whole.
    static std::string Stem(const std::string& id, const std::string& prefix) {
        return id.starts_with(prefix) ? id.substr(prefix.size()) : id;
    }

    engine::Result<void> StageSkin(const std::string& name, Subject& subject) {
        auto model = database_.Load<engine::render::SkinnedMesh>("characters/skins/" + name);
        if (!model) return engine::Error{model.error()};
        // The pose is baked into a plain mesh, whose bounds must be recalculated before the top of
        // the head is read from them.
        engine::render::Mesh posed = engine::render::PoseMesh(*model.value(), pose_);
        posed.RecalculateBounds();
        // The fourth column of the matrix holds its translation, so this is the height of the head
        // bone, taken as the chin.
        const float chin = head_[3].y;
        // With the chin at 1.5 and the top at 1.9, the cut lies at 1.5 - 0.55 * 0.4 = 1.28. Taller
        // hair or headgear raises the top and so lowers the cut.
        subject.lowestY = chin - kBustBelowChin * (posed.bounds.max().y - chin);
        subject.bust = true;
        subject.root = &ShowMesh(subject.world, name, std::move(posed));
        return {};
    }

    engine::Result<void> StageHat(const std::string& name, Subject& subject) {
        auto hat = database_.Load<engine::render::Mesh>("characters/hats/" + name);
        if (!hat) return engine::Error{hat.error()};
        // A hat leaves the cut and the bust flag at their defaults, so it is framed whole and
        // centred.
        subject.root = &ShowMesh(subject.world, name, *hat.value());
        return {};
    }

    engine::Result<void> StagePickUp(const std::string& id, Subject& subject) {
        auto loaded = database_.Load<engine::assets::TemplateAsset>(id);
        if (!loaded) return engine::Error{loaded.error()};
        // A pick-up is a whole template, which may hold several meshes; the framing gathers them
        // all from the subject's world.
        subject.root = &engine::assets::Instantiate(subject.world, *loaded.value(), nullptr,
                                                    &database_.buildHooks());
        return {};
    }

    engine::assets::AssetDatabase database_;
    std::vector<engine::Matrix4> pose_;
    engine::Matrix4 head_{1.0f};
};

}  // namespace

int RenderItemIcons(const std::filesystem::path& assetsRoot, const std::filesystem::path& folder) {
    IconMaker maker(assetsRoot);
    // The catalogue and rig are loaded before the studio is opened, so bad assets are reported
    // first.
    auto stacks = game::ItemsCatalogue::Load(maker.database());
    if (!stacks) {
        std::fprintf(stderr, "game: %s\n", stacks.error().c_str());
        return 1;
    }
    if (auto rig = maker.LoadRig(); !rig) {
        std::fprintf(stderr, "game: %s\n", rig.error().c_str());
        return 1;
    }
    auto studio = ModelStudio::Open(assetsRoot);
    if (!studio) {
        std::fprintf(stderr, "game: %s\n", studio.error().c_str());
        return 1;
    }
    int drawn = 0;
    for (const auto& stack : stacks.value()) {
        for (const game::ItemData& item : stack->AllItemsData()) {
            // A fresh subject for each item, so nothing from the last one can appear in the
            // picture or widen its frame.
            Subject subject;
            if (auto staged = maker.Stage(item, subject); !staged) {
                std::fprintf(stderr, "game: item %s: %s\n", item.id.c_str(),
                             staged.error().c_str());
                return 1;
            }
            auto picture = Draw(subject, *studio.value().renderer);
            if (!picture) {
                std::fprintf(stderr, "game: item %s %s\n", item.id.c_str(),
                             picture.error().c_str());
                return 1;
            }
            // The silhouette is made before the rim is added. The other way round, the rim would
            // be darkened along with the shape.
            for (const auto& [file, pixels] :
                 {std::pair{folder / (item.id + ".png"), WithRim(picture.value(), kRimWidth)},
                  std::pair{folder / (item.id + "_outline.png"),
                            WithRim(Silhouette(picture.value()), kRimWidth)}}) {
                if (auto written = engine::gl::WritePng(file, pixels); !written) {
                    std::fprintf(stderr, "game: %s\n", written.error().c_str());
                    return 1;
                }
            }
            // Counts items, not files: each has two.
            ++drawn;
        }
    }
    std::printf("%d item icons drawn into %s\n", drawn, folder.string().c_str());
    return 0;
}

}  // namespace app
