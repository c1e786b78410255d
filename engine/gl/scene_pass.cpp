/*
 * Draws the views of a frame in order, each into its target or, with a post-process material, into
 * a picture that DrawPostProcess then carries over. DrawView groups the view's items into batches,
 * renders the shadow map from them, clears its region and draws the batches; ViewState hands
 * camera and light values down to Prepare, which fills the uniforms. The methods share GL's global
 * state: culling and depth testing are on between them, so a step that turns them off turns them
 * back on. Depth, Lit and Sky must be in the program library.
 */
#include "engine/gl/scene_pass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <string>
#include <unordered_map>

#include "engine/anim/particle_system.h"
#include "engine/gl/shader_sources.h"
#include "engine/render/camera.h"
#include "engine/render/property_lookup.h"
#include "engine/render/renderer.h"

namespace engine::gl {
namespace {

// Material textures count up from unit 0 in Prepare, so the shadow map keeps unit 15 to itself as
// long as a shader uses no more than 15 of them.
constexpr int kShadowUnit = 15;

Vector4 ToVector(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// The numbers are the values of the shaders' u_fogMode; 0 means no fog, which DrawPostProcess also
// sets.
int FogModeOf(const render::RenderSettings& settings) {
    if (!settings.fog) return 0;
    switch (settings.fogMode) {
        case render::FogMode::Linear: return 1;
        case render::FogMode::Exponential: return 2;
        case render::FogMode::ExponentialSquared: return 3;
    }
    return 0;
}

float GlobalFloat(const render::PropertySheet* globals, std::string_view name, float fallback) {
    if (globals == nullptr) return fallback;
    return globals->FindFloat(render::PropertyId(name)).value_or(fallback);
}

void ApplyBlend(render::BlendMode blend) {
    switch (blend) {
        case render::BlendMode::Opaque:
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            break;
        case render::BlendMode::Transparent:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are still tested against the depth buffer but leave no depth, so
            // one does not hide another drawn after it.
            glDepthMask(GL_FALSE);
            break;
        case render::BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE);
            glDepthMask(GL_FALSE);
            break;
    }
}

}  // namespace

// What the draws of one view share. The defaults suit a pass over a whole picture: identity
// matrices, no shadows, grading on. DrawView fills in the rest for a camera. The frame must be set
// before Prepare, which dereferences it.
struct ScenePass::ViewState {
    Matrix4 viewProjection{1.0f};
    Matrix4 lightViewProjection{1.0f};
    Vector3 cameraPosition{0.0f};
    Vector3 cameraRight{1, 0, 0};
    Vector3 cameraUp{0, 1, 0};
    const render::RenderFrame* frame = nullptr;
    bool shadows = false;
    bool graded = true;  // false while drawing a picture that a post-process pass grades
    float time = 0.0f;
};

// The particle layout adds up to 3 + 2 + 4 = 9 floats a vertex, in the order DrawParticles writes
// them.
ScenePass::ScenePass(const ProgramLibrary& programs, MeshCache& meshes, TextureLibrary& textures)
    : programs_(programs),
      meshes_(meshes),
      textures_(textures),
      particles_({{kPosition, 3}, {kUv, 2}, {kColor, 4}}) {
    // Covers clip space, for passes over a whole picture.
    screenQuad_.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    screenQuad_.normals.assign(4, Vector3(0, 0, -1));
    screenQuad_.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    screenQuad_.indices = {0, 1, 2, 0, 2, 3};
    screenQuad_.RecalculateBounds();
    // DrawSky draws without vertex data, but the core profile still wants a vertex array bound.
    glGenVertexArrays(1, &emptyVertexArray_);
}

ScenePass::~ScenePass() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
}

