#include "tools/datagen/light_cast.h"

#include <algorithm>
#include <cmath>

namespace plink::art {

double LightCast::Off(const Cast& reference) const {
  return std::max(std::fabs(person.red / reference.red - 1), std::fabs(person.blue / reference.blue - 1));
}

LightCast LightCastOn(const Scene& place, const PlacedPerson& person, const FrameBox& box, Vec3 chest,
                      const PreparedScene* base) {
  // Sharp, so that every sample of a pixel meets what its centre meets: the pixels
  // measured show only him in both pictures.
  Scene lit = place;
  lit.camera.aperture = 0;
  const PersonInScene in = AddPerson(lit, person);
  const Render look = RenderRegion(lit, box.X, box.Y, box.W, box.H, false, 1, base);
  // His body's pixels whose neighbours are his body too: at its edges a pixel's samples
  // also meet what is behind him. The gun and the flash are not him.
  const size_t n = size_t(box.W) * box.H;
  std::vector<uint8_t> inner(n, 0);
  auto body = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < box.W && y < box.H && look.object[size_t(y) * box.W + x] == in.body;
  };
  LightCast out;
  for (int y = 0; y < box.H; ++y)
    for (int x = 0; x < box.W; ++x)
      if (body(x, y) && body(x - 1, y) && body(x + 1, y) && body(x, y - 1) && body(x, y + 1)) {
        inner[size_t(y) * box.W + x] = 1;
        ++out.pixels;
      }
  const Render here = RenderRegion(lit, box.X, box.Y, box.W, box.H, true, 1, base, &inner);

  // The same pixels under white light from all round: only his own colours remain.
  Scene white;
  white.camera = lit.camera;
  white.seed = lit.seed;
  white.samples = lit.samples;
  white.sky_ambient = white.ground_ambient = Color{1, 1, 1};
  PlacedPerson unlit = person;
  unlit.flash.reset();
  AddPerson(white, unlit);
  const Render neutral = RenderRegion(white, box.X, box.Y, box.W, box.H, true, 1, nullptr, &inner);
  Color lit_sum, white_sum;
  for (size_t i = 0; i < n; ++i)
    if (inner[i]) lit_sum += here.color[i], white_sum += neutral.color[i];
  if (lit_sum.g > 0 && white_sum.r > 0 && white_sum.g > 0 && white_sum.b > 0)
    out.person = {(lit_sum.r / white_sum.r) / (lit_sum.g / white_sum.g),
                  (lit_sum.b / white_sum.b) / (lit_sum.g / white_sum.g)};

  // The card and the ball in front of his chest, lit by the place and by his flash as he
  // is; his body is left out, as it would stand behind them.
  Scene card = place;
  if (const auto flash = FlashLight(person)) card.lights.push_back(*flash);
  Vec3 to_camera = place.camera.pos - chest;
  to_camera.y = 0;
  to_camera = Normalize(to_camera);
  auto cast = [](Color c) { return c.g > 0 ? Cast{c.r / c.g, c.b / c.g} : Cast{}; };
  out.card = cast(LightAt(card, chest + to_camera * 0.2f, Normalize(to_camera + Vec3{0, 0.1f, 0})));
  out.ball = cast(LightOnBall(card, chest + to_camera * 0.1f, 0.1f, Normalize(place.camera.pos - chest)));
  return out;
}

}  // namespace plink::art
