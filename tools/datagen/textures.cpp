/*
 * Texture constructors: each returns a closure that copies its parameters and maps a surface point
 * to a colour using Hash, Noise and Fbm keyed by the seed, so the same seed and point always give
 * the same colour. Grimy, Lines, Crate and ByFace wrap other textures and call them first.
 * NightSky maps a view direction rather than a surface point.
 */
#include "tools/datagen/textures.h"

namespace plink::art::tex {
namespace {
// Fractional part in [0, 1), also below zero: Frac(-0.25) = 0.75, so the patterns repeat across
// the origin without a seam.
float Frac(float x) { return x - std::floor(x); }
}  // namespace

Texture Flat(Color c) {
  return [c](const Surf&) { return c; };
}

Texture Concrete(Color base, uint32_t seed, float blotch) {
  return [=](const Surf& s) {
    float big = Fbm(s.u * 0.6f, s.v * 0.6f, seed, 4);
    float fine = Hash(int(std::floor(s.u * 180)), int(std::floor(s.v * 180)), seed + 5);
    // The large blotches move k by up to ±blotch, and the speckle, on a grid of 180 cells per
    // unit, by up to ±0.06.
    float k = 1 + (big - 0.5f) * 2 * blotch + (fine - 0.5f) * 0.12f;
    return base * k;
  };
}

// Every other row is shifted by half a brick. The mortar is 0.012 units wide, turned into a
// fraction of the cell: with bw = 0.22 that gives mu ≈ 0.055. Joints lie only at the low edge of
// each cell.
Texture Brick(Color brick, Color mortar, uint32_t seed, float bw, float bh) {
  return [=](const Surf& s) {
    float row = std::floor(s.v / bh);
    float u = s.u / bw + (int(row) % 2 ? 0.5f : 0.0f);
    float col = std::floor(u);
    float fu = Frac(u), fv = Frac(s.v / bh);
    float mu = 0.012f / bw, mv = 0.012f / bh;
    float grime = Fbm(s.u * 0.8f, s.v * 0.8f, seed + 9, 3);
    if (fu < mu || fv < mv) return mortar * (0.8f + 0.4f * grime);
    float h = Hash(int(col), int(row), seed);
    float fine = Fbm(s.u * 30, s.v * 30, seed + 3, 2);
    Color c = brick * (0.75f + 0.45f * h) * (0.85f + 0.3f * fine);
    // Bricks are a little darker at their edges.
    float edge = std::min(std::min(fu - mu, 1 - fu), std::min(fv - mv, 1 - fv));
    c = c * (0.85f + 0.15f * Smooth(0.0f, 0.12f, edge));
    return c * (0.75f + 0.5f * grime);
  };
}

Texture Tiles(Color tile, Color grout, float size, uint32_t seed) {
  return [=](const Surf& s) {
    float fu = Frac(s.u / size), fv = Frac(s.v / size);
    // The grout is 0.008 units wide as a fraction of a tile: 0.0133 for a 0.6-unit tile.
    float g = 0.008f / size;
    float dirt = Fbm(s.u * 1.2f, s.v * 1.2f, seed + 1, 3);
    if (fu < g || fv < g) return grout * (0.7f + 0.5f * dirt);
    float h = Hash(int(std::floor(s.u / size)), int(std::floor(s.v / size)), seed);
    return tile * (0.88f + 0.2f * h) * (0.8f + 0.35f * dirt);
  };
}

Texture Planks(Color wood, float width, uint32_t seed) {
  return [=](const Surf& s) {
    float row = std::floor(s.v / width);
    // One hash per board row sets its shade, its grain offset and where its butt joints fall.
    float h = Hash(int(row), 3, seed);
    float fv = Frac(s.v / width);
    float grain = Noise(s.u * 3 + h * 50, s.v * 90, seed + 2);
    float streak = 0.5f + 0.5f * std::sin(s.u * 8 + grain * 6 + h * 20);
    Color c = wood * (0.7f + 0.35f * h) * (0.85f + 0.2f * streak);
    if (fv < 0.04f) c = c * 0.45f;
    float seg = std::floor(s.u / 2.4f + h * 3);
    // A butt joint every 2.4 units along u, shifted per board by h * 3; the dark band is 0.01 of
    // that period, about 0.024 units wide.
    if (Frac(s.u / 2.4f + h * 3) < 0.004f / 2.4f * 6) c = c * 0.5f;
    (void)seg;
    return c;
  };
}

Texture Painted(Color paint, uint32_t seed, float grime) {
  return [=](const Surf& s) {
    float n = Fbm(s.u * 0.7f, s.v * 0.7f, seed, 4);
    float speck = Hash(int(std::floor(s.u * 120)), int(std::floor(s.v * 120)), seed + 4);
    // The darkening near the floor uses the world height: full at y ≤ 0 and fading out by y = 1.2.
    float low = 1 - Smooth(0.0f, 1.2f, s.p.y);
    float k = 1 - grime * (0.5f * low + 0.6f * std::max(0.0f, n - 0.45f)) + (speck - 0.5f) * 0.05f;
    return paint * k;
  };
}

Texture Corrugated(Color metal, uint32_t seed, float pitch) {
  return [=](const Surf& s) {
    // The brightness follows a cosine with period pitch along u, so the ribs are lines of constant
    // u. Rust blends in above an Fbm of 0.68 and reaches its full 55% by 0.82.
    float rib = 0.65f + 0.35f * std::cos(s.u / pitch * 6.2831853f);
    float rust = Fbm(s.u * 0.9f, s.v * 0.9f, seed, 4);
    Color c = metal * rib;
    if (rust > 0.68f) c = Mix(c, Srgb(100, 72, 55) * rib, 0.55f * Smooth(0.68f, 0.82f, rust));
    return c;
  };
}

Texture Asphalt(Color base, uint32_t seed) {
  return [=](const Surf& s) {
    float grit = Hash(int(std::floor(s.u * 150)), int(std::floor(s.v * 150)), seed);
    float patch = Fbm(s.u * 0.25f, s.v * 0.25f, seed + 1, 3);
    // Cracks: thin lines of one noise, only where a second noise lets them run.
    float crack = std::fabs(Noise(s.u * 1.1f, s.v * 1.1f, seed + 2) - 0.5f);
    float runs = Noise(s.u * 0.4f + 3.3f, s.v * 0.4f, seed + 3);
    Color c = base * (0.8f + 0.3f * grit) * (0.75f + 0.5f * patch);
    if (crack < 0.006f && runs > 0.62f) c = c * 0.5f;
    return c;
  };
}

Texture Hazard(Color a, Color b, float width) {
  // Diagonal stripes with a period of 2 * width along u + v, half of each period a and half b.
  return [=](const Surf& s) { return Frac((s.u + s.v) / (2 * width)) < 0.5f ? a : b; };
}

Texture Grimy(const Texture& inner, uint32_t seed, float amount) {
  return [=](const Surf& s) {
    Color c = inner(s);
    float streak = Fbm(s.u * 4, s.v * 0.35f, seed, 3);
    float blot = Fbm(s.u * 0.5f, s.v * 0.5f, seed + 7, 4);
    // Streaks stretched along v, plus broad blots; the max with 0.2 keeps any surface from going
    // below a fifth of its inner colour.
    float k = 1 - amount * (0.6f * std::max(0.0f, streak - 0.4f) * 2 + 0.5f * std::max(0.0f, blot - 0.5f) * 2);
    return c * std::max(0.2f, k);
  };
}

Texture Windows(Color wall, Color lit, Color dark, float cell_w, float cell_h, uint32_t seed) {
  return [=](const Surf& s) {
    float fu = Frac(s.u / cell_w), fv = Frac(s.v / cell_h);
    int cu = int(std::floor(s.u / cell_w)), cv = int(std::floor(s.v / cell_h));
    // The pane is the middle of each cell (0.2..0.8 across, 0.25..0.8 up); cells whose hash is
    // under 0.3 are lit, and the rest of the cell is the wall, with a per-cell shade.
    if (fu > 0.2f && fu < 0.8f && fv > 0.25f && fv < 0.8f) {
      float h = Hash(cu, cv, seed);
      return h < 0.3f ? lit * (0.6f + h) : dark * (0.8f + 0.4f * h);
    }
    return wall * (0.85f + 0.3f * Hash(cu, cv, seed + 1));
  };
}

Texture Crate(Color wood, uint32_t seed, float frame, float plank, bool brace_down) {
  Texture planks = Planks(wood, plank, seed);
  return [=](const Surf& s) {
    Color c = planks(s);
    // Frame boards around each face and one diagonal brace.
    float fu = Frac(s.u / frame), fv = Frac(s.v / frame);
    const float brace = brace_down ? 1 - fv : fv;
    // Frame boards run within 0.07 of each cell edge; the brace is where fu is within 0.05 of fv,
    // or of 1 - fv when brace_down is set.
    bool edge = fu < 0.07f || fu > 0.93f || fv < 0.07f || fv > 0.93f || std::fabs(fu - brace) < 0.05f;
    if (edge) c = wood * 0.95f * (0.85f + 0.3f * Noise(s.u * 20, s.v * 20, seed + 8));
    return c;
  };
}

Texture Lines(const Texture& inner, Color paint, float period, float width, bool along_u) {
  return [=](const Surf& s) {
    // along_u makes stripes that run along u and repeat across v. The wear noise has the fixed
    // seed 99, so every Lines texture shares one wear pattern.
    float w = along_u ? s.v : s.u;
    float f = Frac(w / period) * period;
    Color c = inner(s);
    if (f < width) {
      float wear = Fbm(s.u * 3, s.v * 3, 99, 3);
      return Mix(c, paint, wear > 0.35f ? 0.85f : 0.3f);
    }
    return c;
  };
}

}  // namespace plink::art::tex