// Sets the state the views rely on, then draws them in order, so a later camera can lie over an
// earlier one. The draw count starts over here and includes the shadow, sky and post-process
// draws.
void ScenePass::Draw(const render::RenderFrame& frame, const RenderTarget& screen, float time) {
    drawCalls_ = 0;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our triangles turn clockwise as the camera sees their front.
    glFrontFace(GL_CW);
    for (std::size_t i = 0; i < frame.views.size(); ++i) {
        const render::CameraView& view = frame.views[i];
        const render::Camera& camera = *view.camera;
        const RenderTarget& target =
            camera.targetTexture ? textures_.TargetFor(*camera.targetTexture) : screen;
        const PixelRect region = RegionOf(camera.rect, target);
        if (!camera.postProcessMaterial) {
            DrawView(view, frame, target, region, time, true);
            continue;
        }
        // The picture goes through the material on its way to the target, which grades it.
        const std::string picture = "[camera picture " + std::to_string(i) + "]";
        // The index in the name gives each such view a picture of its own, even when two cameras
        // have the same size. For a camera on the right half of a 1280x720 target the picture is
        // 640x720, and the view fills it from (0, 0).
        const RenderTarget& unprocessed =
            textures_.TargetFor({picture, region.width, region.height, 24});
        DrawView(view, frame, unprocessed, {0, 0, unprocessed.width(), unprocessed.height()}, time,
                 false);
        DrawPostProcess(*camera.postProcessMaterial, picture, frame, target, region, time);
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    meshes_.EndFrame();
}

ScenePass::PixelRect ScenePass::RegionOf(const render::Viewport& rect, const RenderTarget& target) {
    const auto width = static_cast<float>(target.width());
    const auto height = static_cast<float>(target.height());
    // The rect holds fractions of the target, cut to whole pixels: {0.5, 0, 0.5, 1} on 1280x720
    // gives x 640, y 0, width 640, height 720. At least one pixel remains each way, so a picture
    // made from the region is never empty.
    return {static_cast<int>(rect.x * width), static_cast<int>(rect.y * height),
            std::max(1, static_cast<int>(rect.width * width)),
            std::max(1, static_cast<int>(rect.height * height))};
}

void ScenePass::DrawView(const render::CameraView& view, const render::RenderFrame& frame,
                         const RenderTarget& target, const PixelRect& region, float time,
                         bool graded) {
    const render::Camera& camera = *view.camera;
    // The columns of this matrix are the camera's axes and place: 0 right, 1 up, 2 forward, 3
    // position.
    const Matrix4 cameraToWorld = glm::inverse(view.view);
    ViewState state;
    state.frame = &frame;
    state.time = time;
    state.graded = graded;
    state.viewProjection = view.projection * view.view;
    state.cameraPosition = Vector3(cameraToWorld[3]);
    state.cameraRight = glm::normalize(Vector3(cameraToWorld[0]));
    state.cameraUp = glm::normalize(Vector3(cameraToWorld[1]));
    // The first light alone is used, here and in Prepare; further lights have no effect in this
    // pass.
    const render::LightItem* sun = frame.lights.empty() ? nullptr : &frame.lights.front();
    if (sun != nullptr && sun->shadows) {
        const Vector3 forward = glm::normalize(Vector3(cameraToWorld[2]));
        // The shadowed area is moved ahead of the camera, as what lies behind it is not seen: for
        // a kRadius of 50 its centre is 35 units forward.
        const Vector3 centre = state.cameraPosition + forward * (ShadowMap::kRadius * 0.7f);
        state.lightViewProjection = ShadowMap::LightViewProjection(sun->direction, centre);
        state.shadows = true;
    }
    const std::vector<Batch> batches = BatchesOf(view);
    if (state.shadows) DrawShadowMap(batches, state);

    target.Bind();
    glViewport(region.x, region.y, region.width, region.height);
    // glClear ignores the viewport but obeys the scissor; without it a camera on half the screen
    // would wipe the other half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.x, region.y, region.width, region.height);
    // A transparent batch of the view before may have left depth writing off, and then glClear
    // would leave the depth as it was.
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
        case render::CameraClear::Skybox:
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawSky(view, frame.settings);
            break;
        case render::CameraClear::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // The earlier picture stays visible, but its depth no longer hides what this camera draws.
        case render::CameraClear::DepthOnly: glClear(GL_DEPTH_BUFFER_BIT); break;
        case render::CameraClear::Nothing: break;
    }
    glDisable(GL_SCISSOR_TEST);

    // Bound even without shadows, because Prepare points u_shadowMap at this unit either way.
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows_.texture());
    for (const Batch& batch : batches) {
        if (batch.item->particles != nullptr) {
            DrawParticles(*batch.item, state);
        } else {
            DrawMesh(batch, state);
        }
    }
}

