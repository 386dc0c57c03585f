/*
 * Builds weapon meshes out of bevelled boxes. AddBevelBox appends triangles whose corners are
 * never shared: each corner adds one x, y, z triple to positions and one index, and each triangle
 * adds one material entry. WeaponMesh first registers four materials at fixed indices, then adds
 * the boxes of the chosen weapon with offsets and tilts, records the muzzle distance and finally
 * appends one padding float. Any boxes must therefore be added before that float, or the index
 * arithmetic would no longer land on whole triples.
 */
#include "tools/datagen/gun_mesh.h"

namespace plink::art {

void AddBevelBox(Mesh& mesh, Vec3 centre, Vec3 half, float bevel, const Mat3& axes, int material) {
  const float h[3] = {half.x, half.y, half.z};
  // The bevel is capped at 90% of the smallest half size, so the inset faces keep a positive size:
  // bevel 0.01 on a box with half.z 0.008 gives e = 0.0072.
  const float e = std::min({bevel, half.x * 0.9f, half.y * 0.9f, half.z * 0.9f});
  auto corner = [&](float x, float y, float z) {
    // The local point is turned by the axes and then moved to the centre.
    const Vec3 p = centre + axes * Vec3{x, y, z};
    // The new vertex's index is the number of triples already stored, which assumes positions
    // holds only whole triples.
    mesh.indices.push_back(unsigned(mesh.positions.size() / 3));
    mesh.positions.insert(mesh.positions.end(), {p.x, p.y, p.z});
  };
  // A point given per axis: the sign it lies to and how far in from the full size.
  auto point = [&](const int(&s)[3], const float(&in)[3]) {
    // For signs {1, -1, 1} and insets {0, e, e} this gives (h.x, -(h.y - e), h.z - e), a point on
    // the +x face pulled in from its edges.
    corner(float(s[0]) * (h[0] - in[0]), float(s[1]) * (h[1] - in[1]), float(s[2]) * (h[2] - in[2]));
  };
  auto tri = [&](const int(&s0)[3], const float(&i0)[3], const int(&s1)[3], const float(&i1)[3], const int(&s2)[3],
                 const float(&i2)[3]) {
    point(s0, i0);
    point(s1, i1);
    point(s2, i2);
    mesh.material.push_back(material);
  };
  // Each of the 3 axes and 2 sides gives a face quad (2 triangles) and two edge strips (4
  // triangles). That is 36 triangles for 6 faces and 12 edges, plus 8 corner triangles, so 44 in
  // all.
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3, c = (a + 2) % 3;
    for (int sa : {-1, 1}) {
      // The face across axis a, inset from its edges.
      int s00[3], s10[3], s11[3], s01[3];
      float in[3];
      in[a] = 0, in[b] = e, in[c] = e;
      s00[a] = s10[a] = s11[a] = s01[a] = sa;
      s00[b] = -1, s00[c] = -1;
      s10[b] = 1, s10[c] = -1;
      s11[b] = 1, s11[c] = 1;
      s01[b] = -1, s01[c] = 1;
      tri(s00, in, s10, in, s11, in);
      tri(s00, in, s11, in, s01, in);
      // The bevel along the edge between this face and the face across b.
      for (int sb : {-1, 1}) {
        float ia[3], ib[3];
        ia[a] = 0, ia[b] = e, ia[c] = e;
        ib[a] = e, ib[b] = 0, ib[c] = e;
        int p0[3], p1[3];
        p0[a] = p1[a] = sa;
        p0[b] = p1[b] = sb;
        p0[c] = -1, p1[c] = 1;
        // The strip joins the face-a inset edge (ia) to the face-b inset edge (ib) and runs along
        // axis c from -1 to +1, filling the cut edge.
        tri(p0, ia, p1, ia, p1, ib);
        tri(p0, ia, p1, ib, p0, ib);
      }
    }
  }
  // The eight corners.
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      for (int sz : {-1, 1}) {
        const int s[3] = {sx, sy, sz};
        const float ix[3] = {0, e, e}, iy[3] = {e, 0, e}, iz[3] = {e, e, 0};
        // Each corner triangle joins the three face insets meeting at that corner, one for each
        // axis left uninset.
        tri(s, ix, s, iy, s, iz);
      }
}

namespace {

// A turn about z tilts a box within the xy plane, the plane where the barrel points along x and up
// is y.
Mat3 Tilt(float radians) { return AxisAngle({0, 0, 1}, radians); }

}  // namespace

