/*
 * Builds triangle meshes for the renderer. LoadModel reads an OBJ file through tinyobjloader and
 * hands it to ReadMaterials, which decodes each distinct diffuse texture once with SDL_image, and
 * to AddCorner, which copies every triangle corner into its own vertex. Tube builds a mesh from
 * rings of corners around a path. PlaceModel copies a loaded mesh into a place, scaled, turned and
 * set on its feet. Mesh::Albedo later combines a triangle's material colour, its bilinearly
 * sampled texture and an optional Recolour. Both builders end positions with one extra float, so
 * vertex counts are taken as (size - 1) / 3.
 */
#include "tools/datagen/model.h"

#include <SDL_image.h>
#include <tiny_obj_loader.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "tools/datagen/render3d.h"

namespace plink::art {
namespace {

// Lets unique_ptr free SDL surfaces on every way out of ReadTexture, the throws included.
struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Converts any image SDL_image can read to 32-bit ARGB, so each row can be read as uint32_t words.
// Rows are stepped by pitch rather than width, and alpha is masked off each texel.
TextureImage ReadTexture(const std::string& path) {
  std::unique_ptr<SDL_Surface, SurfaceDeleter> raw(IMG_Load(path.c_str()));
  if (!raw) throw std::runtime_error("cannot read the texture " + path + ": " + IMG_GetError());
  std::unique_ptr<SDL_Surface, SurfaceDeleter> s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!s) throw std::runtime_error("cannot convert the texture " + path);
  TextureImage t;
  t.width = s->w;
  t.height = s->h;
  t.texels.resize(size_t(t.width) * t.height);
  for (int y = 0; y < t.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch);
    for (int x = 0; x < t.width; ++x) t.texels[size_t(y) * t.width + x] = Hex(row[x] & 0xFFFFFF);
  }
  return t;
}

}  // namespace

Color TextureImage::At(float u, float v) const {
  // A texture with no texels samples as mid grey.
  if (texels.empty()) return {0.5f, 0.5f, 0.5f};
  // Wraps u and v into [0,1), flips v so it runs up, and shifts by half a texel so texel centres
  // fall on whole numbers. For example, width 4 and u 0.5 give fx 1.5, an even blend of texels 1
  // and 2.
  const float fx = (u - std::floor(u)) * float(width) - 0.5f, fy = (1 - (v - std::floor(v))) * float(height) - 0.5f;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float ax = fx - float(x0), ay = fy - float(y0);
  auto texel = [&](int x, int y) {
    // The double modulo wraps negative indices too, so x0 = -1 at the left edge samples the last
    // column.
    x = ((x % width) + width) % width;
    y = ((y % height) + height) % height;
    return texels[size_t(y) * width + x];
  };
  return Mix(Mix(texel(x0, y0), texel(x0 + 1, y0), ax), Mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), ax), ay);
}

Color Recolour::Apply(Color c) const {
  auto luma = [](Color k) { return 0.3f * k.r + 0.55f * k.g + 0.15f * k.b; };
  const float lum = luma(c), ref = luma(from);
  // Black texels, or a black source colour, cannot be normalised by brightness, so they pass
  // through unchanged.
  if (lum <= 1e-5f || ref <= 1e-5f) return c;
  // How near the texel is to the colour being changed, in hue and in brightness: a white
  // shirt under a black jacket, or a face beside it, keeps its own colour.
  const Color dc = c * (1 / lum) - from * (1 / ref);
  const float hue = dc.r * dc.r + dc.g * dc.g + dc.b * dc.b;
  // The log ratio is 0 at equal brightness. A texel of the same hue but twice as bright gives near
  // = exp(-0.48/1.5) ≈ 0.73.
  const float bright = std::log(lum / ref);
  const float near = std::exp(-hue / 0.35f - bright * bright / 1.5f);
  // The target is scaled by the texel's brightness relative to the source (capped at four times),
  // so shading survives the swap.
  return Mix(c, to * std::min(lum / ref, 4.0f), near);
}

Color Mesh::Albedo(size_t t, float u, float v) const {
  // Both builders store only valid material indices, with LoadModel falling back to 0.
  const MeshMaterial& mm = materials[size_t(material[t])];
  Color c = mm.diffuse;
  if (mm.texture >= 0 && !uvs.empty()) c = c * textures[size_t(mm.texture)]->At(u, v);
  // Holds one entry per triangle: 0 means none, and n selects recolours[n - 1].
  if (!recolour.empty() && recolour[t] > 0) c = recolours[size_t(recolour[t] - 1)].Apply(c);
  return c;
}

