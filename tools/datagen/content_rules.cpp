/*
 * Checks the fairness rules on the parts of one background and returns each finding as a readable
 * line naming the part, the frame and the problem. CheckBackground is the entry point. It marks
 * which part numbers are hostages and asks SharedMoments which frames share the screen. It then
 * runs the hidden-area, instructor (background 1 only), unseen-body and small-target checks in
 * turn and appends their findings. Areas are tested with strict bounds, as the game tests them,
 * while a picture takes every pixel it covers.
 */
#include "tools/datagen/content_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace plink::art {
namespace {

std::string Name(const PartContent& p) {
  const std::string& n = p.file.data_name;
  // A trailing ".dat" is dropped so findings read as part names: "a3.dat" gives "a3". A name of
  // exactly four characters is kept whole.
  return n.size() > 4 && n.compare(n.size() - 4, 4, ".dat") == 0 ? n.substr(0, n.size() - 4) : n;
}

// Frames are stored from 0 but reported from 1: k = 3 reads " frame 4".
std::string Frame(int k) { return " frame " + std::to_string(k + 1); }

// True when a shot strictly inside `a` (placed at ax, ay) can land inside the rectangle:
// the game tests areas with strict bounds, while a picture takes clicks on every pixel.
bool UnderRect(const Area& a, int ax, int ay, const ScreenRect& r) {
  if (a.Empty()) return false;
  // The shootable columns are ax+Left+1 up to ax+Left+Width, exclusive. Example: Left 10, Width 20
  // at ax 0 gives columns 11..29. A rect at left 29 overlaps it in one column (x0 29 < x1 30), and
  // one at left 30 does not.
  const int x0 = std::max(ax + a.Left + 1, r.left), x1 = std::min(ax + a.Left + a.Width, r.left + r.width);
  const int y0 = std::max(ay + a.Top + 1, r.top), y1 = std::min(ay + a.Top + a.Height, r.top + r.height);
  return x0 < x1 && y0 < y1;
}

// Finds the areas of `part` on frame k that lie under `rect`, and names them.
void CheckUnder(const PartContent& part, int k, const ScreenRect& rect, const std::string& what,
                std::vector<std::string>& out) {
  // k picks one of the four frames, so it must be 0..3.
  const FrameAreas& a = part.file.areas[size_t(k)];
  const std::pair<const char*, const Area*> named[] = {{"head", &a.head}, {"gun", &a.gun}, {"body", &a.body}};
  for (const auto& [label, area] : named)
    if (UnderRect(*area, part.file.x, part.file.y, rect))
      out.push_back(Name(part) + Frame(k) + ": " + label + " under " + what);
}

const PartContent* Find(const std::vector<PartContent>& parts, int number) {
  for (const PartContent& p : parts)
    if (p.number == number) return &p;
  return nullptr;
}

bool Strictly(const Area& a, int x, int y) {
  return a.Left < x && x < a.Left + a.Width && a.Top < y && y < a.Top + a.Height;
}

}  // namespace

std::vector<std::string> HiddenAreas(const std::vector<PartContent>& parts, const std::set<SharedMoment>& moments) {
  std::vector<std::string> out;
  for (const SharedMoment& m : moments) {
    const PartContent* back = Find(parts, m.back_part);
    const PartContent* front = Find(parts, m.front_part);
    // A moment that names a part number missing from this list is skipped.
    if (!back || !front) continue;
    const GifPicture& pic = front->frames[size_t(m.front_frame)];
    // The front picture sits at its part's position, so this rectangle is in scene pixels, like
    // the back part's areas after UnderRect adds its x and y.
    const ScreenRect rect{front->file.x, front->file.y, pic.width, pic.height};
    CheckUnder(*back, m.back_frame, rect, "the picture of " + Name(*front) + Frame(m.front_frame), out);
  }
  // One finding per area is enough to read.
  std::sort(out.begin(), out.end());
  // The same area can lie under the same picture at several moments. Sorting first lets unique
  // drop every repeat, not just neighbours.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<std::string> UnderTheInstructor(const std::vector<PartContent>& parts, const std::vector<int>& lessons) {
  std::vector<std::string> out;
  for (int number : lessons)
    if (const PartContent* p = Find(parts, number))
      for (int k = 0; k < 4; ++k) CheckUnder(*p, k, kInstructor, "the instructor", out);
  return out;
}

