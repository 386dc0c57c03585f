#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tools/datagen/light_cast.h"
#include "tools/datagen/model.h"

namespace plink::art {
namespace {

// A post standing for a person, 5 m in front of the camera on a grey floor, lit by one
// lamp of the given colour in front of him and above (his upper half nearer to it than his
// legs), seen through a bluish haze. His upper half wears `upper`, his legs `clothes`.
struct Stage {
  Scene scene;
  PlacedPerson person;
  FrameBox box{300, 205, 80, 205};
  Vec3 chest{0, 1.3f, 5};
};

Stage MakeStage(Color lamp, Color clothes, Color upper, float haze) {
  Stage st;
  Scene& s = st.scene;
  s.fog = {0.02f, 0.03f, 0.06f};
  s.fog_density = haze;
  s.camera = Camera{{0, 1.6f, 0}, 0.0f, 520, 240, 340};
  s.samples = 6;
  Material floor;
  floor.albedo = [](const Surf&) { return Color{0.4f, 0.4f, 0.4f}; };
  s.AddBox({-6, -0.1f, -1}, {6, 0, 20}, s.AddMaterial(floor));
  Light light;
  light.pos = {0.5f, 2.6f, 3.2f};
  light.color = lamp * 3.0f;
  s.lights.push_back(light);
  const int sides = 16;
  auto body = std::make_shared<Mesh>(Tube({{0, 0, 5}, {0, 0.9f, 5}, {0, 1.8f, 5}}, 0.25f, sides, clothes, 0));
  // The tube's triangles go from the feet up: the second half are his upper half's.
  body->materials.push_back(MeshMaterial{upper, -1, 0, "upper"});
  std::fill(body->material.begin() + 2 * sides, body->material.end(), 1);
  st.person.part.assign(body->Triangles(), BodyPart::Torso);
  MeshBounds(*body, st.person.lo, st.person.hi);
  st.person.body = body;
  return st;
}

TEST(LightCast, ThePersonTakesTheLampsColourWhateverHeWears) {
  struct Case {
    Color lamp, clothes, upper;
    float haze;
  };
  const Color blue{0.15f, 0.2f, 0.6f}, brown{0.6f, 0.35f, 0.2f}, grey{0.3f, 0.3f, 0.3f};
  const Case cases[] = {
      {{1, 1, 1}, blue, blue, 0},            // white light on blue clothes
      {{1, 0.3f, 0.2f}, blue, blue, 0},      // a red lamp on blue clothes
      {{0.4f, 0.6f, 1}, brown, brown, 0},    // a blue lamp on brown clothes
      {{1, 0.3f, 0.2f}, grey, grey, 0.08f},  // the haze before him is no light on him
      {{1, 1, 1}, grey, blue, 0},            // a blue jacket in more of the light than his legs
      {{0.4f, 0.6f, 1}, blue, brown, 0},     // and a brown one under a blue lamp
  };
  for (const Case& c : cases) {
    const Stage st = MakeStage(c.lamp, c.clothes, c.upper, c.haze);
    const LightCast cast = LightCastOn(st.scene, st.person, st.box, st.chest);
    ASSERT_GT(cast.pixels, 500);
    // The card and the ball take the lamp's colour (the bounce off the grey floor does
    // not change it).
    for (const Cast& reference : {cast.card, cast.ball}) {
      EXPECT_NEAR(reference.red, c.lamp.r / c.lamp.g, 0.15 * c.lamp.r / c.lamp.g);
      EXPECT_NEAR(reference.blue, c.lamp.b / c.lamp.g, 0.15 * c.lamp.b / c.lamp.g);
    }
    // His clothes' own colour is divided out: the light on him is the card's.
    EXPECT_LT(LightCast::Off(cast.person, cast.card), 0.1) << "lamp " << c.lamp.r << " " << c.lamp.g << " " << c.lamp.b;
    EXPECT_LT(LightCast::Off(cast.person, cast.ball), 0.1);
  }
}

}  // namespace
}  // namespace plink::art
