/*
 * Develops background place n (the first argument, default 1) once. For each of four frames it
 * copies the place's pixels onto a 680x440 surface and makes one part per spot of the place. It
 * paints each part's picture for that frame at the part's file position and outlines its areas and
 * cover. Each frame is written as a PNG. Only the time DevelopPlace takes is printed.
 */
#include <chrono>
#include <cstdio>
#include <string>

#include "tools/datagen/part_maker.h"

using namespace plink::art;
int main(int argc, char** argv) {
  int n = argc > 1 ? std::stoi(argv[1]) : 1;
  auto t0 = std::chrono::steady_clock::now();
  DevelopedPlace dp = DevelopPlace(n);
  auto t1 = std::chrono::steady_clock::now();
  for (int frame = 0; frame < 4; ++frame) {
    Surface s = NewSurface(680, 440);
    // Flush before writing the image data directly, and mark it dirty afterwards so cairo knows
    // the pixels changed behind its back.
    cairo_surface_flush(s.get());
    auto* d = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s.get()));
    for (size_t i = 0; i < dp.pixels.size(); ++i) d[i] = dp.pixels[i];
    cairo_surface_mark_dirty(s.get());
    Context cr = NewContext(s);
    for (size_t sp = 0; sp < dp.place.spots.size(); ++sp) {
      PartPlan plan;
      plan.background = n;
      plan.part = int(sp) + 1;
      plan.spot = int(sp);
      // Each spot gets its own seed: spot 0 gets 1, spot 2 gets 7.
      plan.seed = sp * 3 + 1;
      plan.hostage = sp == 3;
      // The part is made again for every frame from the same plan, and only the picture of the
      // current frame is used.
      MadePart mp = MakePart(dp, plan);
      const FramePicture& f = mp.pictures[frame];
      Surface fs = NewSurface(f.width, f.height);
      cairo_surface_flush(fs.get());
      auto* fd = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(fs.get()));
      for (size_t i = 0; i < f.argb.size(); ++i) fd[i] = f.argb[i];
      cairo_surface_mark_dirty(fs.get());
      cairo_set_source_surface(cr.get(), fs.get(), mp.file.x, mp.file.y);
      cairo_paint(cr.get());
      auto rect = [&](plink::Area a, double r, double g, double b) {
        if (a.Empty()) return;
        cairo_set_source_rgb(cr.get(), r, g, b);
        cairo_set_line_width(cr.get(), 1);
        // The half-pixel offset puts the one-pixel line on pixel centres, and width - 1 keeps it
        // inside the area: left 10, width 20 strokes x 10.5 to 29.5, covering pixels 10 to 29.
        cairo_rectangle(cr.get(), mp.file.x + a.left + 0.5, mp.file.y + a.top + 0.5, a.width - 1, a.height - 1);
        cairo_stroke(cr.get());
      };
      const auto& ar = mp.file.areas[frame];
      rect(ar.body, 0, 1, 0); rect(ar.head, 1, 1, 0); rect(ar.gun, 1, 0, 0); rect(ar.groin, 1, 0.5, 1);
      rect(mp.file.cover, 0.3, 0.6, 1);
    }
    // For example, n = 2 and frame 3 give /tmp/place2_3.png.
    cairo_surface_write_to_png(s.get(), ("/tmp/place" + std::to_string(n) + "_" + std::to_string(frame) + ".png").c_str());
  }
  std::printf("%.2f s\n", std::chrono::duration<double>(t1 - t0).count());
}