namespace plink::art::tex {
Texture ByFace(const Texture& floor, const Texture& ceiling, const Texture& back, const Texture& sides) {
  return [=](const Surf& s) {
    // Tested in this order, so a normal that is both fairly up and fairly along z counts as floor.
    if (s.n.y > 0.5f) return floor(s);
    if (s.n.y < -0.5f) return ceiling(s);
    if (std::fabs(s.n.z) > 0.5f) return back(s);
    return sides(s);
  };
}
}  // namespace plink::art::tex

namespace plink::art::tex {
Texture GlassSheen(Color sky, uint32_t seed) {
  return [=](const Surf& s) {
    float streak = Fbm((s.u + s.v * 0.6f) * 0.8f, s.v * 0.3f, seed, 3);
    float band = 0.5f + 0.5f * std::sin((s.u + s.v) * 1.7f + streak * 4);
    // Only 8% to 43% of the sky colour, so the panes stay dark.
    return sky * (0.08f + 0.35f * band * streak);
  };
}
}  // namespace plink::art::tex

namespace plink::art::tex {
std::function<Color(Vec3)> NightSky(Color zenith, Color horizon, Color cloud, uint32_t seed, float cover) {
  return [=](Vec3 d) {
    const float up = Clamp01(d.y * 2.2f);
    Color c = Mix(horizon, zenith, std::sqrt(up));
    // Clouds drift on a layer overhead; further away they crowd towards the horizon.
    const float h = std::max(0.035f, d.y);
    const float u = d.x / h * 0.45f, v = d.z / h * 0.45f;
    const float dense = Smooth(cover - 0.12f, cover + 0.22f, Fbm(u, v * 1.6f, seed, 5));
    const float edge = Fbm(u * 3.1f, v * 3.1f, seed + 40, 3);
    const Color lit = cloud * (0.55f + 0.9f * (1 - up)) * (0.8f + 0.4f * edge);
    c = Mix(c, lit, dense * 0.9f);
    // Stars only show in thin cloud and in hash cells above 0.9965; they fade as dense nears 0.2
    // and are scaled by up, so there are none at the horizon.
    if (dense < 0.2f && Hash(int(std::floor(u * 90)), int(std::floor(v * 90)), seed + 7) > 0.9965f)
      c += Color{0.5f, 0.5f, 0.55f} * (1 - dense * 5) * up;
    return c;
  };
}
}  // namespace plink::art::tex

