/*
 * Holds the GLSL texts the backend draws with and pairs them into the named table that
 * ShaderSources returns. Texts carry no version line, and variants of one text differ only by the
 * defines stored beside it. In the surface text, colour flows from albedo through the CHARACTER
 * layers to light, emission, fog and Grade, so layers are lit like the base while emission is not.
 * The character text is the one assembled at run time: its markers are replaced by two numbered
 * sets of declarations and calls. Table entries hold views, so every text must outlive the table.
 */
#include "engine/gl/shader_sources.h"

#include <string>

namespace engine::gl {
namespace {

// Normals take the inverse transpose of the model matrix so that uneven scaling keeps them
// perpendicular: with a scale of (2, 1, 1), normal (1, 1, 0) becomes (0.5, 1, 0). The length
// changes too, which is why the surface text normalizes v_normal again. A zero scale on an axis
// has no inverse and leaves the normal undefined. _MainTex_ST scales by xy, then shifts by zw: uv
// (0.5, 0.5) with (2, 2, 0.25, 0) gives (1.25, 1). v_shadow stays undivided because Shadow()
// divides by w per fragment.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in mat4 a_model;  // per instance
uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;
uniform vec4 _MainTex_ST;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;
void main() {
    vec4 world = a_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = transpose(inverse(mat3(a_model))) * a_normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_color = a_color;
    v_shadow = u_lightViewProjection * world;
    gl_Position = u_viewProjection * world;
}
)";

// Light, shadow, fog and the atmosphere's grading, shared by the lit family. Variants add
// their own look between the albedo and the light (CHARACTER, HAIR) or skip the light (UNLIT).
constexpr std::string_view kSurfaceFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadow;
out vec4 fragColor;

uniform vec4 _MainColor;
uniform sampler2D _MainTex;
uniform float _MainTextureWeight;
uniform float _Specular;
uniform float _ShadowIntensity;
uniform float _LodFade;
uniform vec4 _IndirectLight;
uniform float _PPExposure;
uniform float _PPBrightness;
uniform float _PPContrast;

uniform vec3 u_cameraPosition;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform int u_fogMode;
uniform vec4 u_fogColor;
uniform vec3 u_fogParameters;
uniform float u_time;
uniform int u_shadows;
uniform sampler2DShadow u_shadowMap;

float Hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}
float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x),
               mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}

float Shadow() {
    if (u_shadows == 0) return 1.0;
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float texel = 1.0 / float(textureSize(u_shadowMap, 0).x);
    float lit = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            lit += texture(u_shadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - 0.0015));
        }
    }
    return lit / 9.0;
}

float FogVisibility(float distance) {
    if (u_fogMode == 1) {
        return clamp((u_fogParameters.z - distance) / max(u_fogParameters.z - u_fogParameters.y, 0.001), 0.0, 1.0);
    }
    if (u_fogMode == 2) return clamp(exp(-u_fogParameters.x * distance), 0.0, 1.0);
    if (u_fogMode == 3) {
        float d = u_fogParameters.x * distance;
        return clamp(exp(-d * d), 0.0, 1.0);
    }
    return 1.0;
}

// Sun plus ambient can pass 1: a soft shoulder keeps bright faces coloured instead of white.
vec3 Grade(vec3 color) {
    color *= _PPExposure;
    vec3 over = max(color - 0.8, 0.0);
    color = min(color, 0.8) + 0.2 * (1.0 - exp(-over * 5.0));
    color = (color - 0.5) * (1.0 + _PPContrast) + 0.5 + _PPBrightness;
    return clamp(color, 0.0, 1.0);
}

// What glows by itself (an element layer of fire), added after the light.
vec3 g_emission = vec3(0.0);

