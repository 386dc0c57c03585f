#include "tools/datagen/skinning.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <queue>
#include <tuple>

#include "tools/datagen/ray_scene.h"

namespace plink::art {
namespace {

// The corners of a de-indexed mesh that sit at the same place are one vertex of its skin.
struct Welded {
  std::vector<int> vertex_of;          // per corner
  std::vector<Vec3> at;                // per vertex
  std::vector<std::vector<int>> next;  // the vertices that share an edge with each
};

Welded Weld(const Mesh& mesh) {
  Welded w;
  const size_t corners = mesh.indices.size();
  std::map<std::array<uint32_t, 3>, int> ids;
  w.vertex_of.resize(corners);
  for (size_t c = 0; c < corners; ++c) {
    const float* p = &mesh.positions[3 * size_t(mesh.indices[c])];
    std::array<uint32_t, 3> key{};
    std::memcpy(key.data(), p, sizeof(key));
    auto [it, fresh] = ids.try_emplace(key, int(w.at.size()));
    if (fresh) w.at.push_back({p[0], p[1], p[2]});
    w.vertex_of[c] = it->second;
  }
  w.next.resize(w.at.size());
  for (size_t t = 0; t + 2 < corners; t += 3)
    for (size_t k = 0; k < 3; ++k) {
      const int a = w.vertex_of[t + k], b = w.vertex_of[t + (k + 1) % 3];
      if (a == b) continue;
      w.next[size_t(a)].push_back(b);
      w.next[size_t(b)].push_back(a);
    }
  for (auto& n : w.next) {
    std::sort(n.begin(), n.end());
    n.erase(std::unique(n.begin(), n.end()), n.end());
  }
  return w;
}

struct Segment {
  Vec3 a, b;
};

// The lines each bone is measured from. The trunk is broad: its bones are a frame of
// lines from shoulder to hip on either side as well as up the middle, so that the sides
// of a chest are nearer to it than to the arms hanging beside them.
std::array<std::vector<Segment>, BoneCount> BoneLines(const Joints& j) {
  std::array<std::vector<Segment>, BoneCount> lines;
  for (int b = 0; b < BoneCount; ++b)
    lines[size_t(b)].push_back({j[Bones()[size_t(b)].from], j[Bones()[size_t(b)].to]});
  const Vec3 mid = j[Chest];
  auto in = [&](Vec3 p, float k) { return mid + (p - mid) * k; };
  const Vec3 shr = in(j[ShoulderR], 0.75f), shl = in(j[ShoulderL], 0.75f);
  const Vec3 wr{j[HipR].x, j[Waist].y, j[Waist].z}, wl{j[HipL].x, j[Waist].y, j[Waist].z};
  const Vec3 cr{(shr.x + wr.x) / 2, j[Chest].y, j[Chest].z}, cl{(shl.x + wl.x) / 2, j[Chest].y, j[Chest].z};
  lines[Hips].push_back({j[HipR], j[HipL]});
  lines[Spine].insert(lines[Spine].end(), {{wr, wl}, {wr, cr}, {wl, cl}});
  lines[Ribs].insert(lines[Ribs].end(), {{shr, shl}, {cr, cl}, {cr, shr}, {cl, shl}});
  return lines;
}

Vec3 Nearest(const Segment& s, Vec3 p) {
  const Vec3 d = s.b - s.a;
  const float len2 = Dot(d, d);
  const float t = len2 > 0 ? std::clamp(Dot(p - s.a, d) / len2, 0.0f, 1.0f) : 0.0f;
  return s.a + d * t;
}

using BoneLinesT = std::array<std::vector<Segment>, BoneCount>;
using Weights = std::vector<std::array<float, BoneCount>>;

// Seeds: the vertices that can see the nearest bone they may go with, straight and
// through nothing (the inside of an arm sees its own bone, not the chest's). Fills each
// vertex's nearest bone and its seed (-1 for none).
void Seeds(const Mesh& mesh, const Welded& w, const std::vector<uint32_t>& may, const BoneLinesT& lines,
           std::vector<int>& nearest, std::vector<int>& seed) {
  // The mesh alone, for the rays that test which bones a vertex can see.
  Scene alone;
  alone.materials.emplace_back();
  alone.meshes.push_back(std::shared_ptr<const Mesh>(&mesh, [](const Mesh*) {}));
  Object o{Shape::Mesh, {}, {}, 0, 0};
  o.mesh = 0;
  MeshBounds(mesh, o.a, o.b);
  alone.objects.push_back(o);
  const RayScene rays(alone);
  const size_t n = w.at.size();
  nearest.assign(n, -1);
  seed.assign(n, -1);
  for (size_t v = 0; v < n; ++v) {
    const Vec3 p = w.at[v];
    float best = 1e9f;
    Vec3 closest;
    for (int b = 0; b < BoneCount; ++b) {
      if (!(may[v] & BoneBit(b))) continue;
      for (const Segment& s : lines[size_t(b)]) {
        const Vec3 c = Nearest(s, p);
        const float d = Length(c - p);
        if (d < best) best = d, closest = c, nearest[v] = b;
      }
    }
    if (nearest[v] < 0) nearest[v] = Ribs;
    const Vec3 to = closest - p;
    const float len = Length(to);
    if (len < 2e-3f || !rays.Blocked(p + to * (1e-3f / len), to * (1 / len), len - 2e-3f)) seed[v] = nearest[v];
  }
}

// Each bone's seeds claim the skin around them, the nearest along the surface first, so
// that a bone's skin is one piece that ends at the joints.
std::vector<int> Claim(const Welded& w, const std::vector<uint32_t>& may, const std::vector<int>& nearest,
                       const std::vector<int>& seed) {
  const size_t n = w.at.size();
  std::vector<int> label(n, -1);
  using Step = std::tuple<float, int, int>;  // distance along the surface, vertex, bone
  std::priority_queue<Step, std::vector<Step>, std::greater<>> front;
  for (size_t v = 0; v < n; ++v)
    if (seed[v] >= 0) front.emplace(0.0f, int(v), seed[v]);
  while (!front.empty()) {
    const auto [d, v, b] = front.top();
    front.pop();
    if (label[size_t(v)] >= 0) continue;
    label[size_t(v)] = b;
    for (int u : w.next[size_t(v)])
      if (label[size_t(u)] < 0 && (may[size_t(u)] & BoneBit(b)))
        front.emplace(d + Length(w.at[size_t(u)] - w.at[size_t(v)]), u, b);
  }
  for (size_t v = 0; v < n; ++v)
    if (label[v] < 0) label[v] = nearest[v];
  return label;
}

// The weights blend across the borders over a few rings of the mesh (Jacobi steps of
// a heat equation that keeps each vertex's own bone).
Weights Spread(const Welded& w, const std::vector<uint32_t>& may, const std::vector<int>& label) {
  const size_t n = w.at.size();
  Weights weight(n), spread(n);
  for (size_t v = 0; v < n; ++v) {
    weight[v].fill(0);
    weight[v][size_t(label[v])] = 1;
  }
  for (int step = 0; step < 10; ++step) {
    for (size_t v = 0; v < n; ++v) {
      std::array<float, BoneCount> sum{};
      for (int u : w.next[v])
        for (int b = 0; b < BoneCount; ++b) sum[size_t(b)] += weight[size_t(u)][size_t(b)];
      const auto k = float(w.next[v].size());
      for (int b = 0; b < BoneCount; ++b)
        spread[v][size_t(b)] =
            (may[v] & BoneBit(b)) ? (sum[size_t(b)] + (label[v] == b ? 1.0f : 0.0f)) / (k + 1) : 0.0f;
    }
    std::swap(weight, spread);
  }
  return weight;
}

// The four heaviest bones of each vertex, their weights adding up to 1, on every corner;
// and the bone that carries most of each triangle.
Skin Carries(const Mesh& mesh, const Welded& w, const Weights& weight) {
  const size_t n = w.at.size();
  Skin skin;
  std::vector<Skin::Carry> per_vertex(n);
  for (size_t v = 0; v < n; ++v) {
    std::array<std::pair<float, int>, BoneCount> order;
    for (int b = 0; b < BoneCount; ++b) order[size_t(b)] = {weight[v][size_t(b)], b};
    std::partial_sort(order.begin(), order.begin() + 4, order.end(), std::greater<>());
    float total = 0;
    for (size_t k = 0; k < 4; ++k) total += order[k].first;
    Skin::Carry& c = per_vertex[v];
    for (size_t k = 0; k < 4; ++k) {
      c.bone[k] = uint8_t(order[k].second);
      c.weight[k] = total > 0 ? order[k].first / total : (k == 0 ? 1.0f : 0.0f);
    }
  }
  skin.corners.reserve(w.vertex_of.size());
  for (int v : w.vertex_of) skin.corners.push_back(per_vertex[size_t(v)]);
  skin.triangle_bone.resize(mesh.Triangles());
  for (size_t t = 0; t < mesh.Triangles(); ++t) {
    std::array<float, BoneCount> sum{};
    for (size_t k = 0; k < 3; ++k) {
      const Skin::Carry& c = skin.corners[3 * t + k];
      for (size_t i = 0; i < 4; ++i) sum[c.bone[i]] += c.weight[i];
    }
    skin.triangle_bone[t] = uint8_t(std::max_element(sum.begin(), sum.end()) - sum.begin());
  }
  return skin;
}

}  // namespace

Skin BindSkin(const Mesh& mesh, const Joints& joints, const std::vector<uint32_t>& allowed) {
  const Welded w = Weld(mesh);
  const size_t n = w.at.size();
  // A vertex may go with any bone one of its triangles may go with.
  std::vector<uint32_t> may(n, 0);
  for (size_t c = 0; c < w.vertex_of.size(); ++c)
    may[size_t(w.vertex_of[c])] |= c / 3 < allowed.size() ? allowed[c / 3] : kAnyBone;
  std::vector<int> nearest, seed;
  Seeds(mesh, w, may, BoneLines(joints), nearest, seed);
  return Carries(mesh, w, Spread(w, may, Claim(w, may, nearest, seed)));
}

Mesh PoseMesh(const Mesh& mesh, const Skin& skin, const Joints& joints, const Pose& pose) {
  Mesh out = mesh;
  for (size_t c = 0; c < skin.corners.size(); ++c) {
    const size_t at = 3 * size_t(mesh.indices[c]);
    const Vec3 p{mesh.positions[at], mesh.positions[at + 1], mesh.positions[at + 2]};
    const Skin::Carry& carry = skin.corners[c];
    Vec3 moved, normal;
    const Vec3 n = mesh.normals.empty() ? Vec3{} : Vec3{mesh.normals[at], mesh.normals[at + 1], mesh.normals[at + 2]};
    for (size_t k = 0; k < 4; ++k) {
      if (carry.weight[k] <= 0) continue;
      moved = moved + pose.Move(carry.bone[k], joints, p) * carry.weight[k];
      normal = normal + pose.turn[carry.bone[k]] * n * carry.weight[k];
    }
    out.positions[at] = moved.x, out.positions[at + 1] = moved.y, out.positions[at + 2] = moved.z;
    if (!mesh.normals.empty()) {
      const float len = Length(normal);
      if (len > 1e-8f) normal = normal * (1 / len);
      out.normals[at] = normal.x, out.normals[at + 1] = normal.y, out.normals[at + 2] = normal.z;
    }
  }
  return out;
}

}  // namespace plink::art