// Turns the view's items into draws, keeping the first item of each batch as its sample and
// collecting the placements. Opaque items A, B, A give two batches, A with two placements and B
// with one. The batches point into view.draws, so they must not outlive it.
std::vector<ScenePass::Batch> ScenePass::BatchesOf(const render::CameraView& view) {
    // castShadows is part of the key because DrawShadowMap asks just the batch's first item.
    struct Key {
        const render::Mesh* mesh;
        int submesh;
        const render::Material* material;
        bool castShadows;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const std::hash<const void*> hash;
            // The flag takes the low bit so it does not mix with the submesh number: submesh 3
            // with shadows gives 3 * 2 + 1 = 7.
            return hash(key.mesh) ^ (hash(key.material) * 31u) ^
                   static_cast<std::size_t>(key.submesh * 2 + (key.castShadows ? 1 : 0));
        }
    };
    std::vector<Batch> batches;
    std::unordered_map<Key, std::size_t, KeyHash> opaque;
    for (const render::DrawItem& item : view.draws) {
        if (item.mesh == nullptr && item.particles == nullptr) continue;
        // An item that has something to draw must have a material; a null shader counts as opaque.
        const render::Shader* shader = item.material->shader();
        const bool blended = shader != nullptr && shader->blend() != render::BlendMode::Opaque;
        // A property block sets uniforms, which hold for a whole draw, and particles build their
        // own vertices, so neither can share an instanced draw.
        if (item.particles != nullptr || item.block != nullptr) {
            batches.push_back({&item, {item.localToWorld}});
            continue;
        }
        const Key key{item.mesh, item.submesh, item.material,
                      item.renderer == nullptr || item.renderer->castShadows};
        if (blended) {
            // Blended items keep their far-to-near order: only neighbours share a draw.
            const Batch* last = batches.empty() ? nullptr : &batches.back();
            if (last != nullptr && last->item->block == nullptr &&
                last->item->particles == nullptr &&
                Key{last->item->mesh, last->item->submesh, last->item->material,
                    last->item->renderer == nullptr || last->item->renderer->castShadows} == key) {
                batches.back().placements.push_back(item.localToWorld);
            } else {
                batches.push_back({&item, {item.localToWorld}});
            }
            continue;
        }
        // The index of the batch about to be added is stored, not a pointer, since the vector may
        // move its elements as it grows. Opaque items may join an earlier batch because the depth
        // test settles what is in front.
        const auto [found, added] = opaque.try_emplace(key, batches.size());
        if (added) {
            batches.push_back({&item, {item.localToWorld}});
        } else {
            batches[found->second].placements.push_back(item.localToWorld);
        }
    }
    return batches;
}

// Reuses the picture's batches with the light's matrix; placements go in as instance data, so no
// model matrix is set.
void ScenePass::DrawShadowMap(const std::vector<Batch>& batches, const ViewState& state) {
    const ShaderProgram& depth = *programs_.Find("Depth");
    shadows_.Begin();
    depth.Use();
    depth.SetMatrix("u_lightViewProjection", state.lightViewProjection);
    glDisable(GL_BLEND);
    // Both faces: our thin boxes and planes would otherwise leak light at their edges.
    glDisable(GL_CULL_FACE);
    for (const Batch& batch : batches) {
        const render::DrawItem& item = *batch.item;
        if (item.mesh == nullptr || item.renderer == nullptr || !item.renderer->castShadows) {
            continue;
        }
        const render::Shader* shader = item.material->shader();
        if (shader != nullptr && shader->blend() != render::BlendMode::Opaque) continue;
        DrawInstances(batch);
    }
    glEnable(GL_CULL_FACE);
}

