#include "tools/datagen/render3d.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "tools/datagen/model.h"
#include "tools/datagen/ray_scene.h"
#include "tools/datagen/shapes.h"

namespace plink::art {
namespace {

constexpr float kFar = 1e9f;
constexpr float kPi = 3.14159265f;

// Two directions across n, so that (t, b, n) is a frame.
void Frame(Vec3 n, Vec3& t, Vec3& b) {
  t = std::fabs(n.y) < 0.9f ? Normalize(Cross(n, Vec3{0, 1, 0})) : Normalize(Cross(n, Vec3{1, 0, 0}));
  b = Cross(n, t);
}

// A direction around n, denser towards n as light falling on a matt surface is.
Vec3 CosineDir(Vec3 n, float u1, float u2) {
  Vec3 t, b;
  Frame(n, t, b);
  const float r = std::sqrt(u1), phi = 2 * kPi * u2;
  return Normalize(t * (r * std::cos(phi)) + b * (r * std::sin(phi)) + n * std::sqrt(std::max(0.0f, 1 - u1)));
}

float Luma(Color c) { return 0.3f * c.r + 0.55f * c.g + 0.15f * c.b; }

// Nothing real is one even colour: every surface gets faint stains and wear on top of
// its own texture, laid along the face it belongs to.
float Weathering(Vec3 p, Vec3 n, uint32_t seed) {
  float u = p.x, v = p.z;
  if (std::fabs(n.y) <= 0.5f) {
    if (std::fabs(n.z) > 0.5f) v = p.y;
    else u = p.z, v = p.y;
  }
  const float broad = Fbm(u * 0.7f, v * 0.7f, seed + 991, 2);
  const float stain = Noise(u * 3.3f + 7.1f, v * 3.3f, seed + 993);
  return 0.88f + 0.2f * broad + 0.08f * (stain - 0.5f);
}

// The lens draws the picture in towards its edges (barrel distortion): a picture position
// is seen along the ray of a pinhole camera's position further out.
void Undistort(const Camera& cam, float& sx, float& sy) {
  const float dx = (sx - cam.cx) / cam.focal, dy = (sy - cam.horizon) / cam.focal;
  const float k = 1 + cam.barrel * (dx * dx + dy * dy);
  sx = cam.cx + dx * k * cam.focal;
  sy = cam.horizon + dy * k * cam.focal;
}

// Direction through a picture position, its component along the view axis being 1.
Vec3 RayDir(const Camera& cam, float sx, float sy) {
  Undistort(cam, sx, sy);
  Vec3 local{(sx - cam.cx) / cam.focal, (cam.horizon - sy) / cam.focal, 1};
  float cy = std::cos(cam.yaw), sn = std::sin(cam.yaw);
  return {local.x * cy + local.z * sn, local.y, -local.x * sn + local.z * cy};
}

}  // namespace

// What one path needs of the place, made once per picture: the rays, and each object's
// mean colour for the light it throws on others (its texture's detail is lost in a bounce).
// A scene that is another scene with more in it (a place with a person) reuses what was
// made for the other.
class Tracer {
 public:
  explicit Tracer(const Scene& s, const PreparedScene* base = nullptr)
      : scene_(s), base_(base ? &base->tracer->rays_ : nullptr), rays_(s, base ? base->scene.objects.size() : 0) {
    if (base) mean_ = base->tracer->mean_;
    for (size_t i = mean_.size(); i < s.objects.size(); ++i) mean_.push_back(MeanAlbedo(int(i)));
  }
  const Scene& scene() const { return scene_; }
  Color Mean(int obj) const { return mean_[size_t(obj)]; }
  RayHit Trace(Vec3 o, Vec3 d) const {
    if (!base_) return rays_.Trace(o, d);
    const RayHit a = base_->Trace(o, d);
    const RayHit b = rays_.Trace(o, d, a.object < 0 ? 1e9f : a.t);
    return b.object >= 0 ? b : a;
  }
  bool Blocked(Vec3 o, Vec3 d, float tmax) const {
    return rays_.Blocked(o, d, tmax) || (base_ && base_->Blocked(o, d, tmax));
  }

