// Furniture and vehicles from Sweet Home 3D's free model collections, read from their OBJ
// and MTL files (with tinyobjloader) and JPEG or PNG textures (with SDL_image), to stand in
// the places as triangle meshes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tools/datagen/render3d.h"

namespace plink::art {

/// A decoded texture: linear colours, row by row from the top.
struct TextureImage {
  int width = 0, height = 0;
  std::vector<Color> texels;
  /// The colour at texture coordinates (u, v), repeating, v up, with bilinear filtering.
  Color At(float u, float v) const;
};

/// One surface of a model: its colour, or its texture times that colour.
struct MeshMaterial {
  Color diffuse{0.6f, 0.6f, 0.6f};
  int texture = -1;  ///< index into Mesh::textures
  float gloss = 0;
};

/// Triangles placed in a place, in metres. The vertex positions keep one float more than
/// they use, as Embree reads them four at a time.
struct Mesh {
  std::vector<float> positions;   ///< x, y, z per vertex, three vertices per triangle
  std::vector<float> normals;     ///< x, y, z per vertex, empty when the model has none
  std::vector<float> uvs;         ///< u, v per vertex, empty when the model has none
  std::vector<unsigned> indices;  ///< three per triangle
  std::vector<int> material;      ///< per triangle
  std::vector<MeshMaterial> materials;
  std::vector<TextureImage> textures;
  size_t Triangles() const { return material.size(); }
};

/// Reads an OBJ model with its materials and textures. Throws std::runtime_error when it
/// cannot be read.
Mesh LoadModel(const std::string& obj_path);

/// A bent tube along `path` (a girder of the wreck, a cable): `sides` flat faces around,
/// `radius` metres, one colour.
Mesh Tube(const std::vector<Vec3>& path, float radius, int sides, Color colour, float gloss);

/// The box that holds a mesh's vertices.
void MeshBounds(const Mesh& mesh, Vec3& lo, Vec3& hi);

/// The folder the build unpacked the model collections into.
std::string ModelFolder();

/// A model standing on the floor at `feet` (the middle of its base), turned by `yaw`
/// radians about the vertical, scaled to `height` metres; its box in the place is
/// written to lo and hi.
std::shared_ptr<const Mesh> PlaceModel(const Mesh& model, Vec3 feet, float yaw, float height, Vec3& lo, Vec3& hi);

}  // namespace plink::art