// Draws with the program already in use, so Use or Prepare must come first. An empty submesh is
// neither drawn nor counted.
void ScenePass::DrawInstances(const Batch& batch) {
    const render::DrawItem& item = *batch.item;
    const render::SubMesh sub = item.mesh->submesh(item.submesh);
    if (sub.indexCount <= 0) return;
    const GpuMesh& gpu = meshes_.Get(*item.mesh);
    meshes_.SetInstances(batch.placements);
    glBindVertexArray(gpu.vertexArray);
    // indexStart counts indices while GL wants a byte offset: a submesh starting at index 36
    // begins at byte 36 * 4 = 144.
    glDrawElementsInstanced(GL_TRIANGLES, sub.indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(sub.indexStart * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(batch.placements.size()));
    ++drawCalls_;
}

// Leaves the returned program in use, so a caller can change a uniform afterwards, as
// DrawPostProcess does. Uniform values stay with a program from draw to draw, so they are set
// afresh for each item, neutral ones first and the material's after them.
const ShaderProgram& ScenePass::Prepare(const render::DrawItem& item, const ViewState& state,
                                        std::string_view programName) {
    const ShaderProgram* found = programs_.Find(programName);
    // An unknown shader name is drawn with Lit rather than dropped.
    const ShaderProgram& program = found != nullptr ? *found : *programs_.Find("Lit");
    program.Use();
    const render::RenderFrame& frame = *state.frame;
    const render::RenderSettings& settings = frame.settings;
    program.SetMatrix("u_viewProjection", state.viewProjection);
    program.SetMatrix("u_lightViewProjection", state.lightViewProjection);
    program.SetVector("u_cameraPosition", state.cameraPosition);
    program.SetFloat("u_time", state.time);
    program.SetInt("u_shadows", state.shadows ? 1 : 0);
    program.SetInt("u_shadowMap", kShadowUnit);
    const render::LightItem* sun = frame.lights.empty() ? nullptr : &frame.lights.front();
    program.SetVector("u_lightDirection", sun ? sun->direction : Vector3(0, -1, 0));
    program.SetVector(
        "u_lightColor",
        sun ? Vector3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity : Vector3(0.0f));
    program.SetVector("u_ambient", Vector3(settings.ambientColor.r, settings.ambientColor.g,
                                           settings.ambientColor.b) *
                                       settings.ambientIntensity);
    program.SetInt("u_fogMode", FogModeOf(settings));
    program.SetVector("u_fogColor", ToVector(settings.fogColor));
    program.SetVector("u_fogParameters", Vector3(settings.fogDensity, settings.fogStartDistance,
                                                 settings.fogEndDistance));
    const render::PropertySheet* globals = frame.globals;
    const render::PropertyId indirect("_IndirectLight");
    program.SetVector("_IndirectLight", globals
                                            ? globals->FindVector(indirect).value_or(Vector4(0.0f))
                                            : Vector4(0.0f));
    // A picture that a post-process pass will grade gets exposure 1, brightness 0 and contrast 0
    // here; otherwise the grading would be applied twice.
    const render::PropertySheet* grading = state.graded ? globals : nullptr;
    program.SetFloat("_PPExposure", GlobalFloat(grading, "_PPExposure", 1.0f));
    program.SetFloat("_PPBrightness", GlobalFloat(grading, "_PPBrightness", 0.0f));
    program.SetFloat("_PPContrast", GlobalFloat(grading, "_PPContrast", 0.0f));

    // The surface text reads these whether or not the material's shader declares them
    // ("Unlit" declares no fade or texture weight): neutral unless the material says more.
    program.SetFloat("_LodFade", 1.0f);
    program.SetFloat("_MainTextureWeight", 1.0f);
    program.SetFloat("_ShadowIntensity", 1.0f);
    program.SetFloat("_Specular", 0.0f);

    const render::Shader* shader = item.material->shader();
    if (shader == nullptr) return program;
    const render::PropertyLookup lookup(*item.material, item.block, globals);
    int unit = 0;
    // The shader's declared properties decide what is sent, and the lookup supplies the values.
    // This loop does not send a material value whose name the shader does not declare.
    for (const render::PropertySheet::Entry& entry : shader->defaults().entries()) {
        const std::string& name = entry.id.name();
        // A property the program does not use is passed over, so an unused texture takes no unit.
        if (program.Location(name) < 0) continue;
        switch (render::TypeOf(entry.value)) {
            case render::PropertyType::Float:
                program.SetFloat(name, lookup.GetFloat(entry.id));
                break;
            case render::PropertyType::Color:
                program.SetVector(name, ToVector(lookup.GetColor(entry.id)));
                break;
            case render::PropertyType::Vector:
                program.SetVector(name, lookup.GetVector(entry.id));
                break;
            case render::PropertyType::Texture:
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                glBindTexture(GL_TEXTURE_2D, textures_.Find(lookup.GetTexture(entry.id)));
                // A sampler holds the unit's number, not the texture's name; the first used
                // texture gets 0, the next 1.
                program.SetInt(name, unit++);
                break;
        }
    }
    return program;
}

void ScenePass::DrawMesh(const Batch& batch, const ViewState& state) {
    const render::DrawItem& item = *batch.item;
    const render::Shader* shader = item.material->shader();
    ApplyBlend(shader != nullptr ? shader->blend() : render::BlendMode::Opaque);
    Prepare(item, state, item.material->shaderName());
    DrawInstances(batch);
}

// Builds the quads on the CPU in world space, two triangles a particle, so no placement is sent to
// GL.
void ScenePass::DrawParticles(const render::DrawItem& item, const ViewState& state) {
    const auto& particles = item.particles->particles();
    if (particles.empty()) return;
    std::vector<float> vertices;
    // Six corners of nine floats: 100 particles need 100 * 6 * 9 = 5400 floats, which the draw
    // below turns back into 600 vertices.
    vertices.reserve(particles.size() * 6 * 9);
    constexpr std::array<Vector2, 6> kCorners = {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1},
                                                 Vector2{0, 0}, Vector2{1, 1}, Vector2{1, 0}};
    for (const anim::Particle& particle : particles) {
        const Vector3 centre(item.localToWorld * Vector4(particle.position, 1.0f));
        const float half = particle.size * 0.5f;
        for (const Vector2& corner : kCorners) {
            // A corner coordinate of 0 or 1 becomes -1 or +1. For size 2, half is 1 and corner (1,
            // 0) lies 1 to the right of and 1 below the centre.
            const Vector3 p = centre + state.cameraRight * (corner.x * 2.0f - 1.0f) * half +
                              state.cameraUp * (corner.y * 2.0f - 1.0f) * half;
            const Color& c = particle.color;
            vertices.insert(vertices.end(),
                            {p.x, p.y, p.z, corner.x, corner.y, c.r, c.g, c.b, c.a});
        }
    }
    const render::Shader* shader = item.material->shader();
    // Without a shader particles default to adding light, unlike meshes, which default to opaque.
    ApplyBlend(shader != nullptr ? shader->blend() : render::BlendMode::Additive);
    glDisable(GL_CULL_FACE);
    Prepare(item, state, "Particles");
    particles_.Upload(vertices);
    particles_.Draw(0, static_cast<int>(vertices.size()) / particles_.floatsPerVertex());
    glEnable(GL_CULL_FACE);
    ++drawCalls_;
}

