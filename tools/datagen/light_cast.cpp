#include "tools/datagen/light_cast.h"

#include <algorithm>
#include <cmath>

namespace plink::art {

double LightCast::Off(const Cast& his, const Cast& reference) {
  return std::max(std::fabs(his.red / reference.red - 1), std::fabs(his.blue / reference.blue - 1));
}

namespace {

// Below this under white light a pixel is too dark (black cloth, a deep fold) to say what
// light falls on it.
constexpr float kDark = 1e-3f;

// The light on the marked pixels of him: as the place lights them over the same pixels
// under white light from all round, where only his own colours remain.
Cast LightOnPixels(const Scene& place, const PlacedPerson& person, const FrameBox& box,
                   const std::vector<uint8_t>& pixels, const PreparedScene* base) {
  Scene lit = place;
  AddPerson(lit, person);
  const Render here = RenderRegion(lit, box.X, box.Y, box.W, box.H, true, 1, base, &pixels);
  Scene white;
  white.camera = place.camera;
  white.seed = place.seed;
  white.samples = place.samples;
  white.sky_ambient = white.ground_ambient = Color{1, 1, 1};
  PlacedPerson unlit = person;
  unlit.flash.reset();
  AddPerson(white, unlit);
  const Render neutral = RenderRegion(white, box.X, box.Y, box.W, box.H, true, 1, nullptr, &pixels);
  // Pixel by pixel, each counted alike, as the ball's light is averaged over the picture
  // it takes: summing his pixels first would weigh each colour of the light by how much of
  // it his clothes take there, so that a blue shirt in the light and grey trousers in the
  // shade would make white light blue.
  Color light;
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Color& l = here.color[i];
    const Color& w = neutral.color[i];
    if (pixels[i] && w.r > kDark && w.g > kDark && w.b > kDark) light += Color{l.r / w.r, l.g / w.g, l.b / w.b};
  }
  if (light.g <= 0) return {};
  return {light.r / light.g, light.b / light.g};
}

}  // namespace

LightCast LightCastOn(const Scene& place, const PlacedPerson& person, const FrameBox& box, Vec3 chest,
                      const PreparedScene* base) {
  // Sharp, so that every sample of a pixel meets what its centre meets: the pixels
  // measured show only him in both pictures. Without the place's haze: it lies between
  // him and the camera, as it would before a card held there, and is no light on him.
  Scene sharp = place;
  sharp.camera.aperture = 0;
  sharp.fog_density = 0;
  Scene lit = sharp;
  const PersonInScene in = AddPerson(lit, person);
  const Render look = RenderRegion(lit, box.X, box.Y, box.W, box.H, false, 1, base);
  // His body's pixels whose neighbours are his body too: at its edges a pixel's samples
  // also meet what is behind him. The gun and the flash are not him.
  std::vector<uint8_t> inner(size_t(box.W) * box.H, 0);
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
  out.person = LightOnPixels(sharp, person, box, inner, base);
  // The card and the ball in front of his chest, lit by the place and by his flash as he
  // is; his body is left out, as it would stand behind them.
  Scene card = sharp;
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