#ifdef CHARACTER
LAYER_UNIFORMS
vec3 PaintedLayer(vec3 albedo, float amount, sampler2D pattern, vec4 patternST, vec4 first,
                  vec4 second, vec4 background, vec4 firstScaleSpeed, vec4 secondScaleSpeed,
                  float maskPower, float maskColorPower, float addAlpha, float colorAlpha,
                  float shade) {
    if (amount <= 0.0) return albedo;
    vec2 uv = v_uv * patternST.xy + patternST.zw;
    float a = texture(pattern, uv * firstScaleSpeed.xy + u_time * firstScaleSpeed.zw).r *
              Noise(v_world.xy * 3.0 * firstScaleSpeed.xy + u_time * firstScaleSpeed.zw * 4.0);
    float b = Noise(v_world.zy * 5.0 * secondScaleSpeed.xy - u_time * secondScaleSpeed.zw * 4.0);
    float mask = pow(clamp(a * 0.7 + 0.5, 0.0, 1.0), maskPower);
    vec3 ink = mix(first.rgb, second.rgb, pow(b, maskColorPower));
    vec3 painted = mix(background.rgb, ink, clamp(mask + colorAlpha, 0.0, 1.0));
    painted *= 1.0 - shade * (1.0 - mask);
    float cover = clamp(amount * (mask + addAlpha) * 1.2, 0.0, 1.0);
    g_emission += painted * cover * 0.45;
    return mix(albedo, painted, cover);
}
vec3 LitLayer(vec3 albedo, float amount, sampler2D pattern, sampler2D second, vec4 color,
              vec4 addColor, float maskPower, float addAlpha, vec4 tint) {
    if (amount <= 0.0) return albedo;
    float plates = texture(pattern, v_uv).r * texture(second, v_uv * 2.0).r;
    float cells = step(0.35, Noise(v_world.xy * 6.0 + v_world.zz * 2.0));
    float mask = pow(plates * mix(0.8, 1.0, cells), maskPower);
    vec3 stone = color.rgb * tint.rgb * mix(0.75, 1.0, cells) + addColor.rgb;
    return mix(albedo, stone, clamp(amount * (mask + addAlpha), 0.0, 1.0));
}
uniform vec4 _StoneCol02;
uniform vec4 _CameraDistGradientColor;
uniform float _CameraDistGradientStart;
uniform float _CameraDistGradientEnd;
#endif

#ifdef HAIR
uniform float _Dissolution;
uniform float _HairMaskOpacity;
uniform vec4 _HairMaskPlain;
#endif

void main() {
    // Cross-fading detail levels dither instead of blending, so they stay opaque.
    if (_LodFade < 1.0 && Hash(floor(gl_FragCoord.xy)) > _LodFade) discard;
#ifdef HAIR
    if (_Dissolution > 0.0 && Noise(v_world.xz * 9.0 + v_world.y * 5.0) < _Dissolution) discard;
    if (_HairMaskOpacity > 0.0 && dot(_HairMaskPlain.xyz, v_world) + _HairMaskPlain.w > 0.0) discard;
#endif
    vec4 texel = mix(vec4(1.0), texture(_MainTex, v_uv), _MainTextureWeight);
    vec3 albedo = (v_color * _MainColor * texel).rgb;
    float distance = length(v_world - u_cameraPosition);
#ifdef CHARACTER
    LAYER_CALLS
    albedo = mix(albedo, _CameraDistGradientColor.rgb, _CameraDistGradientColor.a *
                 smoothstep(_CameraDistGradientStart, _CameraDistGradientEnd, distance));
#endif
#ifdef UNLIT
    vec3 color = albedo;
#else
    vec3 normal = normalize(v_normal);
    vec3 toLight = -normalize(u_lightDirection);
    float lambert = max(dot(normal, toLight), 0.0);
    float shadow = mix(1.0, Shadow(), clamp(_ShadowIntensity, 0.0, 1.0) * 0.75);
    vec3 toEye = normalize(u_cameraPosition - v_world);
    float highlight = pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 32.0) * _Specular;
    // A little light from the sky side keeps faces turned from the sun readable.
    float sky = 0.5 + 0.5 * normal.y;
    vec3 ambient = (u_ambient + _IndirectLight.rgb) * mix(0.75, 1.0, sky);
    vec3 color = albedo * (ambient + u_lightColor * lambert * shadow) + u_lightColor * highlight * shadow;
#endif
    color += g_emission;
    color = mix(u_fogColor.rgb, color, FogVisibility(distance));
    fragColor = vec4(Grade(color), 1.0);
}
)";

// Positions arrive already in world space, so there is no instance matrix. Locations 0, 2 and 3
// follow AttributeLocation; 1 is left out because nothing here uses a normal.
constexpr std::string_view kParticleVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Alpha and disc are multiplied into the colour and the output alpha is fixed at 1, so a sprite
// fades to black rather than to transparent; that vanishes only under a blend that adds the
// colour. The disc is full up to r = 0.35 and gone from r = 1: at uv (0.5, 0.85), r is 0.7 and
// about 0.44 remains. Corners, at r of about 1.41, are black.
constexpr std::string_view kParticleFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
uniform vec4 _TintColor;
uniform sampler2D _MainTex;
void main() {
    // Round, soft-edged sprites even with the plain white texture.
    float r = length(v_uv - 0.5) * 2.0;
    float disc = 1.0 - smoothstep(0.35, 1.0, r);
    vec4 c = v_color * _TintColor * texture(_MainTex, v_uv);
    fragColor = vec4(c.rgb * c.a * disc, 1.0);
}
)";