namespace plink::art::tex {
Texture Gravel(Color base, uint32_t seed, float stone) {
  return [=](const Surf& s) {
    const float u = s.u / stone, v = s.v / stone;
    const int cu = int(std::floor(u)), cv = int(std::floor(v));
    // Each cell holds one stone, off centre, so that the gaps between them vary.
    const float ox = Hash(cu, cv, seed) * 0.4f + 0.3f, oy = Hash(cu, cv, seed + 1) * 0.4f + 0.3f;
    const float dx = Frac(u) - ox, dy = Frac(v) - oy;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float shade = 0.7f + 0.6f * Hash(cu, cv, seed + 2);
    const float gap = Smooth(0.32f, 0.48f, r);
    const float patch = Fbm(s.u * 0.3f, s.v * 0.3f, seed + 3, 3);
    return base * (shade * (1 - 0.65f * gap)) * (0.75f + 0.5f * patch);
  };
}
}  // namespace plink::art::tex

namespace plink::art::tex {
Texture WindowLights(float cell_w, float cell_h, uint32_t seed, float share, Color lit) {
  return [=](const Surf& sf) {
    const float fu = Frac(sf.u / cell_w), fv = Frac(sf.v / cell_h);
    // The same pane rectangle as Windows, with black everywhere else; a pane is lit when its cell
    // hash is below share, at 0.3 + h brightness.
    if (fu < 0.2f || fu > 0.8f || fv < 0.25f || fv > 0.8f) return Color{};
    const float h = Hash(int(std::floor(sf.u / cell_w)), int(std::floor(sf.v / cell_h)), seed);
    return h < share ? lit * (0.3f + h) : Color{};
  };
}
}  // namespace plink::art::tex
