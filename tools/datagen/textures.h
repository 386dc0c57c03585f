// Surface textures for the places: each returns a function from a surface point to its
// colour, built from noise so that walls, floors and things look worn and real.
#pragma once

#include "tools/datagen/render3d.h"

namespace plink::art::tex {

Texture Flat(Color c);
/// Concrete or plaster: blotches and fine speckle around `base`.
Texture Concrete(Color base, uint32_t seed, float blotch = 0.25f);
/// Brick courses with mortar joints and brick-to-brick colour changes.
Texture Brick(Color brick, Color mortar, uint32_t seed, float bw = 0.22f, float bh = 0.075f);
/// Square tiles with grout lines.
Texture Tiles(Color tile, Color grout, float size, uint32_t seed);
/// Wooden boards running along u.
Texture Planks(Color wood, float width, uint32_t seed);
/// Painted wall, darker and dirtier towards the floor.
Texture Painted(Color paint, uint32_t seed, float grime = 0.3f);
/// Ribbed sheet metal (ribs run along v).
Texture Corrugated(Color metal, uint32_t seed, float pitch = 0.15f);
/// Asphalt with cracks and patches.
Texture Asphalt(Color base, uint32_t seed);
/// Two colours in stripes across u + v (hazard markings).
Texture Hazard(Color a, Color b, float width);
/// Adds grime and soot streaks to another texture.
Texture Grimy(const Texture& inner, uint32_t seed, float amount);
/// A grid of lit and dark windows on a facade (for the far city).
Texture Windows(Color wall, Color lit, Color dark, float cell_w, float cell_h, uint32_t seed);
/// Wooden crate boards with a frame board around every `frame` metres and a diagonal
/// brace, rising or falling.
Texture Crate(Color wood, uint32_t seed, float frame = 1.2f, float plank = 0.14f, bool brace_down = false);
/// Painted stripes on a floor along one axis (parking bays, rail sleepers...).
Texture Lines(const Texture& inner, Color paint, float period, float width, bool along_u);

}  // namespace plink::art::tex

namespace plink::art::tex {
/// Picks a texture by the way the surface faces: floor, ceiling, walls facing the viewer
/// (back) and walls facing sideways.
Texture ByFace(const Texture& floor, const Texture& ceiling, const Texture& back, const Texture& sides);
}  // namespace plink::art::tex

namespace plink::art::tex {
/// The light a window pane reflects: the sky's colour in soft diagonal streaks.
Texture GlassSheen(Color sky, uint32_t seed);
}  // namespace plink::art::tex

namespace plink::art::tex {
/// A night sky over the city: dark overhead, lighter towards the horizon where the
/// street lights glow, with clouds that catch that glow and a few stars between them.
std::function<Color(Vec3)> NightSky(Color zenith, Color horizon, Color cloud, uint32_t seed, float cover = 0.5f);
}  // namespace plink::art::tex

namespace plink::art::tex {
/// Loose stones (track ballast, a gravel yard): each stone its own shade, dark between.
Texture Gravel(Color base, uint32_t seed, float stone = 0.05f);
}  // namespace plink::art::tex

namespace plink::art::tex {
/// The glow of a grid of windows at night (for the far city, with Windows as its albedo):
/// of the `cell_w` x `cell_h` cells, about `share` have their window lit in `lit`.
Texture WindowLights(float cell_w, float cell_h, uint32_t seed, float share, Color lit);
}  // namespace plink::art::tex
