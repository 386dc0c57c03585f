#include "tools/datagen/people.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>

namespace plink::art {
namespace {

// A character of the collection as this game uses it: its folder, its joints (in the
// model's own centimetres, read off views of the standing model), the names of its
// materials for the face, the hair, a hat and the body's texture, and how far (degrees, to
// its left) the head was made looking aside.
struct Character {
  const char* name;
  bool woman;
  std::array<std::array<float, 3>, JointCount> joints_cm;
  const char* face;
  const char* hair;
  const char* hat;
  const char* body;
  float head_turn_deg;
  // Where the sleeves begin across the top half of the body's texture, for a model whose
  // arms are raised well away from a long-sleeved top; 0 leaves sleeves and trunk as one.
  float sleeves_u;
  // Where the trousers end across the lower half of the body's texture.
  float trousers_u;
};

// Joints in the order of Joint: pelvis, waist, chest, neck, head base, head top; right
// shoulder, elbow, wrist, hand; left shoulder, elbow, wrist, hand; right hip, knee,
// ankle, toes; left hip, knee, ankle, toes. "Right" is the character's own (-x).
const Character kCharacters[] = {
    {"male01",
     false,
     {{{29, 95, 20},  {29, 108, 19}, {29, 128, 19}, {28, 150, 20}, {28, 160, 22}, {28, 186, 22},
       {12, 143, 20}, {7, 117, 21},  {6, 96, 22},   {5, 86, 22},   {46, 143, 20}, {51, 116, 21},
       {38, 113, 32}, {28, 112, 37}, {20, 92, 20},  {18, 50, 21},  {13, 8, 17},   {12, 2, 30},
       {38, 92, 20},  {40, 50, 21},  {47, 8, 17},   {49, 2, 30}}},
     "2",
     "10",
     "27",
     "1",
     0,
     0,
     0.55f},
    {"male02",
     false,
     {{{40, 93, 27},  {40, 106, 27}, {40, 125, 28}, {40, 147, 28}, {40, 157, 29}, {40, 182, 29},
       {25, 140, 27}, {13, 118, 24}, {19, 106, 22}, {22, 103, 32}, {55, 140, 27}, {63, 117, 33},
       {65, 101, 36}, {66, 89, 37},  {33, 89, 27},  {21, 48, 25},  {9, 8, 22},    {6, 2, 33},
       {48, 89, 27},  {61, 48, 25},  {73, 8, 22},   {77, 2, 33}}},
     "2",
     "6",
     "",
     "1",
     0,
     0,
     0.55f},
    {"holdingMale01",
     false,
     {{{0, 95, 0},    {0, 108, 0},    {0, 127, 0},  {0, 150, 0},  {0, 160, 2},  {0, 184, 2},
       {-17, 143, 0}, {-23, 118, -2}, {-25, 98, 0}, {-25, 90, 2}, {17, 143, 0}, {23, 118, -3},
       {17, 113, 27}, {13, 112, 36},  {-9, 91, 0},  {-10, 50, 0}, {-12, 8, -3}, {-13, 2, 10},
       {9, 91, 0},    {10, 50, 0},    {12, 8, -3},  {14, 2, 10}}},
     "hrad",
     "hair",
     "",
     "08-Default",
     0,
     0,
     0.55f},
    {"female02",
     true,
     {{{27, 86, 27},  {27, 100, 27}, {27, 115, 27}, {27, 135, 25}, {28, 143, 27}, {28, 168, 28},
       {15, 130, 25}, {8, 106, 24},  {4, 85, 29},   {4, 78, 31},   {40, 130, 25}, {51, 112, 15},
       {46, 102, 30}, {41, 98, 36},  {21, 82, 27},  {22, 46, 22},  {25, 9, 8},    {26, 1, 20},
       {34, 82, 27},  {31, 46, 34},  {34, 8, 36},   {35, 2, 44}}},
     "2",
     "10",
     "",
     "1",
     0,
     0,
     0.55f},
    // Her left hand on her hip, the elbow out behind; her right leg crossed over in front
    // of the left, its foot on her left.
    {"female03",
     true,
     {{{25, 87, 29},  {25, 100, 28}, {24, 114, 27}, {24, 134, 25}, {24, 142, 26}, {24, 162, 25},
       {11, 131, 27}, {4, 106, 29},  {11, 83, 39},  {13, 72, 43},  {37, 131, 21}, {47, 108, 5},
       {42, 97, 17},  {35, 93, 29},  {19, 83, 30},  {22, 48, 41},  {29, 9, 31},   {31, 2, 45},
       {31, 83, 28},  {23, 48, 24},  {18, 9, 13},   {21, 2, 28}}},
     "2",
     "13",
     "",
     "1",
     0,
     0.6f,
     0.6f},
    // She stands with her weight on her right foot, the left a step behind, her head turned
    // to her left.
    {"female01",
     true,
     {{{24, 86, 29}, {23, 100, 28}, {22, 115, 27}, {23, 136, 25}, {25, 144, 23}, {25, 165, 22},
       {8, 131, 28}, {4, 108, 28},  {10, 93, 41},  {12, 85, 44},  {33, 130, 20}, {36, 108, 17},
       {34, 98, 38}, {32, 90, 44},  {17, 82, 30},  {14, 47, 31},  {13, 8, 24},   {13, 2, 37},
       {31, 82, 29}, {35, 47, 26},  {40, 9, 5},    {42, 2, 17}}},
     "5",
     "11",
     "",
     "1",
     85,
     0.6f,
     0.56f},
};

// Smooth normals for a model that has none: each corner takes the mean of the faces
// around the vertex it sits on.
void SmoothNormals(Mesh& m) {
  if (!m.normals.empty()) return;
  const size_t corners = m.indices.size();
  std::vector<Vec3> face(m.Triangles());
  for (size_t t = 0; t < face.size(); ++t) {
    auto at = [&](size_t k) {
      const float* p = &m.positions[3 * size_t(m.indices[3 * t + k])];
      return Vec3{p[0], p[1], p[2]};
    };
    face[t] = Cross(at(1) - at(0), at(2) - at(0));
  }
  std::vector<std::pair<std::array<float, 3>, size_t>> order;
  order.reserve(corners);
  for (size_t c = 0; c < corners; ++c) {
    const float* p = &m.positions[3 * size_t(m.indices[c])];
    order.push_back({{p[0], p[1], p[2]}, c});
  }
  std::sort(order.begin(), order.end());
  m.normals.assign(3 * corners, 0);
  for (size_t i = 0; i < order.size();) {
    size_t j = i;
    Vec3 sum;
    while (j < order.size() && order[j].first == order[i].first) sum = sum + face[order[j++].second / 3];
    const float len = Length(sum);
    const Vec3 n = len > 0 ? sum * (1 / len) : Vec3{0, 1, 0};
    for (size_t k = i; k < j; ++k) {
      float* q = &m.normals[3 * order[k].second];
      q[0] = n.x, q[1] = n.y, q[2] = n.z;
    }
    i = j;
  }
}

// The middle value of each channel: the colour most of a region has, whatever spots of
// other colours it carries.
Color Usual(std::vector<Color> samples) {
  if (samples.empty()) return {};
  auto mid = [&](float Color::*ch) {
    std::nth_element(samples.begin(), samples.begin() + long(samples.size() / 2), samples.end(),
                     [&](const Color& a, const Color& b) { return a.*ch < b.*ch; });
    return samples[samples.size() / 2].*ch;
  };
  return {mid(&Color::r), mid(&Color::g), mid(&Color::b)};
}

// Which part of the outfit each triangle shows. The collection's body textures share one
// layout: the upper garment and its sleeves fill the top half, the trousers (or skirt)
// the lower left, hands, skin and shoes the lower right.
void Regions(const Character& c, Rig& rig) {
  const Mesh& m = rig.mesh;
  rig.region.assign(m.Triangles(), Region::Other);
  std::array<std::vector<Color>, kRegionCount> samples;
  for (size_t t = 0; t < m.Triangles(); ++t) {
    const std::string& mat = m.materials[size_t(m.material[t])].name;
    float u = 0, v = 0;
    if (!m.uvs.empty()) {
      for (size_t k = 0; k < 3; ++k) u += m.uvs[6 * t + 2 * k] / 3, v += m.uvs[6 * t + 2 * k + 1] / 3;
      u -= std::floor(u), v -= std::floor(v);
    }
    const int bone = rig.skin.triangle_bone[t];
    Region r = Region::Other;
    if (mat == c.face) r = Region::Face;
    else if (mat == c.hair) r = Region::Hair;
    else if (*c.hat && mat == c.hat) r = Region::Hat;
    else if (mat == c.body) {
      if (v >= 0.5f) r = Region::Top;
      else if (u < c.trousers_u) r = Region::Bottom;
      else if (bone == FootR || bone == FootL) r = Region::Shoes;
      else r = Region::Skin;
    }
    rig.region[t] = r;
    if (r != Region::Other) samples[size_t(r)].push_back(m.Albedo(t, u, v));
  }
  for (int r = 0; r < kRegionCount; ++r) rig.usual[size_t(r)] = Usual(samples[size_t(r)]);
  // The hands are skin like the face: they take the face's skin colour as their usual.
  rig.usual[size_t(Region::Skin)] = rig.usual[size_t(Region::Face)];
}

// The bones a triangle of a model with its sleeves kept apart (see sleeves_u) may go with.
// Sleeves go only with the arms, or a raised arm drags the side of the top up with it;
// bare arms, hands and shoes with the limbs, never with the hips a hand rests beside;
// the small parts of other materials (eyes, nails) with the head or the hands; and
// whatever lies below the knees, some of it textured from the top's half, with the feet.
uint32_t KeptApart(const Character& c, const Mesh& m, size_t t, const Joints& j) {
  const uint32_t head = BoneBit(Head) | BoneBit(NeckBone);
  const uint32_t hands = BoneBit(HandBoneR) | BoneBit(HandBoneL);
  const uint32_t arms = BoneBit(UpperArmR) | BoneBit(ForearmR) | BoneBit(UpperArmL) | BoneBit(ForearmL);
  const uint32_t trunk = BoneBit(Hips) | BoneBit(Spine) | BoneBit(Ribs);
  const uint32_t feet = BoneBit(ShinR) | BoneBit(FootR) | BoneBit(ShinL) | BoneBit(FootL);
  const uint32_t legs = BoneBit(Hips) | BoneBit(ThighR) | BoneBit(ThighL) | feet;
  if (m.materials[size_t(m.material[t])].name != c.body || m.uvs.empty()) return head | hands;
  float u = 0, v = 0;
  Vec3 at;
  for (size_t k = 0; k < 3; ++k) {
    u += m.uvs[6 * t + 2 * k] / 3, v += m.uvs[6 * t + 2 * k + 1] / 3;
    const float* p = &m.positions[3 * size_t(m.indices[3 * t + k])];
    at = at + Vec3{p[0], p[1], p[2]} * (1.0f / 3);
  }
  u -= std::floor(u), v -= std::floor(v);
  if (at.y < std::min(j[KneeR].y, j[KneeL].y)) return feet;
  if (v >= 0.5f) {
    // The cuffs take their colour from the trunk's part of the texture; the hem, along
    // the bottom of that part, may hang as near a hand but stays with the trunk.
    const bool cuff = v >= 0.6f && std::min(Length(at - j[WristR]), Length(at - j[WristL])) < 0.07f;
    return u >= c.sleeves_u || cuff ? arms : trunk;
  }
  return u < c.trousers_u ? legs : arms | hands | feet;
}

// Which bones may carry each triangle, by what it shows: hair and hats go with the head,
// clothes never with the hands in front of them, trousers only with the hips and legs.
std::vector<uint32_t> Allowed(const Character& c, const Mesh& m, const Joints& j) {
  const uint32_t head = BoneBit(Head) | BoneBit(NeckBone);
  const uint32_t hands = BoneBit(HandBoneR) | BoneBit(HandBoneL);
  const uint32_t legs = BoneBit(Hips) | BoneBit(ThighR) | BoneBit(ShinR) | BoneBit(ThighL) | BoneBit(ShinL) |
                        BoneBit(FootR) | BoneBit(FootL) | BoneBit(Spine);
  std::vector<uint32_t> allowed(m.Triangles(), kAnyBone);
  for (size_t t = 0; t < m.Triangles(); ++t) {
    const std::string& mat = m.materials[size_t(m.material[t])].name;
    if (mat == c.hair || (*c.hat && mat == c.hat)) {
      allowed[t] = BoneBit(Head);
    } else if (mat == c.face) {
      allowed[t] = head;
    } else if (c.sleeves_u > 0) {
      allowed[t] = KeptApart(c, m, t, j);
    } else if (mat == c.body && !m.uvs.empty()) {
      float u = 0, v = 0;
      for (size_t k = 0; k < 3; ++k) u += m.uvs[6 * t + 2 * k] / 3, v += m.uvs[6 * t + 2 * k + 1] / 3;
      u -= std::floor(u), v -= std::floor(v);
      if (v >= 0.5f) allowed[t] = kAnyBone & ~hands & ~legs & ~head;
      else if (u < c.trousers_u) allowed[t] = legs;
      allowed[t] |= v >= 0.5f ? BoneBit(Hips) | BoneBit(Spine) : 0;
    }
  }
  return allowed;
}

Rig Fit(const std::string& folder, const Character& c) {
  Rig rig;
  rig.name = c.name;
  rig.woman = c.woman;
  rig.mesh = LoadModel(folder + c.name + "/" + c.name + ".obj");
  SmoothNormals(rig.mesh);
  // Centimetres to metres, the feet on the floor below the middle of the hips.
  Vec3 lo, hi;
  MeshBounds(rig.mesh, lo, hi);
  const Vec3 origin{c.joints_cm[Pelvis][0], lo.y, c.joints_cm[Pelvis][2]};
  for (size_t i = 0; i + 2 < rig.mesh.positions.size(); i += 3)
    for (size_t k = 0; k < 3; ++k) {
      const float o = k == 0 ? origin.x : k == 1 ? origin.y : origin.z;
      rig.mesh.positions[i + k] = (rig.mesh.positions[i + k] - o) * 0.01f;
    }
  for (int j = 0; j < JointCount; ++j) {
    const auto& p = c.joints_cm[size_t(j)];
    rig.joints[size_t(j)] = Vec3{p[0] - origin.x, p[1] - origin.y, p[2] - origin.z} * 0.01f;
  }
  rig.height = (hi.y - lo.y) * 0.01f;
  rig.head_turn = c.head_turn_deg * std::numbers::pi_v<float> / 180;
  rig.skin = BindSkin(rig.mesh, rig.joints, Allowed(c, rig.mesh, rig.joints));
  Regions(c, rig);
  return rig;
}

}  // namespace

People::People(const std::string& folder) {
  for (const Character& c : kCharacters) rigs_.push_back(Fit(folder, c));
}

std::vector<size_t> People::Men() const {
  std::vector<size_t> v;
  for (size_t i = 0; i < rigs_.size(); ++i)
    if (!rigs_[i].woman) v.push_back(i);
  return v;
}

std::vector<size_t> People::Women() const {
  std::vector<size_t> v;
  for (size_t i = 0; i < rigs_.size(); ++i)
    if (rigs_[i].woman) v.push_back(i);
  return v;
}

size_t People::Find(const std::string& name) const {
  for (size_t i = 0; i < rigs_.size(); ++i)
    if (rigs_[i].name == name) return i;
  throw std::runtime_error("no character " + name);
}

std::string PeopleFolder() { return PLINK_PEOPLE_DIR; }

}  // namespace plink::art