void ScenePass::DrawPostProcess(const render::Material& material, const std::string& picture,
                                const render::RenderFrame& frame, const RenderTarget& target,
                                const PixelRect& region, float time) {
    target.Bind();
    glViewport(region.x, region.y, region.width, region.height);
    // The quad must cover the region whatever depth the target holds; with the test off, no depth
    // is written either.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // The identity matrices put screenQuad_ straight onto clip space, and graded keeps its default
    // of true, so this is where the grading is applied.
    ViewState state;
    state.frame = &frame;
    state.time = time;
    render::MaterialPropertyBlock block;
    block.SetTexture("_MainTex", picture);
    render::DrawItem item;
    item.mesh = &screenQuad_;
    item.material = &material;
    item.block = &block;
    ApplyBlend(render::BlendMode::Opaque);
    // The picture already has its fog from DrawView, so the mode Prepare set is put back to 0.
    Prepare(item, state, material.shaderName()).SetInt("u_fogMode", 0);
    DrawInstances({&item, {Matrix4(1.0f)}});
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
}

void ScenePass::DrawSky(const render::CameraView& view, const render::RenderSettings& settings) {
    const ShaderProgram& sky = *programs_.Find("Sky");
    sky.Use();
    sky.SetMatrix("u_inverseViewProjection", glm::inverse(view.projection * view.view));
    sky.SetVector("u_top", ToVector(settings.skyTopColor));
    sky.SetVector("u_horizon", ToVector(settings.skyHorizonColor));
    sky.SetVector("u_bottom", ToVector(settings.skyBottomColor));
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    // The sky neither tests nor leaves depth, so the batches drawn after it cover it at any
    // distance.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    ++drawCalls_;
}

}  // namespace engine::gl
