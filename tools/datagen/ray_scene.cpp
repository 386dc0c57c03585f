/*
 * Builds two Embree scenes over a Scene's objects: one of every object for Trace, and one of
 * shadow casters only for Blocked. Meshes become triangle geometries that Embree intersects
 * itself. All other shapes share one user geometry with id 0, whose callbacks map a primitive
 * index through Shapes::ids to an object and call ShapeBounds or HitShape on it. Embree keeps the
 * Shapes members by address, so they must outlive both scenes.
 */
#include "tools/datagen/ray_scene.h"

#include <limits>
#include <stdexcept>

#include "tools/datagen/model.h"
#include "tools/datagen/shapes.h"

namespace plink::art {
namespace {

using Shapes = RayScene::Shapes;

void Bounds(const RTCBoundsFunctionArguments* args) {
  const auto* sh = static_cast<const Shapes*>(args->geometryUserPtr);
  Vec3 lo, hi;
  ShapeBounds(sh->scene->objects[size_t(sh->ids[args->primID])], lo, hi);
  RTCBounds* b = args->bounds_o;
  b->lower_x = lo.x, b->lower_y = lo.y, b->lower_z = lo.z;
  b->upper_x = hi.x, b->upper_y = hi.y, b->upper_z = hi.z;
}

void Intersect(const RTCIntersectFunctionNArguments* args) {
  // Only single rays are handled, which is all that rtcIntersect1 and rtcOccluded1 send.
  if (args->N != 1 || !args->valid[0]) return;
  const auto* sh = static_cast<const Shapes*>(args->geometryUserPtr);
  auto* rh = reinterpret_cast<RTCRayHit*>(args->rayhit);
  const int id = sh->ids[args->primID];
  RTCRay& ray = rh->ray;
  // A tie at the same distance goes to the object listed first, so the picture does not
  // depend on the order the hierarchy is walked in.
  const bool has = rh->hit.geomID != RTC_INVALID_GEOMETRY_ID;
  // With a hit already recorded, the limit is nudged one float past it so that a shape at exactly
  // the same distance is still found and can win the tie below.
  const float tmax = has ? std::nextafter(ray.tfar, std::numeric_limits<float>::max()) : ray.tfar;
  ShapeHit h;
  if (!HitShape(sh->scene->objects[size_t(id)], {ray.org_x, ray.org_y, ray.org_z}, {ray.dir_x, ray.dir_y, ray.dir_z},
                ray.tnear, tmax, h))
    return;
  // On a tie the new object replaces the hit only when its index is lower: object 3 at t 5.0
  // displaces primID 7 at 5.0, but object 9 does not.
  if (has && h.t >= ray.tfar && !(h.t == ray.tfar && unsigned(id) < rh->hit.primID)) return;
  ray.tfar = h.t;
  rh->hit.Ng_x = h.n.x, rh->hit.Ng_y = h.n.y, rh->hit.Ng_z = h.n.z;
  rh->hit.u = h.u, rh->hit.v = h.v;
  rh->hit.primID = unsigned(id);  // the object itself, not its place in this geometry
  rh->hit.geomID = args->geomID;
  rh->hit.instID[0] = args->context->instID[0];
}

// Any hit closer than tfar is enough here; setting tfar to minus infinity is how Embree marks the
// ray occluded, and Blocked reads it as tfar < 0.
void Occluded(const RTCOccludedFunctionNArguments* args) {
  if (args->N != 1 || !args->valid[0]) return;
  const auto* sh = static_cast<const Shapes*>(args->geometryUserPtr);
  auto* ray = reinterpret_cast<RTCRay*>(args->ray);
  ShapeHit h;
  if (HitShape(sh->scene->objects[size_t(sh->ids[args->primID])], {ray->org_x, ray->org_y, ray->org_z},
               {ray->dir_x, ray->dir_y, ray->dir_z}, ray->tnear, ray->tfar, h))
    ray->tfar = -std::numeric_limits<float>::infinity();
}

}  // namespace

RayScene::RayScene(const Scene& scene) : scene_(scene) {
  // One thread: the generator already keeps every core busy with whole pictures.
  device_ = Device(rtcNewDevice("threads=1,set_affinity=0"));
  if (!device_) throw std::runtime_error("Embree: no device");
  // The ids start as every object, or every caster, meshes included; Build then strips the meshes
  // out, so it must run after this loop.
  allShapes_.scene = casterShapes_.scene = &scene;
  for (size_t i = 0; i < scene.objects.size(); ++i) {
    allShapes_.ids.push_back(int(i));
    if (scene.objects[i].casts_shadow) casterShapes_.ids.push_back(int(i));
  }
  all_ = Build(allShapes_, false, allObjects_);
  casters_ = Build(casterShapes_, true, casterObjects_);
}

RayScene::~RayScene() = default;

RayScene::Handle RayScene::Build(Shapes& shapes, bool casters, std::vector<int>& geometry_object) {
  Handle s(rtcNewScene(device_.get()));
  rtcSetSceneBuildQuality(s.get(), RTC_BUILD_QUALITY_HIGH);
  // The models are triangles that Embree meets itself; the simple shapes are one geometry
  // of its own whose hits the shapes' code finds. Geometry 0 is always the shapes'.
  std::vector<int> meshes;
  for (size_t i = 0; i < scene_.objects.size(); ++i)
    if (scene_.objects[i].shape == Shape::Mesh && (!casters || scene_.objects[i].casts_shadow))
      meshes.push_back(int(i));
  // After this, ids holds only simple shapes, and a primitive index of geometry 0 indexes it.
  std::erase_if(shapes.ids, [&](int id) { return scene_.objects[size_t(id)].shape == Shape::Mesh; });
  // Slot 0 stays reserved for the shapes' geometry even when none is attached, so mesh geometries
  // start at id 1.
  geometry_object.assign(1, -1);
  if (!shapes.ids.empty()) {
    RTCGeometry g = rtcNewGeometry(device_.get(), RTC_GEOMETRY_TYPE_USER);
    rtcSetGeometryUserPrimitiveCount(g, unsigned(shapes.ids.size()));
    // Embree keeps this pointer; it stays valid because the Shapes are members of a RayScene that
    // cannot be copied.
    rtcSetGeometryUserData(g, &shapes);
    rtcSetGeometryBoundsFunction(g, Bounds, nullptr);
    rtcSetGeometryIntersectFunction(g, Intersect);
    rtcSetGeometryOccludedFunction(g, Occluded);
    rtcCommitGeometry(g);
    rtcAttachGeometryByID(s.get(), g, 0);
    rtcReleaseGeometry(g);
  }
  for (int id : meshes) {
    const Mesh& m = *scene_.meshes[size_t(scene_.objects[size_t(id)].mesh)];
    RTCGeometry g = rtcNewGeometry(device_.get(), RTC_GEOMETRY_TYPE_TRIANGLE);
    // The buffers are shared, so Embree reads the Mesh's own storage. The positions end with one
    // extra padding float, left out of the count: 7 floats make 2 vertices.
    rtcSetSharedGeometryBuffer(g, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, m.positions.data(), 0,
                               3 * sizeof(float), (m.positions.size() - 1) / 3);
    rtcSetSharedGeometryBuffer(g, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, m.indices.data(), 0, 3 * sizeof(unsigned),
                               m.Triangles());
    rtcCommitGeometry(g);
    rtcAttachGeometryByID(s.get(), g, unsigned(geometry_object.size()));
    rtcReleaseGeometry(g);
    geometry_object.push_back(id);
  }
  rtcCommitScene(s.get());
  return s;
}

RayHit RayScene::Trace(Vec3 o, Vec3 d, float tmax) const {
  RTCIntersectContext ctx;
  rtcInitIntersectContext(&ctx);
  RTCRayHit rh{};
  rh.ray.org_x = o.x, rh.ray.org_y = o.y, rh.ray.org_z = o.z;
  rh.ray.dir_x = d.x, rh.ray.dir_y = d.y, rh.ray.dir_z = d.z;
  rh.ray.tnear = 1e-4f;
  rh.ray.tfar = tmax;
  rh.ray.mask = 0xFFFFFFFFu;
  // An invalid geometry id means no hit yet; Intersect relies on it to tell whether a hit is
  // already held.
  rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
  rh.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
  rtcIntersect1(all_.get(), &ctx, &rh);
  RayHit h;
  if (rh.hit.geomID == RTC_INVALID_GEOMETRY_ID) return h;
  h.t = rh.ray.tfar;
  h.n = {rh.hit.Ng_x, rh.hit.Ng_y, rh.hit.Ng_z};
  h.u = rh.hit.u;
  h.v = rh.hit.v;
  // On geometry 0, Intersect stored the object itself in primID. On a mesh, primID is the
  // triangle, and Embree's normal is not normalized or turned towards the ray, so that is done
  // here.
  if (rh.hit.geomID == 0) {
    h.object = int(rh.hit.primID);
  } else {
    h.object = allObjects_[rh.hit.geomID];
    h.triangle = int(rh.hit.primID);
    h.n = Normalize(h.n);
    if (Dot(h.n, d) > 0) h.n = h.n * -1.0f;
  }
  return h;
}

bool RayScene::Blocked(Vec3 o, Vec3 d, float tmax) const {
  // A limit at or below the 1e-4 start distance leaves nothing to find, so no query is made.
  if (tmax <= 1e-4f) return false;
  RTCIntersectContext ctx;
  rtcInitIntersectContext(&ctx);
  RTCRay ray{};
  ray.org_x = o.x, ray.org_y = o.y, ray.org_z = o.z;
  ray.dir_x = d.x, ray.dir_y = d.y, ray.dir_z = d.z;
  ray.tnear = 1e-4f;
  ray.tfar = tmax;
  ray.mask = 0xFFFFFFFFu;
  rtcOccluded1(casters_.get(), &ctx, &ray);
  return ray.tfar < 0;
}

}  // namespace plink::art