 private:
  Color MeanAlbedo(int obj) const {
    const Object& o = scene_.objects[size_t(obj)];
    if (o.shape == Shape::Mesh) return MeanOfMesh(*scene_.meshes[size_t(o.mesh)]);
    const Material& m = scene_.materials[size_t(o.material)];
    if (!m.albedo) return {0.5f, 0.5f, 0.5f};
    Vec3 lo, hi;
    ShapeBoundsOf(o, lo, hi);
    Rng rng(uint64_t(obj) * 7 + 3);
    Color sum;
    const Vec3 normals[3] = {{0, 1, 0}, {0, 0, -1}, {1, 0, 0}};
    for (int i = 0; i < 24; ++i) {
      const Vec3 p{lo.x + (hi.x - lo.x) * rng.Uniform(), lo.y + (hi.y - lo.y) * rng.Uniform(),
                   lo.z + (hi.z - lo.z) * rng.Uniform()};
      const Vec3 n = normals[i % 3];
      sum += m.albedo(Surf{p, n, i % 3 == 1 ? p.x : p.z, i % 3 == 0 ? p.z : p.y, obj});
    }
    return sum * (1.0f / 24);
  }
  static Color MeanOfMesh(const Mesh& mesh) {
    Color sum;
    for (const MeshMaterial& mm : mesh.materials) {
      Color c = mm.diffuse;
      if (mm.texture >= 0) {
        const TextureImage& t = *mesh.textures[size_t(mm.texture)];
        Color tex;
        for (int row = 0; row < 4; ++row)
          for (int col = 0; col < 4; ++col) tex += t.At(0.25f * float(col) + 0.125f, 0.25f * float(row) + 0.125f);
        c = c * (tex * (1.0f / 16));
      }
      sum += c;
    }
    return sum * (1.0f / float(std::max<size_t>(1, mesh.materials.size())));
  }
  static void ShapeBoundsOf(const Object& o, Vec3& lo, Vec3& hi) {
    ShapeBounds(o, lo, hi);
    // Rooms and long walls: the part of them near the camera stands for the whole.
    for (float* c : {&lo.x, &lo.y, &lo.z}) *c = std::max(*c, -30.0f);
    for (float* c : {&hi.x, &hi.y, &hi.z}) *c = std::min(*c, 60.0f);
  }