namespace {

// The model's materials, with their textures read once each.
void ReadMaterials(const tinyobj::ObjReader& reader, const std::string& folder, Mesh& m) {
  // Maps a texture file name to its index in m.textures, so materials naming the same file share
  // one decode.
  std::map<std::string, int> loaded;
  for (const tinyobj::material_t& mt : reader.GetMaterials()) {
    MeshMaterial mm;
    mm.name = mt.name;
    mm.diffuse = {float(mt.diffuse[0]), float(mt.diffuse[1]), float(mt.diffuse[2])};
    // Shiny materials (a high specular exponent with some specular colour) reflect a little.
    const auto specular = float(std::max({mt.specular[0], mt.specular[1], mt.specular[2]}));
    // For example, shininess 50 with a largest specular channel of 0.4 gives gloss 0.2. Specular
    // of 1 or more caps gloss at 0.5.
    mm.gloss = mt.shininess > 30 ? std::min(0.5f, specular * 0.5f) : 0.0f;
    if (!mt.diffuse_texname.empty()) {
      auto it = loaded.find(mt.diffuse_texname);
      if (it == loaded.end()) {
        m.textures.push_back(std::make_shared<const TextureImage>(ReadTexture(folder + mt.diffuse_texname)));
        it = loaded.emplace(mt.diffuse_texname, int(m.textures.size()) - 1).first;
      }
      mm.texture = it->second;
      // A textured surface is its texture; a black diffuse colour would hide it.
      if (mm.diffuse.r + mm.diffuse.g + mm.diffuse.b < 0.05f) mm.diffuse = {1, 1, 1};
    }
    m.materials.push_back(mm);
  }
  // A model without materials still gets one default, so material 0 always exists.
  if (m.materials.empty()) m.materials.emplace_back();
}

// One corner of a face: its position, and its normal and texture place when the model
// has them.
void AddCorner(const tinyobj::attrib_t& at, const tinyobj::index_t& i, Mesh& m) {
  // Corners are never shared: each gets a fresh vertex, so the indices simply count up 0, 1, 2,
  // and so on.
  m.indices.push_back(unsigned(m.positions.size() / 3));
  for (int k = 0; k < 3; ++k) m.positions.push_back(at.vertices[3 * size_t(i.vertex_index) + size_t(k)]);
  // Normals and uvs are filled for every corner or for none, keeping them aligned with positions.
  // A corner lacking its own index gets zeros.
  if (!at.normals.empty()) {
    for (int k = 0; k < 3; ++k)
      m.normals.push_back(i.normal_index >= 0 ? at.normals[3 * size_t(i.normal_index) + size_t(k)] : 0.0f);
  }
  if (!at.texcoords.empty()) {
    for (int k = 0; k < 2; ++k)
      m.uvs.push_back(i.texcoord_index >= 0 ? at.texcoords[2 * size_t(i.texcoord_index) + size_t(k)] : 0.0f);
  }
}

}  // namespace

Mesh LoadModel(const std::string& obj_path) {
  tinyobj::ObjReaderConfig config;
  // Triangulating guarantees three indices per face, which the 3 * f indexing below relies on.
  config.triangulate = true;
  config.vertex_color = false;
  // The path up to and including its last slash, or empty when there is none. MTL and texture
  // names are resolved against it.
  config.mtl_search_path = obj_path.substr(0, obj_path.find_last_of('/') + 1);
  tinyobj::ObjReader reader;
  if (!reader.ParseFromFile(obj_path, config))
    throw std::runtime_error("cannot read " + obj_path + ": " + reader.Error());
  Mesh m;
  ReadMaterials(reader, config.mtl_search_path, m);
  for (const tinyobj::shape_t& shape : reader.GetShapes()) {
    for (size_t f = 0; f < shape.mesh.material_ids.size(); ++f) {
      for (size_t c = 0; c < 3; ++c) AddCorner(reader.GetAttrib(), shape.mesh.indices[3 * f + c], m);
      const int mat = shape.mesh.material_ids[f];
      // A face with no material (-1) or an out-of-range id falls back to material 0.
      m.material.push_back(mat >= 0 && mat < int(m.materials.size()) ? mat : 0);
    }
  }
  if (m.material.empty()) throw std::runtime_error(obj_path + " has no faces");
  m.positions.push_back(0);  // the padding Embree reads past the last vertex
  return m;
}

std::string ModelFolder() { return PLINK_MODELS_DIR; }

