// A place of the raid: the 3D scene of one background, the spots where people come
// out from cover, and 2D details painted over the finished photograph.
#pragma once

#include <functional>
#include <vector>

#include "tools/datagen/film.h"
#include "tools/datagen/model.h"
#include "tools/datagen/render3d.h"
#include "tools/datagen/textures.h"

namespace plink::art {

/// Where a person shows up: the floor point he stands on once out in the open, how he
/// gets there and what hides him before.
struct Spot {
  Vec3 feet;
  float step = 0.7f;       ///< metres moved sideways from cover; the sign is the direction
  bool rise = false;       ///< comes up from behind something low instead
  std::vector<int> cover;  ///< objects in front of him that his frames include
  bool distant = false;    ///< the one far figure a background may have
  bool reserved = false;   ///< only for the part with a fixed frame corner
};

struct Place {
  Scene scene;
  std::vector<Spot> spots;
  /// Painted over the developed picture (signs, lettering, small things), picture pixels.
  std::function<void(cairo_t*, const Camera&)> overlay;
  float vignette = 0.45f;
  FilmLook look;  ///< the grade and grain of its photographs
};

/// Shorthands for building scenes.
class Builder {
 public:
  explicit Builder(Place& p) : place_(p), s_(p.scene) {}
  Scene& scene() { return s_; }
  int Mat(Texture t, float gloss = 0, Color emit = {}) {
    return s_.AddMaterial(Material{std::move(t), gloss, 30, emit, {}});
  }
  /// A surface that gives off light in a pattern (lit windows, screens, signs).
  int GlowTex(Texture albedo, Texture glow, float gloss = 0) {
    return s_.AddMaterial(Material{std::move(albedo), gloss, 30, {}, std::move(glow)});
  }
  int Glow(Color c) { return s_.AddMaterial(Material{tex::Flat({0, 0, 0}), 0, 1, c, {}}); }
  int Box(Vec3 lo, Vec3 hi, int mat) { return s_.AddBox(lo, hi, mat); }
  /// A model from the collections (a path under ModelFolder()) standing at `feet`, turned
  /// by `yaw` radians, `height` metres tall; returns its object.
  int Model(const std::string& file, Vec3 feet, float yaw, float height, bool occluder = true) {
    Vec3 lo, hi;
    return AddMesh(PlaceModel(LoadModel(ModelFolder() + file), feet, yaw, height, lo, hi), lo, hi, occluder);
  }
  /// A mesh made in place (already in the place's metres); returns its object.
  int AddMesh(Mesh mesh, bool occluder = true) {
    Vec3 lo, hi;
    MeshBounds(mesh, lo, hi);
    return AddMesh(std::make_shared<const Mesh>(std::move(mesh)), lo, hi, occluder);
  }
  /// A box that never hides a person (floors, far walls).
  int Backdrop(Vec3 lo, Vec3 hi, int mat) {
    Object o{Shape::Box, lo, hi, 0, mat};
    o.occluder = false;
    return s_.Add(o);
  }
  /// The inside of a box: floor, walls and ceiling of a room.
  int Room(Vec3 lo, Vec3 hi, int mat) {
    Object o{Shape::Room, lo, hi, 0, mat};
    o.casts_shadow = false;
    o.occluder = false;
    return s_.Add(o);
  }
  int CylY(float x, float z, float r, float y0, float y1, int mat) {
    return s_.Add(Object{Shape::CylY, {x, y0, z}, {x, y1, z}, r, mat});
  }
  int CylX(float y, float z, float r, float x0, float x1, int mat) {
    return s_.Add(Object{Shape::CylX, {x0, y, z}, {x1, y, z}, r, mat});
  }
  int CylZ(float x, float y, float r, float z0, float z1, int mat) {
    return s_.Add(Object{Shape::CylZ, {x, y, z0}, {x, y, z1}, r, mat});
  }
  int Sphere(Vec3 c, float r, int mat) { return s_.Add(Object{Shape::Sphere, c, c, r, mat}); }
  /// A lamp that lights the room and is seen as a glowing shape (which casts no shadow).
  void Lamp(Vec3 pos, Color c, float range, float size, bool shadows = true) {
    s_.lights.push_back(Light{pos, c, range, {}, -2, false, shadows, std::max(size, 0.12f)});
    // The bulb itself is far brighter than anything it lights: it blows out on the film.
    Object o{Shape::Sphere, pos, pos, size, Glow(c * 4.0f)};
    o.casts_shadow = false;
    o.occluder = false;
    if (size > 0) s_.Add(o);
  }
  /// The glowing panel of a ceiling light (its light comes from a Lamp): `centre` is the
  /// middle of its face, w x d metres.
  void Panel(Vec3 centre, float w, float d, Color c) {
    Object o{Shape::Box,
             {centre.x - w / 2, centre.y, centre.z - d / 2},
             {centre.x + w / 2, centre.y + 0.04f, centre.z + d / 2},
             0,
             Glow(c * 4.0f)};
    o.casts_shadow = false;
    o.occluder = false;
    s_.Add(o);
  }
  void Point(Vec3 pos, Color c, float range, bool shadows = true) {
    s_.lights.push_back(Light{pos, c, range, {}, -2, false, shadows, 0.2f});
  }
  void SpotLight(Vec3 pos, Vec3 dir, float cos_half, Color c, float range) {
    s_.lights.push_back(Light{pos, c, range, dir, cos_half, false, true, 0.12f});
  }
  /// The photographer's flash, fired from beside the camera: it lights what faces us and
  /// falls off into the dark behind, as in a photograph taken on a raid at night.
  void Flash(float strength, float range = 5.0f) {
    const Vec3 at = s_.camera.pos + Vec3{0.25f, 0.3f, 0};
    const Vec3 ahead{std::sin(s_.camera.yaw), -0.12f, std::cos(s_.camera.yaw)};
    // Its shadows fall behind things as seen from the camera, where they hardly show.
    s_.lights.push_back(Light{at, Srgb(255, 248, 235) * (0.7f * strength), range, ahead, 0.8f, false, false, 0});
  }
  /// Sun or moon: light from far away in direction `dir`.
  void Sun(Vec3 dir, Color c) { s_.lights.push_back(Light{dir, c, 0, {}, -2, true, true, 0.03f}); }
  /// A person standing at floor point feet (see Spot).
  void Person(Vec3 feet, float step, std::vector<int> cover, bool rise = false) {
    place_.spots.push_back(Spot{feet, step, rise, std::move(cover)});
  }
  /// A person whose feet are seen at picture position (sx, sy).
  void PersonAt(float sx, float sy, float step, std::vector<int> cover, bool rise = false) {
    Person(FloorPoint(s_.camera, sx, sy), step, std::move(cover), rise);
  }
  /// A floor point seen at picture position (sx, sy), for placing things.
  Vec3 At(float sx, float sy, float y = 0) const { return FloorPoint(s_.camera, sx, sy, y); }

