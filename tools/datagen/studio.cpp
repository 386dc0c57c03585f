/*
 * Renders one person alone in a small lit set and returns the developed picture together with a
 * byte mask of the pixels where his body or gun shows.
 */
#include "tools/datagen/studio.h"

#include "tools/datagen/part_maker.h"
#include "tools/datagen/place.h"

namespace plink::art {

StudioPicture Photograph(const People& people, const Outfit& outfit, const FigurePose& pose, const StudioShot& shot) {
  Place p;
  Builder b(p);
  Scene& s = b.scene();
  s.seed = shot.seed;
  // Level with the middle of the picture, framed from `top` to `bottom`.
  const float metres = shot.top - shot.bottom;
  Camera cam;
  cam.pos = {0, (shot.top + shot.bottom) / 2, -shot.distance};
  // The focal length in pixels makes the span from top to bottom fill the picture height at his
  // distance: for height 400, top 1.95, bottom 0 and distance 2.5, it is 400 / 1.95 * 2.5 ≈ 513.
  cam.focal = float(shot.height) / metres * shot.distance;
  cam.horizon = float(shot.height) / 2;
  cam.cx = float(shot.width) / 2;
  cam.focus = shot.distance;
  s.camera = cam;
  s.sky_ambient = Srgb(120, 130, 150) * 0.05f;
  s.ground_ambient = Srgb(60, 60, 60) * 0.04f;
  s.exposure = 1.0f;
  // The floor slab's top lies at y = 0, where the person is placed; the optional wall stands
  // behind him at z ≈ 1, across from the camera at negative z.
  b.Backdrop({-6, -1, -6}, {6, 0, 6}, b.Mat(tex::Concrete(Srgb(70, 70, 72), shot.seed + 1, 0.15f)));
  if (shot.wall) b.Backdrop({-6, 0, 0.9f}, {6, 6, 1.1f}, b.Mat(tex::Concrete(Hex(shot.backdrop), shot.seed + 2, 0.1f)));
  // A key lamp high on his right, a weaker fill from the other side.
  b.Point({-1.4f, 2.7f, -1.6f}, Srgb(255, 238, 215) * 6.0f, 8);
  b.Point({1.8f, 1.6f, -2.0f}, Srgb(200, 215, 255) * 1.6f, 8, false);
  const PlacedPerson person = PlacePerson(people, outfit, pose, {0, 0, 0}, cam.pos);
  const PersonInScene in = AddPerson(s, person);
  const Render r = RenderScene(s, shot.width, shot.height);
  // Exposure is metered from this render, and the film grain seed is derived from the shot's seed,
  // so equal shots give equal pictures.
  const float exposure = MeterExposure(r, s.exposure, 0.3f);
  StudioPicture out;
  out.argb = Develop(r, exposure, shot.seed * 31 + 7, 0.3f, 0.05f);
  out.him.resize(out.argb.size());
  // One mask byte per pixel; negative object indices, and every object other than his body and
  // gun, give 0.
  for (size_t i = 0; i < out.him.size(); ++i) {
    const int obj = r.object[i];
    out.him[i] = obj >= 0 && (obj == in.body || obj == in.gun);
  }
  return out;
}

}  // namespace plink::art