Mesh Tube(const std::vector<Vec3>& path, float radius, int sides, Color colour, float gloss) {
  Mesh m;
  m.materials.push_back(MeshMaterial{colour, -1, gloss, "tube"});
  const float kTurn = 6.2831853f / float(sides);
  // A ring of corners around every point of the path, across the path's direction there.
  std::vector<std::vector<Vec3>> rings;
  rings.reserve(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    // Takes the direction from the previous point to the next, one-sided at the ends, so a ring at
    // a bend sits across both segments that meet there.
    const Vec3 along = Normalize(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
    // Takes a helper axis that is not nearly parallel to the path, so the cross product below
    // cannot vanish.
    const Vec3 side = std::fabs(along.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
    const Vec3 t = Normalize(Vec3{along.y * side.z - along.z * side.y, along.z * side.x - along.x * side.z,
                                  along.x * side.y - along.y * side.x});
    // t and b are perpendicular unit vectors across the path: t = along × side, b = along × t.
    const Vec3 b{along.y * t.z - along.z * t.y, along.z * t.x - along.x * t.z, along.x * t.y - along.y * t.x};
    std::vector<Vec3> ring;
    ring.reserve(size_t(sides));
    for (int k = 0; k < sides; ++k)
      ring.push_back(path[i] + (t * std::cos(kTurn * float(k)) + b * std::sin(kTurn * float(k))) * radius);
    rings.push_back(ring);
  }
  auto corner = [&](Vec3 p) {
    m.indices.push_back(unsigned(m.positions.size() / 3));
    m.positions.insert(m.positions.end(), {p.x, p.y, p.z});
  };
  // Neighbouring rings are joined by `sides` quads of two triangles each. For example, 3 points
  // with 6 sides give 24 triangles, and fewer than two points give none.
  for (size_t i = 0; i + 1 < rings.size(); ++i)
    for (int k = 0; k < sides; ++k) {
      const int k1 = (k + 1) % sides;
      for (const Vec3& p :
           {rings[i][k], rings[i + 1][k], rings[i + 1][k1], rings[i][k], rings[i + 1][k1], rings[i][k1]})
        corner(p);
      m.material.insert(m.material.end(), {0, 0});
    }
  m.positions.push_back(0);  // Embree's padding
  return m;
}

void MeshBounds(const Mesh& mesh, Vec3& lo, Vec3& hi) {
  lo = {1e30f, 1e30f, 1e30f};
  hi = {-1e30f, -1e30f, -1e30f};
  // The i + 1 bound skips the trailing padding float. An empty mesh leaves lo above hi.
  for (size_t i = 0; i + 1 < mesh.positions.size(); i += 3) {
    const Vec3 p{mesh.positions[i], mesh.positions[i + 1], mesh.positions[i + 2]};
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
}

std::shared_ptr<const Mesh> PlaceModel(const Mesh& model, Vec3 feet, float yaw, float height, Vec3& lo, Vec3& hi) {
  // Relies on the trailing padding float that both builders append.
  const size_t n = (model.positions.size() - 1) / 3;
  Vec3 mlo{1e30f, 1e30f, 1e30f}, mhi{-1e30f, -1e30f, -1e30f};
  for (size_t i = 0; i < n; ++i) {
    const float* p = &model.positions[3 * i];
    mlo = {std::min(mlo.x, p[0]), std::min(mlo.y, p[1]), std::min(mlo.z, p[2])};
    mhi = {std::max(mhi.x, p[0]), std::max(mhi.y, p[1]), std::max(mhi.z, p[2])};
  }
  // For example, a model 0.9 tall placed at height 1.8 is doubled in size. The 1e-6 floor keeps a
  // flat model from dividing by zero.
  const float scale = height / std::max(mhi.y - mlo.y, 1e-6f);
  // This point lands on feet: the middle of the box in x and z, at its lowest y.
  const Vec3 base{(mlo.x + mhi.x) / 2, mlo.y, (mlo.z + mhi.z) / 2};
  const float c = std::cos(yaw), s = std::sin(yaw);
  auto out = std::make_shared<Mesh>(model);
  lo = {1e30f, 1e30f, 1e30f};
  hi = {-1e30f, -1e30f, -1e30f};
  for (size_t i = 0; i < n; ++i) {
    float* p = &out->positions[3 * i];
    const Vec3 q = Vec3{p[0], p[1], p[2]} - base;
    // Rotates about the vertical by yaw, then scales, then moves to feet. The copy keeps the
    // model's uvs, indices and materials.
    const Vec3 w{feet.x + scale * (q.x * c + q.z * s), feet.y + scale * q.y, feet.z + scale * (-q.x * s + q.z * c)};
    p[0] = w.x, p[1] = w.y, p[2] = w.z;
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    if (!out->normals.empty()) {
      float* nn = &out->normals[3 * i];
      // Normals turn with the positions but are not scaled. Their y is unchanged by a turn about
      // the vertical.
      const float nx = nn[0] * c + nn[2] * s, nz = -nn[0] * s + nn[2] * c;
      nn[0] = nx, nn[2] = nz;
    }
  }
  return out;
}

}  // namespace plink::art
