// A place's objects handed to Embree: it builds the bounding volume hierarchy and walks
// rays through it; the shapes' own intersection code runs where a ray meets a box of one.
// Two Embree scenes: every object, for the rays that look, and only the objects that cast
// shadows, for the rays that test whether a light is seen.
#pragma once

#include <embree3/rtcore.h>

#include <memory>
#include <vector>

#include "tools/datagen/render3d.h"

namespace plink::art {

/// Where a ray stops: distance, the surface's normal facing the ray's start, texture
/// coordinates, and the object (-1 when it hits nothing).
struct RayHit {
  float t = 0;
  Vec3 n;
  float u = 0, v = 0;  ///< texture coordinates, or on a mesh the hit's place in its triangle
  int object = -1;
  int triangle = -1;  ///< on a mesh
};

class RayScene {
 public:
  explicit RayScene(const Scene& scene);
  ~RayScene();
  RayScene(const RayScene&) = delete;
  RayScene& operator=(const RayScene&) = delete;

  /// The nearest hit along the unit direction d, closer than tmax. Of two hits at the very
  /// same distance the object listed first wins, whatever order Embree visits them in.
  RayHit Trace(Vec3 o, Vec3 d, float tmax = 1e9f) const;
  /// True when something that casts shadows lies along d closer than tmax.
  bool Blocked(Vec3 o, Vec3 d, float tmax) const;
  const Scene& scene() const { return scene_; }

  /// What the callbacks of one Embree geometry see: the place's objects and which of them
  /// the geometry holds.
  struct Shapes {
    const Scene* scene = nullptr;
    std::vector<int> ids;
  };

 private:
  struct DeviceDeleter {
    void operator()(RTCDevice d) const { rtcReleaseDevice(d); }
  };
  struct SceneDeleter {
    void operator()(RTCScene s) const { rtcReleaseScene(s); }
  };
  using Device = std::unique_ptr<RTCDeviceTy, DeviceDeleter>;
  using Handle = std::unique_ptr<RTCSceneTy, SceneDeleter>;

  Handle Build(Shapes& shapes, bool casters, std::vector<int>& geometry_object);

  const Scene& scene_;
  Device device_;
  Shapes allShapes_, casterShapes_;
  Handle all_, casters_;
  std::vector<int> allObjects_, casterObjects_;  ///< the object of each mesh geometry, by id
};

}  // namespace plink::art
