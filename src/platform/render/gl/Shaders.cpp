/*
 * GLSL bodies for three programs: lit or unlit meshes, a depth-only pass and the sky. No string
 * has a #version line, so one has to go in front, followed by the #defines that pick a variant.
 * Vertex and fragment sources pair up through their in and out names, so both halves of a program
 * need the same defines: a mesh fragment stage built with LIT or SHADOWS reads vSun or vShadow,
 * which the vertex stage writes only under that define.
 */
#include "platform/render/gl/Shaders.h"

namespace engine::gl::shaders {

// Normalising n before use makes uShadowOffset a distance in world units, whatever the model's
// scale.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
// Outputs a program does not read are dropped when it links.
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
#ifdef LIT
uniform vec3 uSunDirection;  // towards the sun
out float vSun;
#endif
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowOffset;
out vec3 vShadow;
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 n = normalize(uNormalMatrix * aNormal);
    vNormal = n;
    // Pixels are stored top row first; v runs up.
    vUv = vec2(aUv.x, 1.0 - aUv.y);
#ifdef LIT
    // The sun's angle per vertex: exact on flat faces, close on curved ones, and far cheaper
    // to rasterise than per pixel.
    vSun = max(dot(n, uSunDirection), 0.0);
#endif
#ifdef SHADOWS
    // Sampling a little off the surface keeps it from shadowing itself.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowOffset, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

const char* const kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
#ifdef TEXTURE
uniform sampler2D uMainTex;
#endif
#ifdef EMISSION_MAP
uniform sampler2D uEmissionTex;
#endif
#ifdef FOG
uniform vec4 uFog;  // colour, density times log2(e)
#endif
#ifdef LIT
in float vSun;
uniform vec3 uAmbient;
uniform vec3 uSunColor;
#endif
#ifdef LAMPS
uniform vec4 uLightPosition[LAMPS];   // position, 1 / range^2
uniform vec4 uLightColor[LAMPS];      // colour times intensity, cosine of the spot's edge (-2: point)
uniform vec4 uLightDirection[LAMPS];  // spot direction, 1 / width of the spot's soft edge
#endif
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
out vec4 oColor;

void main() {
    vec4 albedo = uColor;
#ifdef TEXTURE
    albedo *= texture(uMainTex, vUv);
#endif
    vec3 c = albedo.rgb;
#ifdef LIT
    float sun = vSun;
#ifdef SHADOWS
    sun *= texture(uShadowMap, vec3(vShadow.xy, min(vShadow.z, 1.0)));
#endif
    vec3 light = uAmbient + uSunColor * sun;
#ifdef LAMPS
    // A fixed count: a software rasteriser runs loops of uniform length slowly.
    vec3 n = normalize(vNormal);
    for (int i = 0; i < LAMPS; ++i) {
        vec3 d = uLightPosition[i].xyz - vWorld;
        float d2 = dot(d, d);
        vec3 l = d * inversesqrt(max(d2, 1e-6));
        float a = clamp(1.0 - d2 * uLightPosition[i].w, 0.0, 1.0);
        a *= a;
        float spot = (dot(-l, uLightDirection[i].xyz) - uLightColor[i].w) * uLightDirection[i].w;
        a *= uLightColor[i].w < -1.5 ? 1.0 : clamp(spot, 0.0, 1.0);
        light += uLightColor[i].rgb * (a * max(dot(n, l), 0.0));
    }
#endif
    c *= light;
#endif
#ifdef EMISSION_MAP
    c += uEmission * texture(uEmissionTex, vUv).rgb;
#else
    c += uEmission;
#endif
#ifdef FOG
    // By depth along the view, which 1 / w gives for nothing.
    c = mix(uFog.rgb, c, exp2(-uFog.a / gl_FragCoord.w));
#endif
    oColor = vec4(c, albedo.a);
}
)";

// Position sits at location 0 as in kMeshVertex, so the same vertex layout feeds both.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

// Depth is written by the fixed pipeline. Nothing is discarded, so cut-out textures still cast
// whole triangles.
const char* const kDepthFragment = R"(
void main() {
}
)";

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3), covering the screen without attributes.
// Depth comes out as exactly 1, so a GL_LESS test against a buffer cleared to 1 would reject it.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;  // of the view without its translation
out vec4 vDirection;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 1.0, 1.0);
    vDirection = uInverseViewProjection * vec4(p, 1.0, 1.0);
}
)";

// Looking along +Z gives u = 0.5; u wraps behind the viewer, where automatic mip selection would
// draw a seam, hence textureLod.
const char* const kSkyFragment = R"(
in vec4 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
#ifdef TEXTURED
uniform sampler2D uSkyTex;
#endif
out vec4 oColor;
void main() {
    vec3 d = normalize(vDirection.xyz / vDirection.w);
#ifdef TEXTURED
    // Longitude around the view, latitude from the zenith (top row) to the nadir.
    vec2 uv = vec2(atan(d.x, d.z) * 0.15915494 + 0.5, 0.5 - asin(clamp(d.y, -1.0, 1.0)) * 0.31830989);
    oColor = vec4(uZenith * textureLod(uSkyTex, uv, 0.0).rgb, 1.0);
#else
    float t = sqrt(clamp(d.y, 0.0, 1.0));
    oColor = vec4(mix(uHorizon, uZenith, t), 1.0);
#endif
}
)";

}  // namespace engine::gl::shaders
