#include "tools/datagen/props.h"

#include <cmath>

#include "tools/datagen/gun_mesh.h"
#include "tools/datagen/skeleton.h"

namespace plink::art {
namespace {

// Bevelled boxes laid out in a frame of their own (across, up, out) and added to a mesh.
struct Frame3 {
  Vec3 origin, across, up{0, 1, 0}, out;
  Vec3 At(float a, float y, float o) const { return origin + across * a + up * y + out * o; }
  Mat3 Axes() const { return Mat3{across, up, out}; }
};

void Part(Mesh& m, const Frame3& f, float a0, float a1, float y0, float y1, float o0, float o1, int material,
          float bevel = 0.008f) {
  AddBevelBox(m, f.At((a0 + a1) / 2, (y0 + y1) / 2, (o0 + o1) / 2),
              {std::fabs(a1 - a0) / 2, std::fabs(y1 - y0) / 2, std::fabs(o1 - o0) / 2}, bevel, f.Axes(), material);
}

}  // namespace

int ContainerDoors(Builder& b, Vec3 lo, Vec3 hi, ContainerEnd end, Color paint, float ajar) {
  const bool across_x = end == ContainerEnd::PlusX || end == ContainerEnd::MinusX;
  const float sign = end == ContainerEnd::PlusX || end == ContainerEnd::PlusZ ? 1.0f : -1.0f;
  Frame3 f;
  f.out = across_x ? Vec3{sign, 0, 0} : Vec3{0, 0, sign};
  const float face = across_x ? (sign > 0 ? hi.x : lo.x) : (sign > 0 ? hi.z : lo.z);
  f.origin = across_x ? Vec3{face, lo.y, (lo.z + hi.z) / 2} : Vec3{(lo.x + hi.x) / 2, lo.y, face};
  const float width = across_x ? hi.z - lo.z : hi.x - lo.x;
  // To the right as one stands facing the doors.
  f.across = Cross({0, 1, 0}, f.out * -1.0f);
  const float height = hi.y - lo.y, half = width / 2;
  Mesh m;
  m.materials = {MeshMaterial{paint, -1, 0.2f, "paint"}, MeshMaterial{Srgb(60, 58, 55), -1, 0.35f, "bars"},
                 MeshMaterial{Srgb(5, 5, 5), -1, 0, "inside"}};
  // The end frame: corner posts, the header and the sill, out to the container's end.
  // Unbevelled, so that their corners are the box's.
  const float post = 0.11f, sill = 0.16f, header = 0.22f, d = kDoorFrameDepth;
  for (const float s : {-1.0f, 1.0f}) Part(m, f, s * half, s * (half - post), 0, height, -d, 0, 0, 0);
  Part(m, f, -half, half, height - header, height, -d, 0, 0, 0);
  Part(m, f, -half, half, 0, sill, -d, 0, 0, 0);
  const float inner = half - post, top = height - header;
  for (const int side : {-1, 1}) {
    const auto s = float(side);
    // The leaf's own frame: its hinge line at the outer edge, swung open on the right.
    // Shut, nothing of it stands out past the frame.
    const float swing = side > 0 ? ajar : 0;
    Frame3 leaf = f;
    leaf.origin = f.At(s * inner, 0, -0.1f);
    leaf.across = f.across * std::cos(swing) - f.out * (s * std::sin(swing));
    leaf.out = f.out * std::cos(swing) + f.across * (s * std::sin(swing));
    if (swing > 0) Part(m, f, 0, s * inner, sill, top, -d, -d + 0.004f, 2);  // the dark inside
    // Across the leaf runs from -inner (free edge on the left leaf) to 0 at the hinge.
    auto a = [&](float from_hinge) { return -s * from_hinge; };
    Part(m, leaf, a(0), a(inner - 0.01f), sill + 0.01f, top - 0.01f, -0.015f, 0.015f, 0, 0.01f);
    // Pressed ribs across the leaf.
    for (int k = 0; k < 5; ++k) {
      const float y = sill + (top - sill) * (float(k) + 0.5f) / 5;
      Part(m, leaf, a(0.06f), a(inner - 0.06f), y - 0.1f, y + 0.1f, 0.01f, 0.03f, 0, 0.02f);
    }
    // Two locking bars with their keepers, cams and a handle.
    for (const float at : {0.3f * inner, 0.75f * inner}) {
      Part(m, leaf, a(at - 0.018f), a(at + 0.018f), sill - 0.1f, top + 0.1f, 0.04f, 0.075f, 1, 0.01f);
      for (const float y : {sill - 0.05f, top + 0.05f, sill + 0.25f, top - 0.25f})
        Part(m, leaf, a(at - 0.05f), a(at + 0.05f), y - 0.04f, y + 0.04f, 0.025f, 0.085f, 1, 0.01f);
      Part(m, leaf, a(at), a(at + 0.32f), 1.05f, 1.11f, 0.07f, 0.1f, 1, 0.01f);
    }
    // Four hinges at the outer edge.
    for (int k = 0; k < 4; ++k) {
      const float y = sill + 0.3f + (top - sill - 0.6f) * float(k) / 3;
      Part(m, leaf, a(-0.02f), a(0.1f), y - 0.05f, y + 0.05f, 0.0f, 0.05f, 1, 0.01f);
    }
  }
  m.positions.push_back(0);  // Embree's padding
  return b.AddMesh(std::move(m));
}

ContainerParts ContainerWithDoors(Builder& b, Vec3 lo, Vec3 hi, int material, ContainerEnd end, Color paint,
                                  float ajar) {
  Vec3 blo = lo, bhi = hi;
  switch (end) {
    case ContainerEnd::PlusX: bhi.x -= kDoorFrameDepth; break;
    case ContainerEnd::MinusX: blo.x += kDoorFrameDepth; break;
    case ContainerEnd::PlusZ: bhi.z -= kDoorFrameDepth; break;
    case ContainerEnd::MinusZ: blo.z += kDoorFrameDepth; break;
  }
  ContainerParts parts;
  parts.box = b.Box(blo, bhi, material);
  parts.doors = ContainerDoors(b, lo, hi, end, paint, ajar);
  return parts;
}

void BoxTruck(Builder& b, float nose_x, float near_z, int nose, Color cab, Color body) {
  const float dir = float(nose), width = 2.4f, mid = near_z + width / 2;
  // Distance back from the bumper along the truck, as x.
  auto x = [&](float back) { return nose_x - dir * back; };
  auto box = [&](float b0, float b1, float y0, float y1, float z0, float z1, int mat) {
    b.Box({std::min(x(b0), x(b1)), y0, z0}, {std::max(x(b0), x(b1)), y1, z1}, mat);
  };
  const int paint = b.Mat(tex::Grimy(tex::Flat(cab), 1401, 0.45f), 0.45f);
  const int panels =
      b.Mat(tex::Grimy(tex::Lines(tex::Flat(body), body * 0.55f, 0.9f, 0.025f, false), 1402, 0.7f), 0.25f);
  const int black = b.Mat(tex::Flat(Srgb(14, 14, 15)), 0.15f);
  const int glass = b.Mat(tex::Flat(Srgb(8, 10, 12)), 0.8f);
  const int chrome = b.Mat(tex::Flat(Srgb(160, 165, 170)), 0.7f);
  // Chassis, bumper, the cab with its windscreen and side window, and the box body.
  box(1.0f, 7.8f, 0.45f, 0.75f, near_z + 0.35f, near_z + width - 0.35f, black);
  box(0, 0.18f, 0.35f, 0.7f, near_z + 0.05f, near_z + width - 0.05f, black);
  box(0.12f, 2.0f, 0.7f, 1.55f, near_z + 0.05f, near_z + width - 0.05f, paint);
  box(0.45f, 2.0f, 1.55f, 2.7f, near_z + 0.08f, near_z + width - 0.08f, paint);
  box(0.2f, 0.45f, 1.55f, 1.62f, near_z + 0.08f, near_z + width - 0.08f, paint);
  box(0.44f, 0.47f, 1.7f, 2.55f, near_z + 0.18f, near_z + width - 0.18f, glass);
  box(0.7f, 1.55f, 1.75f, 2.45f, near_z + 0.07f, near_z + width - 0.07f, glass);
  box(0.1f, 0.13f, 0.85f, 1.35f, near_z + 0.5f, near_z + width - 0.5f, chrome);  // the grille
  box(2.15f, 7.9f, 0.8f, 3.55f, near_z, near_z + width, panels);
  // The wheels, front and twin rear, with their hubs.
  for (const float back : {1.05f, 5.9f, 6.9f})
    for (const float z : {near_z + 0.02f, near_z + width - 0.32f}) {
      b.CylZ(x(back), 0.5f, 0.5f, z - 0.02f, z + 0.3f, black);
      const float hub = z < mid ? z - 0.035f : z + 0.3f;  // on the wheel's outer face
      b.CylZ(x(back), 0.5f, 0.22f, hub, hub + 0.015f, chrome);
    }
  // Parking lights at the corners of the nose, and a lamp lit in the cab.
  for (const float z : {near_z + 0.2f, near_z + width - 0.2f})
    b.Sphere({x(0.05f), 0.95f, z}, 0.06f, b.Glow(Srgb(255, 190, 90) * 2.0f));
  b.Lamp({x(-1.5f), 0.9f, mid}, Srgb(255, 200, 120) * 0.5f, 3, 0);
  b.Lamp({x(1.2f), 2.5f, mid}, Srgb(255, 210, 150) * 0.25f, 1.5f, 0);
}

int CrateMaterial(Builder& b, int k, uint32_t seed) {
  const Color woods[] = {Srgb(160, 120, 70), Srgb(128, 96, 58), Srgb(176, 146, 96), Srgb(112, 90, 66),
                         Srgb(150, 112, 80)};
  const float frames[] = {1.2f, 0.9f, 1.05f, 0.8f, 1.35f};
  const float planks[] = {0.14f, 0.1f, 0.18f, 0.12f, 0.16f};
  const auto i = size_t(k % 5);
  const float wear = 0.25f + 0.15f * float((k * 3) % 4);
  return b.Mat(tex::Grimy(tex::Crate(woods[i], seed + uint32_t(k), frames[i], planks[i], k % 2 == 1),
                          seed + 50 + uint32_t(k), wear));
}

int VariedModel(Builder& b, const Mesh& model, Vec3 feet, float yaw, float height, Color tint, float widen) {
  Mesh m = model;
  for (MeshMaterial& mm : m.materials) mm.diffuse = mm.diffuse * tint;
  for (size_t i = 0; i + 1 < m.positions.size(); i += 3) m.positions[i] *= widen;
  for (size_t i = 0; i < m.normals.size(); i += 3) m.normals[i] /= widen;
  Vec3 lo, hi;
  return b.AddMesh(Mesh(*PlaceModel(m, feet, yaw, height, lo, hi)));
}

}  // namespace plink::art