// For Weapon::None the mesh has the four materials and the padding float but no triangles, and
// muzzle keeps whatever value the caller passed in.
Mesh WeaponMesh(Weapon w, float& muzzle) {
  Mesh m;
  m.materials.push_back(MeshMaterial{Srgb(34, 35, 38), -1, 0.35f, "steel"});
  m.materials.push_back(MeshMaterial{Srgb(20, 20, 21), -1, 0.08f, "plastic"});
  m.materials.push_back(MeshMaterial{Srgb(96, 58, 32), -1, 0.15f, "wood"});
  m.materials.push_back(MeshMaterial{Srgb(200, 90, 20), -1, 0.2f, "paint"});
  // These indices must follow the push order of the materials above.
  const int steel = 0, plastic = 1, wood = 2, paint = 3;
  const Mat3 flat;
  // The bevel used by boxes that do not give their own.
  const float b = 0.004f;
  switch (w) {
    case Weapon::None: break;
    case Weapon::Pistol:
      AddBevelBox(m, {0.05f, 0.03f, 0}, {0.095f, 0.016f, 0.014f}, b, flat, steel);
      AddBevelBox(m, {0.04f, 0.008f, 0}, {0.07f, 0.01f, 0.012f}, b, flat, plastic);
      AddBevelBox(m, {-0.012f, -0.035f, 0}, {0.018f, 0.05f, 0.013f}, b, Tilt(-0.25f), plastic);
      AddBevelBox(m, {0.03f, -0.012f, 0}, {0.02f, 0.004f, 0.006f}, 0.002f, flat, plastic);
      muzzle = 0.145f;
      break;
    case Weapon::Revolver:
      AddBevelBox(m, {0.1f, 0.034f, 0}, {0.075f, 0.01f, 0.01f}, 0.003f, flat, steel);
      AddBevelBox(m, {0.02f, 0.028f, 0}, {0.025f, 0.021f, 0.021f}, 0.008f, flat, steel);
      AddBevelBox(m, {0.0f, 0.012f, 0}, {0.035f, 0.014f, 0.011f}, b, flat, steel);
      AddBevelBox(m, {-0.016f, -0.035f, 0}, {0.017f, 0.045f, 0.014f}, 0.006f, Tilt(-0.3f), wood);
      muzzle = 0.175f;
      break;
    case Weapon::Shotgun:
      AddBevelBox(m, {0.3f, 0.03f, 0}, {0.33f, 0.013f, 0.013f}, 0.004f, flat, steel);
      AddBevelBox(m, {0.33f, 0.006f, 0}, {0.1f, 0.02f, 0.022f}, 0.007f, flat, wood);
      AddBevelBox(m, {0.02f, 0.02f, 0}, {0.1f, 0.03f, 0.018f}, b, flat, steel);
      AddBevelBox(m, {-0.02f, -0.03f, 0}, {0.016f, 0.04f, 0.014f}, 0.005f, Tilt(-0.35f), wood);
      AddBevelBox(m, {-0.24f, -0.02f, 0}, {0.17f, 0.035f, 0.018f}, 0.008f, Tilt(-0.12f), wood);
      muzzle = 0.63f;
      break;
    case Weapon::Smg:
      AddBevelBox(m, {0.07f, 0.025f, 0}, {0.15f, 0.032f, 0.02f}, b, flat, plastic);
      AddBevelBox(m, {0.27f, 0.03f, 0}, {0.06f, 0.009f, 0.009f}, 0.003f, flat, steel);
      AddBevelBox(m, {0.09f, -0.07f, 0}, {0.016f, 0.07f, 0.012f}, b, Tilt(0.15f), steel);
      AddBevelBox(m, {-0.005f, -0.045f, 0}, {0.015f, 0.045f, 0.013f}, b, Tilt(-0.25f), plastic);
      AddBevelBox(m, {-0.17f, 0.015f, 0}, {0.1f, 0.02f, 0.01f}, b, flat, steel);
      muzzle = 0.33f;
      break;
    case Weapon::Chainsaw:
      AddBevelBox(m, {0.0f, 0.02f, 0}, {0.16f, 0.1f, 0.1f}, 0.02f, flat, paint);
      AddBevelBox(m, {0.42f, 0.0f, 0}, {0.3f, 0.045f, 0.008f}, 0.006f, flat, steel);
      AddBevelBox(m, {-0.02f, 0.16f, 0}, {0.11f, 0.015f, 0.015f}, 0.006f, flat, plastic);
      AddBevelBox(m, {-0.19f, -0.0f, 0}, {0.04f, 0.015f, 0.06f}, 0.006f, flat, plastic);
      muzzle = 0.72f;
      break;
  }
  // Appended after every box; see the note on AddBevelBox about whole triples.
  m.positions.push_back(0);  // Embree's padding
  return m;
}

}  // namespace plink::art