std::vector<std::string> UnseenBodies(const PartContent& part, const GifPicture& background) {
  std::vector<std::string> out;
  const ScenePart& f = part.file;
  for (int k = 0; k < 4; ++k) {
    // A frame that already has a body area passes without counting pixels.
    if (!f.areas[size_t(k)].body.Empty()) continue;
    const GifPicture& pic = part.frames[size_t(k)];
    // The frames carry the cover in front of him, copied from the background: only what
    // differs from the background is the person.
    int seen = 0;
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x) {
        // A pixel counts only where the frame is opaque, lies outside the cover area (strict
        // bounds) and the background is opaque too. The background is read at the part's offset,
        // so the frame must fall inside the background picture.
        if (!pic.Opaque(x, y) || Strictly(f.cover, x, y) || !background.Opaque(f.x + x, f.y + y)) continue;
        const uint32_t p = pic.argb[size_t(y) * pic.width + x];
        const uint32_t b = background.argb[size_t(f.y + y) * background.width + f.x + x];
        int diff = 0;
        // Takes the largest difference over the low three bytes, with alpha ignored. Example:
        // 0x80A0B0 against 0x80A0E0 differs by 48 in the low byte, which is over 40, so it counts.
        for (int sh : {0, 8, 16}) diff = std::max(diff, std::abs(int((p >> sh) & 255) - int((b >> sh) & 255)));
        seen += diff > 40;
      }
    // It takes kSeenPixels (16) changed pixels before the frame is reported.
    if (seen >= kSeenPixels)
      out.push_back(Name(part) + Frame(k) + ": seen outside his cover (" + std::to_string(seen) +
                    " pixels) without a body area");
  }
  return out;
}

bool FarFigure(const PartContent& p) {
  const Area& head = p.file.areas[3].head;
  // Only parts of kind 1 count, measured on frame index 3. Either head side under 10, or a picture
  // under 90 tall, makes a far figure: a head of 12 x 9 does.
  return p.file.kind == 1 && (head.Width < kMinHead || head.Height < kMinHead || p.frames[3].height < kMinFiringHeight);
}

std::vector<std::string> SmallTargets(const std::vector<PartContent>& parts) {
  std::vector<std::string> out;
  std::vector<std::string> distant;
  for (const PartContent& p : parts) {
    if (!FarFigure(p)) continue;
    const Area& head = p.file.areas[3].head;
    const int tall = p.frames[3].height;
    const std::string size = "head " + std::to_string(head.Width) + " x " + std::to_string(head.Height) + ", picture " +
                             std::to_string(tall) + " tall";
    distant.push_back(Name(p));
    // A far figure is allowed, but a head side under 7 is reported even for it.
    if (head.Width < kMinDistantHead || head.Height < kMinDistantHead)
      out.push_back(Name(p) + Frame(3) + ": too small to aim at (" + size + ")");
  }
  // One far figure per background is allowed; with two or more, every one is listed by name.
  if (distant.size() > 1) {
    std::string names;
    for (const std::string& n : distant) names += (names.empty() ? "" : ", ") + n;
    out.push_back("more than one far figure: " + names);
  }
  return out;
}

std::vector<std::string> CheckBackground(int background, const std::vector<PartContent>& parts,
                                         const GifPicture& picture) {
  // The vector is indexed by part number, so it has count + 1 slots and slot 0 is never set.
  // Numbers outside 1..count stay false.
  std::vector<bool> hostage(parts.size() + 1, false);
  for (const PartContent& p : parts)
    if (p.number > 0 && p.number < int(hostage.size())) hostage[size_t(p.number)] = p.file.kind == 2;
  std::vector<std::string> out = HiddenAreas(parts, SharedMoments(background, hostage));
  // The instructor check applies only to background 1.
  if (background == 1) {
    for (std::string& s : UnderTheInstructor(parts, TrainingParts())) out.push_back(std::move(s));
  }
  for (const PartContent& p : parts)
    for (std::string& s : UnseenBodies(p, picture)) out.push_back(std::move(s));
  for (std::string& s : SmallTargets(parts)) out.push_back(std::move(s));
  return out;
}

}  // namespace plink::art
