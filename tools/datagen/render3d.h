// A path tracer that turns a scene of boxes, cylinders, spheres and lights into a night
// photograph: soft shadows from lamps of a size, one bounce of light off every surface,
// glossy and metal reflections, and a camera with a lens (depth of field, vignetting,
// barrel distortion). Embree finds the rays' hits. Every pixel draws its samples from a
// seed of its own, so a picture comes out the same on every run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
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
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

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
  float gloss = 0;       ///< how much it reflects: 0 matt, 0.3 a wet floor, 0.8 polished
  float shininess = 24;  ///< how sharp its reflections are: 10 blurred .. 200 mirror-like
  Color emit;            ///< light given off (lamps, windows, signs)
  Texture glow;          ///< light given off that varies over the surface (lit windows)
  bool metal = false;    ///< reflections tinted by the surface colour, as steel and brass
  bool clean = false;    ///< without the stains and wear of the place (people and what they hold)
};

enum class Shape { Box, Room, CylY, CylX, CylZ, TunnelZ, Sphere, Mesh };

/// Box/Room: a = min corner, b = max corner. CylY: centre (a.x, a.z), from a.y to b.y.
/// CylX / CylZ / TunnelZ: axis through (a.y, a.z) / (a.x, a.y), from a.x to b.x / a.z to b.z.
/// Sphere: centre a. Mesh: the triangles of Scene::meshes[mesh], within the box a..b.
struct Object {
  Shape shape = Shape::Box;
  Vec3 a, b;
  float r = 0;
  int material = 0;
  bool casts_shadow = true;
  bool occluder = true;  ///< can stand in front of a person (the room shell cannot)
  int mesh = -1;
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

struct Mesh;

struct Camera {
  Vec3 pos;
  float yaw = 0;            ///< turn to the right, radians
  float focal = 560;        ///< pixels per unit at distance 1
  float horizon = 220;      ///< picture row of the horizon (vertical lines stay vertical)
  float cx = 340;           ///< picture column of the view axis
  float focus = 0;          ///< distance in focus, metres along the view axis; 0 all sharp
  float aperture = 0.012f;  ///< radius of the lens opening, metres
  float barrel = 0.025f;    ///< barrel distortion: how far the edges are drawn in
};

struct Scene {
  Camera camera;
  std::vector<Material> materials;
  std::vector<Object> objects;
  std::vector<Light> lights;
  std::vector<std::shared_ptr<const Mesh>> meshes;  ///< models, placed
  /// Light that has bounced more than once, from above and below, added where the one
  /// traced bounce ends.
  Color sky_ambient{0.05f, 0.05f, 0.06f};
  Color ground_ambient{0.03f, 0.03f, 0.03f};
  Color fog{0, 0, 0};
  float fog_density = 0;
  float exposure = 1.0f;
  uint32_t seed = 1;
  int samples = 12;                    ///< paths per pixel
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
  std::vector<float> depth;   ///< distance along the view axis at the pixel's centre; large for the sky
  std::vector<int> object;    ///< index into Scene::objects at the pixel's centre, -1 for the sky
  std::vector<int> triangle;  ///< the mesh triangle at the pixel's centre, -1 elsewhere
};

/// Renders with `threads` workers; the picture is the same for any number of them.
Render RenderScene(const Scene& scene, int width, int height, int threads = 1);
class Tracer;
/// A scene's rays and surfaces worked out once, for rendering it again with more in it.
struct PreparedScene {
  explicit PreparedScene(Scene scene);
  ~PreparedScene();
  PreparedScene(const PreparedScene&) = delete;
  PreparedScene& operator=(const PreparedScene&) = delete;
  const Scene scene;
  std::unique_ptr<const Tracer> tracer;
};

/// Renders the w x h pixels of the picture from (x0, y0), each as RenderScene renders it.
/// Without `colour`, only what stands at each pixel's centre is found; with `only`, only
/// the pixels it marks are coloured (the others are black). `base`, when given, is the
/// scene prepared without what was added to the end of its objects.
Render RenderRegion(const Scene& scene, int x0, int y0, int w, int h, bool colour = true, int threads = 1,
                    const PreparedScene* base = nullptr, const std::vector<uint8_t>* only = nullptr);

/// Screen position (x, y) and view depth of a world point, through the lens's distortion.
struct Projected {
  float x, y, depth;
  float zoom = 1;  ///< how much the lens's distortion shrinks things there
};
Projected Project(const Camera& cam, Vec3 p);
/// The point seen at picture position (sx, sy) at `depth` along the view axis.
Vec3 Unproject(const Camera& cam, float sx, float sy, float depth);
/// The point on the level floor_y seen at picture position (sx, sy).
Vec3 FloorPoint(const Camera& cam, float sx, float sy, float floor_y = 0);

/// Light falling on a point facing the given way (no colour of its own), from the lamps
/// with their shadows and from one bounce off the place around it: what a grey card held
/// there would show. Used to light the people so that they match the place they stand in.
Color LightAt(const Scene& scene, Vec3 p, Vec3 n);
/// The light on a grey ball of `radius` metres at `centre`, as the camera in the
/// direction `toward_camera` sees it: a grey card's light averaged over the half of the
/// ball in view, each way it faces counted by how much of the picture it takes.
Color LightOnBall(const Scene& scene, Vec3 centre, float radius, Vec3 toward_camera);

/// The exposure, at most `exposure`, at which the developed picture's median brightness is
/// at most `median` (0..1): the camera's meter, set for a night photograph.
float MeterExposure(const Render& r, float exposure, float median);

/// Tone maps a render into straight 0xAARRGGBB pixels with film grain and a vignette.
std::vector<uint32_t> Develop(const Render& r, float exposure, uint32_t grain_seed, float vignette = 0.35f,
                              float grain = 0.07f, const Window& window = {});
/// Tone maps one colour (no grain), the same curve as Develop.
uint32_t DevelopPixel(Color c, float exposure);

}  // namespace plink::art