  const Scene& scene_;
  const RayScene* base_;
  RayScene rays_;
  std::vector<Color> mean_;
};

PreparedScene::PreparedScene(Scene s) : scene(std::move(s)), tracer(std::make_unique<Tracer>(scene)) {}
PreparedScene::~PreparedScene() = default;

namespace {

// How strongly a light shines on a point, before shadows: its colour, fall-off and cone.
struct Incoming {
  Vec3 L;           // towards the light
  float dist = 0;   // to its centre (kFar for the sun)
  float atten = 0;  // fall-off and cone
};

Incoming Toward(const Light& l, Vec3 p) {
  Incoming in;
  if (l.directional) {
    in.L = Normalize(l.pos);
    in.dist = kFar;
    in.atten = 1;
    return in;
  }
  const Vec3 d = l.pos - p;
  in.dist = std::max(Length(d), 1e-4f);
  in.L = d * (1.0f / in.dist);
  in.atten = l.range * l.range / (l.range * l.range + in.dist * in.dist);
  if (l.spot_cos > -1) {
    const float c = -Dot(in.L, Normalize(l.spot_dir));
    in.atten *= Smooth(l.spot_cos, l.spot_cos + (1 - l.spot_cos) * 0.45f, c);
  }
  return in;
}

// Whether a random point of the light's source is seen from p: lamps are spheres of
// their radius and the sun a disc, so shadows have soft edges.
bool Sees(const Tracer& rays, const Light& l, Vec3 origin, const Incoming& in, Rng& rng) {
  if (!l.shadows) return true;
  if (l.radius <= 0) return !rays.Blocked(origin, in.L, in.dist - 0.02f);
  Vec3 t, b;
  Frame(in.L, t, b);
  const float r = std::sqrt(rng.Uniform()), phi = 2 * kPi * rng.Uniform();
  const Vec3 off = (t * std::cos(phi) + b * std::sin(phi)) * (r * l.radius);
  if (l.directional) return !rays.Blocked(origin, Normalize(in.L + off), kFar);
  const Vec3 d = l.pos + off - origin;
  const float len = Length(d);
  return !rays.Blocked(origin, d * (1.0f / len), len - 0.02f);
}

// Light straight from the lamps at a point: the lamps without shadows all, and one of the
// others picked by how much it would add, with a shadow ray to it. `specular` gets the
// lamps' highlights on a glossy surface.
Color DirectLight(const Tracer& tr, Vec3 p, Vec3 n, Vec3 view, float gloss, float shin, Rng& rng, Color& specular) {
  const Scene& s = tr.scene();
  Color total;
  specular = {};
  const Vec3 origin = p + n * 2e-3f;
  float weights[64];
  const size_t count = std::min<size_t>(s.lights.size(), 64);
  float sum = 0;
  auto add = [&](const Light& l, const Incoming& in, float ndl, float scale) {
    total += l.color * (ndl * in.atten * scale);
    if (gloss > 0) {
      const Vec3 hv = Normalize(in.L + view);
      specular += l.color * (std::pow(std::max(0.0f, Dot(n, hv)), shin) * in.atten * gloss * scale);
    }
  };
  for (size_t i = 0; i < count; ++i) {
    const Light& l = s.lights[i];
    const Incoming in = Toward(l, p);
    const float ndl = Dot(n, in.L);
    weights[i] = 0;
    if (ndl <= 0 || in.atten <= 0) continue;
    if (!l.shadows) {
      add(l, in, ndl, 1);
      continue;
    }
    weights[i] = ndl * in.atten * std::max(l.color.r, std::max(l.color.g, l.color.b)) + 1e-6f;
    sum += weights[i];
  }
  if (sum <= 1e-5f) return total;
  float pick = rng.Uniform() * sum;
  size_t i = 0;
  for (; i + 1 < count; ++i) {
    if (pick < weights[i]) break;
    pick -= weights[i];
  }
  while (i > 0 && weights[i] <= 0) --i;
  const Light& l = s.lights[i];
  const Incoming in = Toward(l, p);
  if (Sees(tr, l, origin, in, rng)) add(l, in, Dot(n, in.L), sum / weights[i]);
  return total;
}

Color Ambient(const Scene& s, Vec3 n) { return Mix(s.ground_ambient, s.sky_ambient, 0.5f + 0.5f * n.y); }

Color Emitted(const Material& m, const Surf& sf) {
  Color c = m.emit;
  if (m.glow) c += m.glow(sf);
  return c;
}

// The light a bounce ray brings back from where it lands: that surface lit by the lamps
// and the rest of the room, or the sky. Bright spots are capped, since one sample of
// them would be a speckle rather than light.
Color Bounce(const Tracer& tr, Vec3 o, Vec3 d, Rng& rng) {
  const Scene& s = tr.scene();
  const RayHit h = tr.Trace(o, d);
  if (h.object < 0) return s.sky ? s.sky(d) : Ambient(s, d);
  const Object& ob = s.objects[size_t(h.object)];
  const Material& m = s.materials[size_t(ob.material)];
  const Vec3 p = o + d * h.t;
  Color glint;
  // The light of further bounces is weaker than the place's fill light suggests at night.
  Color c = tr.Mean(h.object) * (DirectLight(tr, p, h.n, d * -1.0f, 0, 1, rng, glint) + Ambient(s, h.n) * 0.5f);
  c += Emitted(m, Surf{p, h.n, h.u, h.v, h.object});
  if (s.fog_density > 0) c = Mix(c, s.fog, 1 - std::exp(-h.t * s.fog_density));
  const float l = Luma(c);
  return l > 3 ? c * (3 / l) : c;
}

// What a model's triangle shows where a ray met it: its colour (texture included), its
// smooth normal facing the ray, and how glossy it is.
void MeshSurface(const Mesh& m, const RayHit& h, Color& albedo, Vec3& n, float& gloss) {
  const auto t = size_t(h.triangle);
  const float w0 = 1 - h.u - h.v;
  const MeshMaterial& mm = m.materials[size_t(m.material[t])];
  gloss = mm.gloss;
  const float* uv = m.uvs.empty() ? nullptr : &m.uvs[6 * t];
  albedo = uv ? m.Albedo(t, w0 * uv[0] + h.u * uv[2] + h.v * uv[4], w0 * uv[1] + h.u * uv[3] + h.v * uv[5])
              : m.Albedo(t, 0, 0);
  n = h.n;
  if (!m.normals.empty()) {
    const float* q = &m.normals[9 * t];
    const Vec3 s{w0 * q[0] + h.u * q[3] + h.v * q[6], w0 * q[1] + h.u * q[4] + h.v * q[7],
                 w0 * q[2] + h.u * q[5] + h.v * q[8]};
    const float len = Length(s);
    if (len > 1e-6f) {
      n = s * (1.0f / len);
      if (Dot(n, h.n) < 0) n = n * -1.0f;
    }
  }
}

// One path from the camera: what it meets, lit by the lamps, plus one bounce off it,
// diffuse or, on a glossy surface, a blurred mirror reflection.
Color Path(const Tracer& tr, Vec3 o, Vec3 d, Rng& rng) {
  const Scene& s = tr.scene();
  const RayHit h = tr.Trace(o, d);
  if (h.object < 0) return s.sky ? s.sky(d) : Color{};
  const Object& ob = s.objects[size_t(h.object)];
  const Material& m = s.materials[size_t(ob.material)];
  const Vec3 p = o + d * h.t;
  const Surf sf{p, h.n, h.u, h.v, h.object};
  Color albedo{0.5f, 0.5f, 0.5f};
  Vec3 n = h.n;
  float gloss = m.gloss;
  if (ob.shape == Shape::Mesh) {
    MeshSurface(*s.meshes[size_t(ob.mesh)], h, albedo, n, gloss);
  } else if (m.albedo) {
    albedo = m.albedo(sf);
  }
  if (!m.clean) albedo = albedo * Weathering(p, n, s.seed);
  const Vec3 view = d * -1.0f;
  Color specular;
  const Color direct = DirectLight(tr, p, n, view, gloss, m.shininess, rng, specular);
  // Lamps, flames and lit panels seen straight on are far brighter than what they light.
  Color c = albedo * direct + (m.metal ? specular * albedo : specular) + m.emit * 2.5f;
  if (m.glow) c += m.glow(sf);
  const Vec3 origin = p + h.n * 2e-3f;
  // Reflections grow towards grazing angles (Schlick), as on a wet road.
  const float cosv = std::max(0.0f, Dot(n, view));
  const float reflect =
      gloss <= 0 ? 0 : std::min(1.0f, gloss * (m.metal ? 1.0f : 0.35f + 0.65f * std::pow(1 - cosv, 5.0f)));
  if (rng.Uniform() < reflect) {
    Vec3 mirror = d - n * (2 * Dot(d, n));
    const float blur = 1.0f / std::sqrt(std::max(m.shininess, 1.0f));
    Vec3 t, b;
    Frame(mirror, t, b);
    const float r = blur * std::sqrt(rng.Uniform()), phi = 2 * kPi * rng.Uniform();
    mirror = Normalize(mirror + (t * std::cos(phi) + b * std::sin(phi)) * r);
    if (Dot(mirror, h.n) <= 0) mirror = Normalize(mirror + h.n * (0.01f - Dot(mirror, h.n)));
    c += Bounce(tr, origin, mirror, rng) * (m.metal ? albedo : Color{1, 1, 1});
  } else {
    c += albedo * Bounce(tr, origin, CosineDir(n, rng.Uniform(), rng.Uniform()), rng);
  }
  if (s.fog_density > 0) c = Mix(c, s.fog, 1 - std::exp(-h.t * s.fog_density));
  return c;
}

// Jittered points over the pixel in a grid, and over the lens's opening. Every sample
// draws from a seed of its own, so that a path changed by something new in the place (a
// person) leaves the pixel's other samples as they were.
Color PixelColor(const Tracer& tr, int x, int y) {
  const Scene& s = tr.scene();
  const Camera& cam = s.camera;
  const uint64_t pixel = (uint64_t(uint32_t(y)) << 32 | uint32_t(x)) ^ (uint64_t(s.seed) * 0x2545F4914F6CDD1Dull);
  const int n = std::max(1, s.samples);
  const int cols = int(std::ceil(std::sqrt(float(n))));
  const int rows = (n + cols - 1) / cols;
  const Vec3 right{std::cos(cam.yaw), 0, -std::sin(cam.yaw)}, up{0, 1, 0};
  Color sum;
  for (int i = 0; i < n; ++i) {
    Rng rng(pixel ^ (uint64_t(i + 1) * 0xD1B54A32D192ED03ull));
    const float sx = float(x) + (float(i % cols) + rng.Uniform()) / float(cols);
    const float sy = float(y) + (float(i / cols % rows) + rng.Uniform()) / float(rows);
    const Vec3 d = RayDir(cam, sx, sy);
    Vec3 o = cam.pos, dir = d;
    if (cam.focus > 0 && cam.aperture > 0) {
      // Through a point of the lens towards the point of the ray that is in focus.
      const float r = cam.aperture * std::sqrt(rng.Uniform()), phi = 2 * kPi * rng.Uniform();
      o = cam.pos + right * (r * std::cos(phi)) + up * (r * std::sin(phi));
      dir = cam.pos + d * cam.focus - o;
    }
    Color c = Path(tr, o, Normalize(dir), rng);
    // A single path may not outshine a whole lamp: that keeps stray speckles out.
    const float l = Luma(c);
    if (l > 12) c = c * (12 / l);
    sum += c;
  }
  return sum * (1.0f / float(n));
}

Color Irradiance(const Tracer& tr, Vec3 p, Vec3 n, Rng& rng) {
  // A grey card: many paths' worth of lamp light and bounce light.
  Color sum;
  const int kPaths = 96;
  for (int i = 0; i < kPaths; ++i) {
    Color glint;
    sum += DirectLight(tr, p, n, n, 0, 1, rng, glint);
    sum += Bounce(tr, p + n * 2e-3f, CosineDir(n, (float(i) + rng.Uniform()) / kPaths, rng.Uniform()), rng);
  }
  return sum * (1.0f / kPaths);
}

}  // namespace

Vec3 Unproject(const Camera& cam, float sx, float sy, float depth) { return cam.pos + RayDir(cam, sx, sy) * depth; }

Vec3 FloorPoint(const Camera& cam, float sx, float sy, float floor_y) {
  Vec3 d = RayDir(cam, sx, sy);
  float t = (floor_y - cam.pos.y) / d.y;
  return cam.pos + d * t;
}

Projected Project(const Camera& cam, Vec3 p) {
  Vec3 d = p - cam.pos;
  float cy = std::cos(cam.yaw), sn = std::sin(cam.yaw);
  float lx = d.x * cy - d.z * sn, lz = d.x * sn + d.z * cy;
  // The pinhole position, then drawn in by the lens: solve Undistort backwards.
  const float ux = lx / lz, uy = -d.y / lz;
  float qx = ux, qy = uy, k = 1;
  for (int i = 0; i < 6; ++i) {
    k = 1 + cam.barrel * (qx * qx + qy * qy);
    qx = ux / k;
    qy = uy / k;
  }
  return {cam.cx + qx * cam.focal, cam.horizon + qy * cam.focal, lz, 1 / k};
}

Color LightAt(const Scene& s, Vec3 p, Vec3 n) {
  const Tracer tr(s);
  Rng rng(uint64_t(s.seed) * 977 + 5);
  return Irradiance(tr, p, Normalize(n), rng);
}

Color LightOnBall(const Scene& s, Vec3 centre, float radius, Vec3 toward_camera) {
  const Tracer tr(s);
  Rng rng(uint64_t(s.seed) * 983 + 11);
  const Vec3 view = Normalize(toward_camera);
  // Directions over the half the camera sees, as many towards each as the picture shows
  // of it: denser towards the camera, as a ball's face is seen square on there. Enough of
  // them that the ball's colour is the same, within a few percent, for any seed: with
  // fewer, a place of many lamps gave it a different cast from seed to seed.
  const int kDirections = 256;
  Color sum;
  for (int i = 0; i < kDirections; ++i) {
    const Vec3 n = CosineDir(view, (float(i) + rng.Uniform()) / kDirections, rng.Uniform());
    sum += Irradiance(tr, centre + n * radius, n, rng);
  }
  return sum * (1.0f / kDirections);
}

Render RenderRegion(const Scene& s, int x0, int y0, int w, int h, bool colour, int threads, const PreparedScene* base,
                    const std::vector<uint8_t>* only) {
  const Tracer tr(s, base);
  Render r;
  r.width = w;
  r.height = h;
  if (colour) r.color.resize(size_t(w) * h);
  r.depth.resize(size_t(w) * h);
  r.object.resize(r.depth.size());
  r.triangle.resize(r.depth.size());
  std::atomic<int> next_row{0};
  auto work = [&] {
    for (int y = next_row++; y < h; y = next_row++)
      for (int x = 0; x < w; ++x) {
        const size_t i = size_t(y) * w + x;
        // What stands at the pixel's centre, for placing people in depth.
        const Vec3 d = RayDir(s.camera, float(x0 + x) + 0.5f, float(y0 + y) + 0.5f);
        const float dlen = Length(d);
        const RayHit hit = tr.Trace(s.camera.pos, d * (1.0f / dlen));
        r.object[i] = hit.object;
        r.triangle[i] = hit.triangle;
        r.depth[i] = hit.object < 0 ? 1e6f : hit.t / dlen;
        if (colour && (!only || (*only)[i])) r.color[i] = PixelColor(tr, x0 + x, y0 + y);
      }
  };
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
  return r;
}

Render RenderScene(const Scene& s, int width, int height, int threads) {
  return RenderRegion(s, 0, 0, width, height, true, threads);
}

float MeterExposure(const Render& r, float exposure, float median) {
  // Every seventh pixel is plenty for a median.
  std::vector<float> luma;
  for (size_t i = 0; i < r.color.size(); i += 7) luma.push_back(Luma(r.color[i]));
  if (luma.empty()) return exposure;
  std::nth_element(luma.begin(), luma.begin() + long(luma.size() / 2), luma.end());
  const float m = luma[luma.size() / 2];
  auto shown = [&](float e) {
    const uint32_t p = DevelopPixel({m, m, m}, e);
    return float(p & 255) / 255.0f;
  };
  if (shown(exposure) <= median) return exposure;
  float lo = 0, hi = exposure;
  for (int i = 0; i < 30; ++i) {
    const float mid = (lo + hi) / 2;
    (shown(mid) <= median ? lo : hi) = mid;
  }
  return lo;
}

uint32_t DevelopPixel(Color c, float exposure) {
  // A colour far past what one layer of the film can take bleeds into the others: a red
  // lamp burns out yellow and white at its heart.
  const float peak = std::max(c.r, std::max(c.g, c.b)) * exposure;
  if (peak > 1) c += Color{1, 1, 1} * ((peak - 1) * 0.6f / exposure);
  auto curve = [&](float v) {
    // The film's toe: the faintest light leaves no trace, so the deep shadows are black.
    v = std::max(0.0f, v * exposure - 0.008f);
    // A soft film shoulder keeps lamps and skies from clipping hard.
    float m = v / (1 + v * 0.6f) * 1.6f;
    return ToSrgb(std::min(m, 1.0f));
  };
  auto R = uint32_t(std::lround(curve(c.r) * 255)), G = uint32_t(std::lround(curve(c.g) * 255)),
       B = uint32_t(std::lround(curve(c.b) * 255));
  return 0xFF000000u | (R << 16) | (G << 8) | B;
}

// Light that spills around lamps, windows and bright sky, as it does through a lens.
std::vector<Color> Bloom(const Render& r, float exposure) {
  const int w = r.width, h = r.height;
  std::vector<Color> glow(r.color.size()), tmp(r.color.size());
  for (size_t i = 0; i < glow.size(); ++i) {
    Color c = r.color[i] * exposure;
    float luma = 0.3f * c.r + 0.55f * c.g + 0.15f * c.b;
    glow[i] = luma > 0.8f ? c * ((luma - 0.8f) / luma) : Color{};
  }
  const int rad = 6;
  for (int pass = 0; pass < 2; ++pass) {
    for (int y = 0; y < h; ++y) {  // box blur along rows, then columns
      Color acc;
      for (int x = -rad; x < w + rad; ++x) {
        if (x + rad < w) acc += glow[size_t(y) * w + x + rad];
        if (x - rad - 1 >= 0) acc = acc - glow[size_t(y) * w + x - rad - 1];
        if (x >= 0 && x < w) tmp[size_t(y) * w + x] = acc * (1.0f / (2 * rad + 1));
      }
    }
    for (int x = 0; x < w; ++x) {
      Color acc;
      for (int y = -rad; y < h + rad; ++y) {
        if (y + rad < h) acc += tmp[size_t(y + rad) * w + x];
        if (y - rad - 1 >= 0) acc = acc - tmp[size_t(y - rad - 1) * w + x];
        if (y >= 0 && y < h) glow[size_t(y) * w + x] = acc * (1.0f / (2 * rad + 1));
      }
    }
  }
  return glow;
}

std::vector<uint32_t> Develop(const Render& r, float exposure, uint32_t grain_seed, float vignette, float grain_amount,
                              const Window& window) {
  std::vector<uint32_t> out(r.color.size());
  const std::vector<Color> glow = Bloom(r, exposure);
  const float cx = float(window.Width(r.width)) / 2.0f, cy = float(window.Height(r.height)) / 2.0f;
  float maxd = std::sqrt(cx * cx + cy * cy);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) {
      size_t i = size_t(y) * r.width + x;
      const int px = x + window.x0, py = y + window.y0;
      float dx = (float(px) - cx) / maxd, dy = (float(py) - cy) / maxd;
      float vig = 1 - vignette * (dx * dx + dy * dy);
      float grain = 1 + (Hash(px, py, grain_seed) - 0.5f) * grain_amount;
      out[i] = DevelopPixel((r.color[i] + glow[i] * (1.5f / exposure)) * (vig * grain), exposure);
    }
  return out;
}

}  // namespace plink::art