// Positions share the unit of u_screen, with y growing towards the top of clip space: on an 800 by
// 600 screen, (400, 150) lands at (0, -0.5). Both parts of u_screen must be non-zero because they
// divide.
constexpr std::string_view kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// In distance field mode the red channel is a distance whose outline lies at 0.5, and the
// texture's other channels are ignored. The edge is softened over the change between neighbouring
// pixels: a change of 0.1 gives w = 0.07, a ramp from 0.43 to 0.57. The floor of 0.02 keeps the
// two smoothstep limits apart where the field is flat, since equal limits are undefined.
constexpr std::string_view kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
out vec4 fragColor;
uniform sampler2D u_texture;
uniform int u_distanceField;
void main() {
    vec4 texel = texture(u_texture, v_uv);
    if (u_distanceField != 0) {
        float d = texel.r;
        float w = max(fwidth(d) * 0.7, 0.02);
        fragColor = vec4(v_color.rgb, v_color.a * smoothstep(0.5 - w, 0.5 + w, d));
    } else {
        fragColor = v_color * texel;
    }
}
)";

// Needs no vertex buffer: vertex numbers 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole screen. Setting z equal to w puts it at depth 1, so against a
// depth buffer cleared to 1 it passes a less-or-equal test but not a strict less.
constexpr std::string_view kSkyVertex = R"(
out vec2 v_ndc;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_ndc = corner * 2.0 - 1.0;
    gl_Position = vec4(v_ndc, 1.0, 1.0);
}
)";

// Each pixel is taken back to world space on the near and far planes, and both points are divided
// by w before subtraction because the inverse projection leaves w other than 1. At up = 0 both
// branches give the horizon colour, so they meet without a seam. At up = 0.35 the smoothstep is
// 0.5 and the power lifts it to about 0.57 of the top colour; below, the bottom colour is reached
// at up = -0.3.
constexpr std::string_view kSkyFragment = R"(
in vec2 v_ndc;
out vec4 fragColor;
uniform mat4 u_inverseViewProjection;
uniform vec4 u_top;
uniform vec4 u_horizon;
uniform vec4 u_bottom;
void main() {
    vec4 nearPoint = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    float up = direction.y;
    // Eased both ways, so the horizon is a soft band rather than a line.
    vec3 color = up >= 0.0 ? mix(u_horizon.rgb, u_top.rgb, pow(smoothstep(0.0, 0.7, up), 0.8))
                           : mix(u_horizon.rgb, u_bottom.rgb, smoothstep(0.0, 0.3, -up));
    fragColor = vec4(color, 1.0);
}
)";

// A camera's finished picture, darkened towards its rim. The picture was drawn without the
// atmosphere's exposure, brightness and contrast (its shoulder is already in), so they are
// applied here, once.
constexpr std::string_view kVignetteFragment = R"(
in vec2 v_uv;
out vec4 fragColor;
uniform sampler2D _MainTex;
uniform vec4 _VignetteColor;
uniform float _VignetteStrength;
uniform float _VignetteStart;
uniform float _VignetteEnd;
uniform float _PPExposure;
uniform float _PPBrightness;
uniform float _PPContrast;
void main() {
    vec3 color = texture(_MainTex, v_uv).rgb * _PPExposure;
    color = clamp((color - 0.5) * (1.0 + _PPContrast) + 0.5 + _PPBrightness, 0.0, 1.0);
    // 0 at the centre, 1 in the middle of each edge, about 1.41 in the corners.
    float rim = length(v_uv - 0.5) * 2.0;
    float shade = clamp(_VignetteStrength, 0.0, 1.0) * smoothstep(_VignetteStart, _VignetteEnd, rim);
    fragColor = vec4(mix(color, _VignetteColor.rgb, shade), 1.0);
}
)";

// Applies the same transform as v_shadow in kMeshVertex. Both passes must receive the same
// u_lightViewProjection, or Shadow() compares depths from different spaces.
constexpr std::string_view kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in mat4 a_model;  // per instance
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * a_model * vec4(a_position, 1.0);
}
)";

// ShadowMap turns its colour output off, so only the rasterized depth is kept there. Nothing is
// discarded, so geometry drawn with this program leaves a solid shadow even where the surface text
// would dither or dissolve it.
constexpr std::string_view kDepthFragment = R"(
out vec4 fragColor;
void main() {
    fragColor = vec4(1.0);
}
)";

// Works on its own copy and matches plain text, not whole identifiers, which lets NN be filled in
// the middle of _Layer_Texture_NN_ST. The searched text must not be empty, since it would match at
// every position and the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement containing the searched text is
    // not expanded again. Putting 01 for NN in a_NN_b_NN matches at 2, resumes at 4 and matches at
    // 7.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The two numbered sets of the element layers, declared and applied once per number.
