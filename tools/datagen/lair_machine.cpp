#include "tools/datagen/lair_machine.h"

#include <cmath>

#include "tools/datagen/gun_mesh.h"
#include "tools/datagen/skeleton.h"

namespace plink::art {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFront = 4.6f;  // depth of the block's front face, metres
constexpr float kBack = 7.4f;

// The point at depth `depth` seen at (px, py) of the construction's picture: the machine
// is laid out by where the game expects its parts on the screen.
Vec3 SeenAt(const Camera& cam, float px, float py, float depth) {
  return Unproject(cam, float(kMachineX) + px, float(kMachineY) + py, depth);
}

int Steel(Builder& b, Color c, float gloss, uint32_t seed, float grime = 0.5f) {
  Material m{tex::Grimy(tex::Flat(c), seed, grime), gloss, 40, {}, {}};
  m.metal = true;
  return b.scene().AddMaterial(std::move(m));
}

// A mesh of bevelled boxes in one colour: plates and blades with their edges catching the
// light, as cut steel does.
struct Plates {
  Mesh mesh;
  Plates(Color colour, float gloss) { mesh.materials.push_back(MeshMaterial{colour, -1, gloss, "steel"}); }
  void Add(Vec3 centre, Vec3 half, float bevel, const Mat3& axes = {}) {
    AddBevelBox(mesh, centre, half, bevel, axes, 0);
  }
  int Into(Builder& b) {
    mesh.positions.push_back(0);  // Embree's padding
    return b.AddMesh(std::move(mesh));
  }
};

// A ring of bolt heads or a row of them: small domes of bright steel.
void Bolts(Builder& b, const std::vector<Vec3>& at, int mat) {
  for (const Vec3& p : at) b.Sphere(p, 0.02f, mat);
}

std::vector<Vec3> Circle(Vec3 centre, float radius, int n) {
  std::vector<Vec3> pts;
  for (int k = 0; k <= n; ++k) {
    const float a = 2 * kPi * float(k) / float(n);
    pts.push_back(centre + Vec3{radius * std::cos(a), radius * std::sin(a), 0});
  }
  return pts;
}

// The reactor: a glowing core behind a fan whose blades turn a fifth of a turn over the
// four frames, in a bolted steel bezel; its glow spills onto the floor in front.
void Reactor(Builder& b, const Camera& cam, int frame, int steel, int bolt) {
  const Vec3 c = SeenAt(cam, 150, 165, kFront);
  const float r = 0.55f;
  b.CylZ(c.x, c.y, r + 0.09f, kFront - 0.06f, kFront + 0.02f, steel);
  const Vec3 hot = c;
  Material core{tex::Flat(Srgb(40, 20, 10)), 0, 1, {}, [hot, r](const Surf& s) {
                  const float d = Clamp01(Length(s.p - hot) / r);
                  return Mix(Srgb(255, 235, 170) * 3.0f, Srgb(200, 50, 5) * 0.8f, Smooth(0.0f, 1.0f, d));
                }};
  b.CylZ(c.x, c.y, r, kFront - 0.08f, kFront - 0.05f, b.scene().AddMaterial(std::move(core)));
  Plates fan(Srgb(22, 22, 24), 0.3f);
  const float turn = float(frame) * 2 * kPi / 5 / 4 + 0.2f;
  for (int k = 0; k < 5; ++k) {
    const float a = turn + float(k) * 2 * kPi / 5;
    const Mat3 axes = AxisAngle({0, 0, 1}, a) * AxisAngle({1, 0, 0}, 0.45f);
    fan.Add(c + Vec3{std::cos(a), std::sin(a), 0} * 0.28f + Vec3{0, 0, -0.14f}, {0.23f, 0.085f, 0.012f}, 0.008f, axes);
  }
  fan.Into(b);
  b.CylZ(c.x, c.y, 0.1f, kFront - 0.22f, kFront - 0.08f, steel);
  b.AddMesh(Tube(Circle(c + Vec3{0, 0, -0.1f}, r + 0.04f, 40), 0.045f, 8, Srgb(120, 126, 134), 0.6f));
  std::vector<Vec3> ring;
  for (int k = 0; k < 16; ++k) {
    const float a = 2 * kPi * float(k) / 16;
    ring.push_back(c + Vec3{(r + 0.1f) * std::cos(a), (r + 0.1f) * std::sin(a), -0.07f});
  }
  Bolts(b, ring, bolt);
  b.Point(c + Vec3{0, -0.1f, -0.7f}, Srgb(255, 130, 40) * 0.9f, 1.6f);
}

// A pod on a corner: an armoured drum facing the camera with a screen, under the code
// target the game shows there, and a warning lamp that blinks in turn with the others.
void Pod(Builder& b, const Camera& cam, int corner, int frame, float depth, int steel, int bolt) {
  const float tx = float(kCornerTargets[corner][0]) + 20, ty = float(kCornerTargets[corner][1]) + 21;
  const Vec3 c = SeenAt(cam, tx, ty, depth);
  const float px = depth / cam.focal;  // metres per pixel there
  const float r = 25 * px;
  b.CylZ(c.x, c.y, r, depth, kFront + 0.05f, steel);
  b.AddMesh(Tube(Circle(c + Vec3{0, 0, -0.005f}, r - 0.02f, 32), 0.022f, 6, Srgb(150, 156, 162), 0.6f));
  // The screen, lit dimly from inside until the game shows a target on it.
  Material screen{tex::Flat(Srgb(10, 20, 18)), 0.6f, 120, Srgb(30, 90, 70) * 0.08f, {}};
  b.CylZ(c.x, c.y, r - 0.045f, depth - 0.012f, depth + 0.01f, b.scene().AddMaterial(std::move(screen)));
  std::vector<Vec3> bolts;
  for (int k = 0; k < 8; ++k) {
    const float a = 2 * kPi * (float(k) + 0.5f) / 8;
    bolts.push_back(c + Vec3{(r - 0.02f) * std::cos(a), (r - 0.02f) * std::sin(a), -0.03f});
  }
  Bolts(b, bolts, bolt);
  const bool on = (frame + corner) % 2 == 0;
  const float side = corner % 3 == 0 ? 1.0f : -1.0f;
  const Vec3 lamp = SeenAt(cam, tx + side * 21, ty - 21, depth - 0.03f);
  b.Sphere(lamp, 0.035f, on ? b.Glow(Srgb(255, 40, 25) * 2.5f) : b.Mat(tex::Flat(Srgb(60, 12, 10)), 0.5f));
}

// A piston on a flank: the cylinder rides up and down its rod with the frames.
void Piston(Builder& b, const Camera& cam, float px, int frame, int dark, int chrome) {
  const Vec3 top = SeenAt(cam, px, 130, kFront - 0.12f), bottom = SeenAt(cam, px, 240, kFront - 0.12f);
  const float stroke = 0.12f * std::sin(float(frame) * kPi / 2);
  const float mid = bottom.y + (top.y - bottom.y) * 0.45f + stroke;
  b.CylY(top.x, top.z, 0.075f, mid, top.y + stroke, dark);
  b.CylY(top.x, top.z, 0.036f, bottom.y, mid, chrome);
  b.Box({top.x - 0.1f, top.y + stroke, top.z - 0.1f}, {top.x + 0.1f, top.y + stroke + 0.06f, kFront}, dark);
  b.Box({top.x - 0.1f, bottom.y - 0.06f, top.z - 0.1f}, {top.x + 0.1f, bottom.y, kFront}, dark);
}

}  // namespace

