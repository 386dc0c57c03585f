// A small ray caster that turns a scene of boxes, cylinders and lights into a lit,
// textured photograph-like picture. Backgrounds are built with it so that every place
// has real perspective, shadows and the depth that lets people stand behind things.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/datagen/art_common.h"

namespace plink::art {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
};
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalize(Vec3 a) { return a * (1.0f / Length(a)); }

/// What a texture sees of the surface point it colours: position, normal and planar
/// coordinates in metres along the face.
struct Surf {
  Vec3 p, n;
  float u = 0, v = 0;
  int object = -1;
};
using Texture = std::function<Color(const Surf&)>;

struct Material {
  Texture albedo;
  float gloss = 0;       ///< strength of the specular highlight
  float shininess = 24;  ///< highlight tightness
  Color emit;            ///< light given off (lamps, windows, signs)
  Texture glow;          ///< light given off that varies over the surface (lit windows)
};

enum class Shape { Box, Room, CylY, CylX, CylZ, TunnelZ, Sphere };

/// Box/Room: a = min corner, b = max corner. CylY: centre (a.x, a.z), from a.y to b.y.
/// CylX / CylZ / TunnelZ: axis through (a.y, a.z) / (a.x, a.y), from a.x to b.x / a.z to b.z.
/// Sphere: centre a.
struct Object {
  Shape shape = Shape::Box;
  Vec3 a, b;
  float r = 0;
  int material = 0;
  bool casts_shadow = true;
  bool occluder = true;  ///< can stand in front of a person (the room shell cannot)
};

struct Light {
  Vec3 pos;             ///< position, or direction towards the light when directional
  Color color;          ///< intensity at distance 0 (point) or in full (directional)
  float range = 4;      ///< distance at which a point light has half its strength
  Vec3 spot_dir;        ///< for spot lights, the direction the cone points
  float spot_cos = -2;  ///< cosine of the cone's half angle; below -1 means all round
  bool directional = false;
  bool shadows = true;
  float radius = 0;  ///< size of the source for soft shadows: metres, or radians for the sun
};

struct Camera {
  Vec3 pos;
  float yaw = 0;        ///< turn to the right, radians
  float focal = 560;    ///< pixels per unit at distance 1
  float horizon = 220;  ///< picture row of the horizon (vertical lines stay vertical)
  float cx = 340;       ///< picture column of the view axis
};

struct Scene {
  Camera camera;
  std::vector<Material> materials;
  std::vector<Object> objects;
  std::vector<Light> lights;
  Color sky_ambient{0.05f, 0.05f, 0.06f};
  Color ground_ambient{0.03f, 0.03f, 0.03f};
  float ao_range = 0.9f;
  Color fog{0, 0, 0};
  float fog_density = 0;
  float exposure = 1.0f;
  uint32_t seed = 1;
  std::function<Color(Vec3 dir)> sky;  ///< colour of rays that hit nothing

  int AddMaterial(Material m) {
    materials.push_back(std::move(m));
    return int(materials.size()) - 1;
  }
  int Add(Object o) {
    objects.push_back(o);
    return int(objects.size()) - 1;
  }
  int AddBox(Vec3 lo, Vec3 hi, int mat) { return Add(Object{Shape::Box, lo, hi, 0, mat}); }
};

/// A rendered scene: colours before tone mapping, camera depth and object per pixel.
struct Render {
  int width = 0, height = 0;
  std::vector<Color> color;
  std::vector<float> depth;  ///< distance along the view axis; large for the sky
  std::vector<int> object;   ///< index into Scene::objects, -1 for the sky
};

Render RenderScene(const Scene& scene, int width, int height);

/// Screen position (x, y) and view depth of a world point.
struct Projected {
  float x, y, depth;
};
Projected Project(const Camera& cam, Vec3 p);
/// The point on the level floor_y seen at picture position (sx, sy).
Vec3 FloorPoint(const Camera& cam, float sx, float sy, float floor_y = 0);

/// Light falling on a point facing the given way (no colour of its own): used to light
/// the people so that they match the place they stand in.
Color LightAt(const Scene& scene, Vec3 p, Vec3 n);

/// Tone maps a render into straight 0xAARRGGBB pixels with film grain and a vignette.
std::vector<uint32_t> Develop(const Render& r, float exposure, uint32_t grain_seed, float vignette = 0.35f,
                              float grain = 0.07f);
/// Tone maps one colour (no grain), the same curve as Develop.
uint32_t DevelopPixel(Color c, float exposure);

}  // namespace plink::art