std::string LayerUniforms() {
    // These names must agree with those in LayerCalls, or the character program fails to compile.
    // Each set brings three samplers, so with _MainTex and u_shadowMap the character text declares
    // eight.
    constexpr std::string_view kSet = R"(
uniform float _Layer_Amount_NN;
uniform sampler2D _Layer_Texture_NN;
uniform vec4 _Layer_Texture_NN_ST;
uniform vec4 _Layer_FirstColor_NN;
uniform vec4 _Layer_SecondColor_NN;
uniform vec4 _Layer_BGColor_NN;
uniform vec4 _Layer_FirstScaleSpeed_NN;
uniform vec4 _Layer_SecondScaleSpeed_NN;
uniform float _Layer_MaskPower_NN;
uniform float _Layer_MaskColorPower_NN;
uniform float _Layer_AddAlpha_NN;
uniform float _Layer_ColorAlphaAmount_NN;
uniform float _Layer_ShadeAmount_NN;
uniform float _LayerLit_Amount_NN;
uniform sampler2D _LayerLit_Texture_NN;
uniform sampler2D _LayerLit_SecondTexture_NN;
uniform vec4 _LayerLit_Color_NN;
uniform vec4 _LayerLit_AddColor_NN;
uniform float _LayerLit_MaskPower_NN;
uniform float _LayerLit_AddAlpha_NN;
)";
    return Replace(std::string(kSet), "NN", "01") + Replace(std::string(kSet), "NN", "02");
}

// The statements are pasted into main, where albedo is already a local. Each call takes the albedo
// left by the one before, so set 02 lies over set 01. The glow PaintedLayer adds to g_emission is
// not reduced by later layers that cover it.
std::string LayerCalls() {
    constexpr std::string_view kCall = R"(
    albedo = PaintedLayer(albedo, _Layer_Amount_NN, _Layer_Texture_NN, _Layer_Texture_NN_ST,
        _Layer_FirstColor_NN, _Layer_SecondColor_NN, _Layer_BGColor_NN, _Layer_FirstScaleSpeed_NN,
        _Layer_SecondScaleSpeed_NN, _Layer_MaskPower_NN, _Layer_MaskColorPower_NN,
        _Layer_AddAlpha_NN, _Layer_ColorAlphaAmount_NN, _Layer_ShadeAmount_NN);
    albedo = LitLayer(albedo, _LayerLit_Amount_NN, _LayerLit_Texture_NN, _LayerLit_SecondTexture_NN,
        _LayerLit_Color_NN, _LayerLit_AddColor_NN, _LayerLit_MaskPower_NN, _LayerLit_AddAlpha_NN,
        TINT);
)";
    // Only the lit layer of set 02 is tinted by a uniform; white leaves set 01 unchanged.
    return Replace(Replace(std::string(kCall), "NN", "01"), "TINT", "vec4(1.0)") +
           Replace(Replace(std::string(kCall), "NN", "02"), "TINT", "_StoneCol02");
}

// Both markers stand inside the CHARACTER block, so the other variants can use the raw surface
// text: the preprocessor skips the markers there.
const std::string& CharacterFragment() {
    // Static because the table keeps only a view of this string. It is finished while the table is
    // still being built, so it is also destroyed after it.
    static const std::string text =
        Replace(Replace(std::string(kSurfaceFragment), "LAYER_UNIFORMS", LayerUniforms()),
                "LAYER_CALLS", LayerCalls());
    return text;
}

}  // namespace

const std::vector<ShaderSource>& ShaderSources() {
    // Each define ends in a newline because a directive runs to the end of its line and would
    // otherwise swallow the text after it. Vignette reuses the mesh vertex text and reads only
    // v_uv, so its geometry still needs an instance matrix, u_viewProjection and _MainTex_ST.
    static const std::vector<ShaderSource> sources = {
        {"Lit", kMeshVertex, kSurfaceFragment, ""},
        {"Unlit", kMeshVertex, kSurfaceFragment, "#define UNLIT\n"},
        {"Character", kMeshVertex, CharacterFragment(), "#define CHARACTER\n"},
        {"Hair", kMeshVertex, kSurfaceFragment, "#define HAIR\n"},
        {"Particles", kParticleVertex, kParticleFragment, ""},
        {"Vignette", kMeshVertex, kVignetteFragment, ""},
        {"UI", kUiVertex, kUiFragment, ""},
        {"Sky", kSkyVertex, kSkyFragment, ""},
        {"Depth", kDepthVertex, kDepthFragment, ""},
    };
    return sources;
}

}  // namespace engine::gl