ObjectRange AddLairMachine(Builder& b, int frame) {
  const Camera& cam = b.scene().camera;
  ObjectRange range{int(b.scene().objects.size()), 0};
  const int steel = Steel(b, Srgb(66, 70, 76), 0.35f, 1751);
  const int dark = Steel(b, Srgb(34, 36, 40), 0.3f, 1752);
  const int chrome = Steel(b, Srgb(170, 174, 180), 0.85f, 1753, 0.15f);
  const int bolt = Steel(b, Srgb(170, 176, 184), 0.6f, 1754, 0.2f);

  // The block, wider than deep at the bottom: a plinth, the main body and its shoulders.
  const Vec3 lo = SeenAt(cam, 8, 298, kFront), hi = SeenAt(cam, 292, 40, kFront);
  const float cx = (lo.x + hi.x) / 2, hw = (hi.x - lo.x) / 2, depth = (kBack - kFront) / 2;
  Plates body(Srgb(58, 62, 68), 0.35f);
  body.Add({cx, (hi.y + 0.2f) / 2, kFront + depth}, {hw, (hi.y - 0.2f) / 2, depth}, 0.07f);
  body.Add({cx, 0.11f, kFront + depth - 0.15f}, {hw + 0.08f, 0.11f, depth + 0.2f}, 0.03f);
  // Armour plates on the face, bolted on: each a little proud of the face.
  const Vec3 band0 = SeenAt(cam, 150, 120, kFront), band1 = SeenAt(cam, 150, 200, kFront);
  for (const float y : {band0.y, band1.y}) body.Add({cx, y, kFront - 0.01f}, {hw - 0.02f, 0.03f, 0.015f}, 0.01f);
  body.Into(b);
  std::vector<Vec3> rivets;
  for (const float y : {band0.y, band1.y})
    for (float x = lo.x + 0.1f; x < hi.x - 0.05f; x += 0.17f) rivets.push_back({x, y + 0.055f, kFront - 0.012f});
  Bolts(b, rivets, bolt);
  // A hazard stripe along the plinth.
  b.Box({lo.x - 0.06f, 0.05f, kFront - 0.37f}, {hi.x + 0.06f, 0.17f, kFront - 0.35f},
        b.Mat(tex::Grimy(tex::Hazard(Srgb(200, 160, 20), Srgb(20, 20, 20), 0.09f), 1755, 0.6f), 0.2f));
  // Vents under the reactor: louvres over a dark slot.
  const Vec3 v0 = SeenAt(cam, 108, 250, kFront), v1 = SeenAt(cam, 192, 232, kFront);
  b.Box({v0.x, v0.y, kFront - 0.01f}, {v1.x, v1.y, kFront}, b.Mat(tex::Flat(Srgb(6, 6, 6))));
  Plates louvres(Srgb(70, 75, 82), 0.3f);
  for (float y = v0.y + 0.03f; y < v1.y; y += 0.045f)
    louvres.Add({(v0.x + v1.x) / 2, y, kFront - 0.03f}, {(v1.x - v0.x) / 2, 0.006f, 0.03f}, 0.003f,
                AxisAngle({1, 0, 0}, -0.6f));
  louvres.Into(b);

  Reactor(b, cam, frame, steel, bolt);
  for (const float x : {24.0f, 276.0f}) Piston(b, cam, x, frame, dark, chrome);
  // The top pods sit on the face, the bottom ones on feet out in front of the plinth.
  for (int corner = 0; corner < 4; ++corner) {
    const bool low = corner >= 2;
    const float d = low ? 4.15f : kFront - 0.16f;
    Pod(b, cam, corner, frame, d, steel, bolt);
    if (low) {
      const Vec3 c = SeenAt(cam, float(kCornerTargets[corner][0]) + 20, float(kCornerTargets[corner][1]) + 21, d);
      b.Box({c.x - 0.12f, 0, d + 0.05f}, {c.x + 0.12f, c.y, kFront}, dark);
    }
  }

  // The hatch housing on top: a drum whose rim the boss climbs over; its front stands
  // flush with the face.
  const Vec3 left = Unproject(cam, kHatchLeft, kHatchTop, kFront),
             right = Unproject(cam, kHatchRight, kHatchTop, kFront);
  const float hr = (right.x - left.x) / 2, hx = (left.x + right.x) / 2, hz = kFront + hr - 0.02f;
  const float rim = left.y;
  b.CylY(hx, hz, hr, hi.y - 0.1f, rim - 0.05f, steel);
  b.CylY(hx, hz, hr + 0.012f, rim - 0.05f, rim, b.Mat(tex::Grimy(tex::Flat(Srgb(170, 130, 10)), 1756, 0.5f), 0.3f));
  std::vector<Vec3> hatch_bolts;
  for (int k = 0; k < 9; ++k) {
    const float a = kPi * (1.2f + 0.6f * float(k) / 8);
    hatch_bolts.push_back({hx + (hr + 0.005f) * std::cos(a), rim - 0.1f, hz + (hr + 0.005f) * std::sin(a)});
  }
  Bolts(b, hatch_bolts, bolt);

  // Cables from the pods up into the housing, sagging under their weight.
  const Color cable = Srgb(18, 18, 18);
  for (const int corner : {0, 1}) {
    const Vec3 from = SeenAt(cam, float(kCornerTargets[corner][0]) + 20, float(kCornerTargets[corner][1]) - 2, kFront);
    const Vec3 to{hx + (corner == 0 ? -hr * 0.7f : hr * 0.7f), rim - 0.2f, hz - hr * 0.6f};
    std::vector<Vec3> path;
    for (int k = 0; k <= 12; ++k) {
      const float t = float(k) / 12;
      path.push_back(from + (to - from) * t + Vec3{0, -0.28f * std::sin(t * kPi), -0.06f});
    }
    b.AddMesh(Tube(path, 0.035f, 6, cable, 0.3f));
  }
  range.end = int(b.scene().objects.size());
  return range;
}

}  // namespace plink::art
