// The content rules on small made-up parts: each rule catches a part built to break it
// and lets the same part through once it is fixed; and which parts share the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/datagen/content_rules.h"

namespace plink::art {
namespace {

constexpr uint32_t kFloor = 0xFF404040, kPerson = 0xFFC08060;

GifPicture Filled(int w, int h, uint32_t argb) { return GifPicture{w, h, std::vector<uint32_t>(size_t(w) * h, argb)}; }

// A part of `w` x `h` pixels at (x, y), the same picture in all four frames, a head and a
// body area on every frame.
PartContent Part(int number, int x, int y, int w = 30, int h = 100, int kind = 1) {
  PartContent p;
  p.number = number;
  p.file.data_name = "l1bg1pt" + std::to_string(number) + ".dat";
  p.file.kind = kind;
  p.file.x = x;
  p.file.y = y;
  for (size_t k = 0; k < 4; ++k) {
    p.frames[k] = Filled(w, h, kPerson);
    p.file.areas[k].head = Area{5, 2, 14, 14};
    p.file.areas[k].body = Area{3, 18, 20, 40};
  }
  return p;
}

bool Mentions(const std::vector<std::string>& findings, const std::string& what) {
  return std::any_of(findings.begin(), findings.end(),
                     [&](const std::string& f) { return f.find(what) != std::string::npos; });
}

TEST(ContentRules, NothingToShootHidesUnderAPictureInFront) {
  // Part 1 stands at x 100; part 2, drawn in front of him, has its picture at `front_x`.
  struct Case {
    const char* what;
    int front_x;
    SharedMoment moment;
    bool hidden;
  };
  const Case cases[] = {
      {"the front picture covers his head and body", 110, {1, 3, 2, 0}, true},
      {"it covers only the right edge of his head's shots", 118, {1, 3, 2, 0}, true},
      // Shots at his head reach x 100 + 5 + 14 - 1 = 118, at his body 122: a picture
      // from 123 on misses them all.
      {"it starts just past his head and body", 123, {1, 3, 2, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PartContent> parts = {Part(1, 100, 50), Part(2, c.front_x, 50)};
    const std::vector<std::string> found = HiddenAreas(parts, {c.moment});
    EXPECT_EQ(!found.empty(), c.hidden);
    if (c.hidden) {
      EXPECT_TRUE(Mentions(found, "l1bg1pt1 frame 4: head under the picture of l1bg1pt2 frame 1"));
    }
  }
  // Only the frames that show together count: his first frame never meets part 2.
  std::vector<PartContent> parts = {Part(1, 100, 50), Part(2, 110, 50)};
  for (size_t k = 1; k < 4; ++k) parts[0].file.areas[k] = FrameAreas{};
  EXPECT_TRUE(HiddenAreas(parts, {{1, 1, 2, 0}, {1, 3, 2, 2}}).empty());
  EXPECT_FALSE(HiddenAreas(parts, {{1, 0, 2, 0}}).empty());
}

TEST(ContentRules, TrainingPartsKeepClearOfTheInstructor) {
  const std::vector<PartContent> parts = {Part(1, 60, 40), Part(2, 60, 40)};
  const std::vector<std::string> found = UnderTheInstructor(parts, {2});
  EXPECT_TRUE(Mentions(found, "l1bg1pt2 frame 1: head under the instructor"));
  EXPECT_FALSE(Mentions(found, "l1bg1pt1"));
  EXPECT_TRUE(UnderTheInstructor({Part(2, 200, 40)}, {2}).empty());
}

TEST(ContentRules, APersonWhoCanBeSeenHasABodyArea) {
  const GifPicture background = Filled(200, 200, kFloor);
  struct Case {
    const char* what;
    int shown;      // pixels of him outside his cover on frame 2
    bool has_body;  // frame 2 keeps its body area
    bool faulty;
  };
  const Case cases[] = {
      {"seen, no body area", 120, false, true},
      {"seen, with a body area", 120, true, false},
      {"a few pixels of a hand", kSeenPixels - 1, false, false},
      {"nothing of him", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // His cover, copied from the background, fills the frame; its area leaves out the
    // top 31 rows, and he shows in the first of them.
    PartContent p = Part(1, 20, 20, 40, 100);
    p.file.cover = Area{-1, 30, 42, 71};
    GifPicture& pic = p.frames[1];
    std::fill(pic.argb.begin(), pic.argb.end(), kFloor);
    for (int i = 0; i < c.shown; ++i) pic.argb[size_t(i)] = kPerson;
    if (!c.has_body) p.file.areas[1] = FrameAreas{};
    const std::vector<std::string> found = UnseenBodies(p, background);
    EXPECT_EQ(!found.empty(), c.faulty);
    if (c.faulty) {
      EXPECT_TRUE(Mentions(found, "l1bg1pt1 frame 2: seen outside his cover"));
    }
  }
}

TEST(ContentRules, BadGuysAreBigEnoughToAimAt) {
  struct Guy {
    int head_w, head_h, tall, kind;
  };
  struct Case {
    const char* what;
    std::vector<Guy> guys;
    const char* finding;  // nullptr: the background is fine
  };
  const Case cases[] = {
      {"everybody near", {{12, 14, 120, 1}, {10, 10, 90, 1}}, nullptr},
      {"one far figure", {{12, 14, 120, 1}, {8, 9, 80, 1}}, nullptr},
      {"two far figures", {{9, 12, 120, 1}, {12, 14, 85, 1}}, "more than one far figure: l1bg1pt1, l1bg1pt2"},
      {"a head below 7 x 7", {{6, 9, 120, 1}}, "l1bg1pt1 frame 4: too small to aim at (head 6 x 9"},
      {"no head to aim at on his last frame", {{0, 0, 120, 1}}, "too small to aim at (head 0 x 0"},
      {"small hostages do not count", {{5, 5, 60, 2}, {6, 6, 60, 2}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<PartContent> parts;
    for (const Guy& g : c.guys) {
      PartContent p = Part(int(parts.size()) + 1, 10, 10, 40, g.tall, g.kind);
      p.file.areas[3].head = MakeArea(5, 2, g.head_w, g.head_h);
      parts.push_back(p);
    }
    const std::vector<std::string> found = SmallTargets(parts);
    if (c.finding) {
      EXPECT_TRUE(Mentions(found, c.finding)) << (found.empty() ? "" : found.front());
    } else {
      EXPECT_TRUE(found.empty()) << found.front();
    }
  }
}

bool Together(const std::set<SharedMoment>& moments, int a, int b) {
  return std::any_of(moments.begin(), moments.end(), [&](const SharedMoment& m) {
    return (m.back_part == a && m.front_part == b) || (m.back_part == b && m.front_part == a);
  });
}

TEST(ContentRules, PartsShareTheScreenAsTheOrdersAndPullInsSay) {
  // Background 5: part 1 pulls in 2, 3 and 4 together on its first tick.
  const std::set<SharedMoment> five = SharedMoments(5, std::vector<bool>(5, false));
  EXPECT_TRUE(five.count({1, 1, 2, 0}));
  EXPECT_TRUE(five.count({2, 0, 4, 0}));
  // Background 1: part 3 pulls in 4 (and 4 pulls in 5) on its second tick.
  const std::set<SharedMoment> one = SharedMoments(1, std::vector<bool>(12, false));
  EXPECT_TRUE(one.count({3, 2, 4, 0}));
  EXPECT_TRUE(one.count({3, 2, 5, 0}));
  EXPECT_FALSE(one.count({3, 1, 4, 0}));
  EXPECT_TRUE(Together(one, 9, 2)) << "the second Remix order plays parts 9, 2, 3 as a chain";
  EXPECT_FALSE(Together(one, 1, 2)) << "the lessons come one at a time";
  EXPECT_TRUE(SharedMoments(7, {false, false}).empty()) << "one part, however often it comes";
  // A hostage walks off after his last frame, unless Shoot Hostages Mode keeps him.
  std::vector<bool> hostage(12, false);
  hostage[6] = true;
  EXPECT_TRUE(SharedMoments(1, hostage).count({6, 3, 7, 3}));
}

}  // namespace
}  // namespace plink::art