 private:
  int AddMesh(std::shared_ptr<const Mesh> mesh, Vec3 lo, Vec3 hi, bool occluder) {
    s_.meshes.push_back(std::move(mesh));
    if (modelMaterial_ < 0) modelMaterial_ = s_.AddMaterial(Material{});
    Object o{Shape::Mesh, lo, hi, 0, modelMaterial_};
    o.mesh = int(s_.meshes.size()) - 1;
    o.occluder = occluder;
    return s_.Add(o);
  }

  Place& place_;
  Scene& s_;
  int modelMaterial_ = -1;
};

/// A wall, door frame, stack or pillar just in front of where a person hides before
/// stepping out `step` metres sideways; returns its object.
inline int SideCover(Builder& b, Vec3 feet, float step, float width, float height, int mat, float thick = 0.3f) {
  float hide = feet.x - 0.6f * step;
  float edge = step > 0 ? hide + 0.12f : hide - 0.12f;
  float x0 = step > 0 ? edge - width : edge, x1 = step > 0 ? edge : edge + width;
  return b.Box({x0, feet.y, feet.z - 0.4f - thick}, {x1, feet.y + height, feet.z - 0.4f}, mat);
}
/// Something low (a counter, crates, a car bonnet) in front of a person who rises.
inline int LowCover(Builder& b, Vec3 feet, float width, float height, int mat, float thick = 0.6f) {
  return b.Box({feet.x - width / 2, feet.y, feet.z - 0.35f - thick},
               {feet.x + width / 2, feet.y + height, feet.z - 0.35f}, mat);
}
/// A person who steps out from behind new side cover; the cover is made and returned.
inline int SidePerson(Builder& b, float sx, float sy, float step, float width, float height, int mat) {
  Vec3 feet = b.At(sx, sy);
  int id = SideCover(b, feet, step, width, height, mat);
  b.Person(feet, step, {id});
  return id;
}
/// A person who rises from behind new low cover; the cover is made and returned.
inline int RisePerson(Builder& b, float sx, float sy, float width, float height, int mat) {
  Vec3 feet = b.At(sx, sy);
  int id = LowCover(b, feet, width, height, mat);
  b.Person(feet, 0.5f, {id}, true);
  return id;
}

/// An open hatch in the floor between x0..x1 and z0..z1 (floor level y): the dark shaft,
/// a raised steel rim painted `rim`, and the lid lying open towards the camera.
inline void FloorHatch(Builder& b, float x0, float x1, float z0, float z1, float y, Color rim) {
  const int dark = b.Mat(tex::Flat(Srgb(4, 4, 4)));
  const int steel = b.Mat(tex::Grimy(tex::Flat(rim), 881, 0.5f), 0.35f);
  const float w = 0.07f, h = 0.06f;
  b.Backdrop({x0, y, z0}, {x1, y + 0.01f, z1}, dark);
  b.Backdrop({x0 - w, y, z0 - w}, {x1 + w, y + h, z0}, steel);
  b.Backdrop({x0 - w, y, z1}, {x1 + w, y + h, z1 + w}, steel);
  b.Backdrop({x0 - w, y, z0}, {x0, y + h, z1}, steel);
  b.Backdrop({x1, y, z0}, {x1 + w, y + h, z1}, steel);
  // The lid, hinged on the near edge and lying open on the floor.
  b.Backdrop({x0, y, z0 - w - (z1 - z0)}, {x1, y + 0.035f, z0 - w - 0.02f}, steel);
}

/// Builds place 1..19: the sixteen backgrounds, the lair (17), the destroyed lair (18)
/// and the cut scene (19). Place 20 is the jail.
Place MakePlace(int number);

}  // namespace plink::art
