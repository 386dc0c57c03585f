/*
 * Turns an outfit, a pose and a spot into a posed, dressed and armed figure in world space.
 * RandomOutfit draws the figure's character, size, colours and weapon. PlacePerson then builds a
 * Frame that turns the model toward the camera, and Goal converts the stance into joint targets
 * with Feet, HandsUp, OnTheGround and Aim. SolvePose and PoseMesh bend the rig's mesh to those
 * targets, and Dress and Parts tag its triangles for colour and hit areas. Last, the gun is fitted
 * to the palm along the aim, and both meshes are moved into the world and bounded together.
 */
#include "tools/datagen/person.h"

#include <algorithm>
#include <cmath>

#include "tools/datagen/gun_mesh.h"

namespace plink::art {

// Browns and blacks: grey hair under a cold lamp looks like the gun's metal.
const std::array<uint32_t, 7>& HairColours() {
  static const std::array<uint32_t, 7> kHair = {0x1E1A18, 0x3B2A1E, 0x5A3E28, 0x8A6A45, 0x2E2118, 0x6E5138, 0xA0522D};
  return kHair;
}

// Each rng.Int draw's upper bound is the last index of its table, so changing a table's length
// means changing its bound as well.
Outfit RandomOutfit(Rng& rng, bool hostage, const People& people, std::optional<size_t> avoid) {
  static const uint32_t kThugTops[] = {0x1F1F24, 0x3A3A40, 0x4B3526, 0x2E3B2A, 0x5A1E1E,
                                       0x23304A, 0x6B5B45, 0x3F2F4F, 0x2B2B2B, 0x585E62};
  static const uint32_t kCivilTops[] = {0xC9C3B5, 0x7FA0C8, 0xE8E2D0, 0xB0504A, 0x9AB27A, 0xD8B27A, 0xB8B8B4, 0x8C7BB0};
  static const uint32_t kTrousers[] = {0x22252E, 0x2D3A55, 0x3C3A36, 0x4A4238, 0x1A1A1C, 0x56585C};
  static const uint32_t kHats[] = {0x1C1C1C, 0x2F4A2F, 0x5A1A1A, 0x2A3550, 0x555555};
  static const float kSkins[] = {0.55f, 0.72f, 0.88f, 1.0f, 1.0f, 1.08f};
  Outfit o;
  // Only hostages can be women, and they are 60% of the time; gunmen always come from the men.
  const bool woman = hostage && rng.Uniform() < 0.6f;
  std::vector<size_t> pool = woman ? people.Women() : people.Men();
  // The avoided character is dropped only when another one remains, so a pool of one still returns
  // it.
  if (avoid && pool.size() > 1) std::erase(pool, *avoid);
  o.rig = pool[size_t(rng.Int(0, int(pool.size()) - 1))];
  o.height = woman ? rng.Range(1.6f, 1.74f) : rng.Range(1.72f, 1.92f);
  o.top = Hex(hostage ? kCivilTops[rng.Int(0, 7)] : kThugTops[rng.Int(0, 9)]);
  o.bottom = Hex(kTrousers[rng.Int(0, 5)]);
  o.hair = Hex(HairColours()[size_t(rng.Int(0, 6))]);
  // The hat has a colour of its own: the hair under it keeps the hair's.
  o.hat = Hex(kHats[rng.Int(0, 4)]);
  // Two of the six factors are 1, so about a third of outfits keep the model's own skin colour,
  // because Dress recolours skin only when the factor differs from 1.
  o.skin = kSkins[rng.Int(0, 5)];
  if (hostage) {
    o.weapon = Weapon::None;
  } else {
    const float w = rng.Uniform();
    // The cumulative thresholds give pistol 45%, revolver 20%, SMG 17% and shotgun 18%; a chainsaw
    // is never drawn here.
    o.weapon = w < 0.45f ? Weapon::Pistol : w < 0.65f ? Weapon::Revolver : w < 0.82f ? Weapon::Smg : Weapon::Shotgun;
  }
  return o;
}

namespace {

// These weapons are held with both hands, which changes the arm goals in Goal and Aim.
bool LongGun(Weapon w) { return w == Weapon::Shotgun || w == Weapon::Smg || w == Weapon::Chainsaw; }

// The model's own space: metres, feet at the origin, facing +z, his right to -x.
struct Frame {
  Vec3 feet;
  float yaw = 0, scale = 1;
  // Rotates about the vertical axis by yaw, scales, then adds the feet. With yaw = π/2, model +z
  // (0,0,1) becomes (1,0,0), so the figure faces +x.
  Vec3 ToWorld(Vec3 p) const {
    const float c = std::cos(yaw), s = std::sin(yaw);
    return feet + Vec3{c * p.x + s * p.z, p.y, -s * p.x + c * p.z} * scale;
  }
  Vec3 TurnToWorld(Vec3 d) const {
    const float c = std::cos(yaw), s = std::sin(yaw);
    // Directions such as normals only rotate: no scale and no offset, so unit lengths stay unit.
    return {c * d.x + s * d.z, d.y, -s * d.x + c * d.z};
  }
  Vec3 ToModel(Vec3 p) const {
    // The exact inverse of ToWorld: remove the feet, undo the scale, then rotate by −yaw.
    const Vec3 d = (p - feet) * (1 / scale);
    const float c = std::cos(yaw), s = std::sin(yaw);
    return {c * d.x - s * d.z, d.y, s * d.x + c * d.z};
  }
};

// What the hands hold and which way it points, decided with the pose.
struct Hold {
  // Matches the order of the goal's wrist arrays, where index 0 is his right.
  int hand = 1;  // 0 his right, 1 his left
  Vec3 aim{0, -1, 0.3f};
  bool flash = false;
};

Vec3 Unit(Vec3 v) { return Normalize(v); }

// The feet a little apart under the hips, toes out, whatever stance the model was made in;
// a stride puts one foot ahead along `travel` and lifts the other.
void Feet(const Joints& j, PoseGoal& g, float walk, Vec3 travel, float lift_scale = 1) {
  for (int side = 0; side < 2; ++side) {
    const float sx = side == 0 ? -1.0f : 1.0f;
    const Vec3 hip = j[side == 0 ? HipR : HipL];
    const float ankle_y = j[side == 0 ? AnkleR : AnkleL].y;
    // Only the model's ankle heights are kept: x comes from the hip widened by 10% and z is fixed,
    // so a crossed or stepped stance is undone.
    Vec3 ankle{hip.x * 1.1f, ankle_y, -0.03f};
    const float ahead = (side == 0 ? 1.0f : -1.0f) * walk;
    ankle = ankle + travel * (0.17f * ahead);
    if (ahead < 0) ankle.y += 0.05f * std::fabs(walk) * lift_scale;
    g.ankle[size_t(side)] = ankle;
    g.toes[size_t(side)] = Vec3{sx * 0.18f, -0.3f, 1};
    g.knee_pole[size_t(side)] = Vec3{sx * 0.1f, 0, 1};
  }
}

// Raised hands: each wrist `up` above its shoulder, `out` to the side and `ahead` in front.
void HandsUp(const Joints& j, float k, float up, float out, float ahead, PoseGoal& g) {
  const Vec3 sh[2] = {j[ShoulderR], j[ShoulderL]};
  for (int s = 0; s < 2; ++s) {
    const float sx = s == 0 ? -1.0f : 1.0f;
    // The offsets are scaled by k so that a taller model raises its hands proportionally higher.
    g.wrist[size_t(s)] = sh[s] + Vec3{sx * out * k, up * k, ahead * k};
    g.elbow_pole[size_t(s)] = {sx, -0.4f, -0.3f};
  }
}

// Kneeling with raised hands, or sitting on the ground.
void OnTheGround(const Joints& j, float k, Stance stance, PoseGoal& g) {
  if (stance == Stance::Kneel) {
    // On both knees, sitting up, hands raised.
    const float thigh = Length(j[KneeR] - j[HipR]), shin = Length(j[AnkleR] - j[KneeR]);
    // The hips come to rest 0.07 m plus 97% of a thigh above the floor, leaving the thighs almost
    // upright over knees on the ground.
    g.drop = j[HipR].y - (0.07f + thigh * 0.97f);
    for (int s = 0; s < 2; ++s) {
      const Vec3 hip = j[s == 0 ? HipR : HipL];
      // Each ankle sits a full shin length behind the knee, so the shins lie flat along the floor
      // behind him.
      g.ankle[size_t(s)] = Vec3{hip.x * 1.2f, 0.09f, 0.06f - shin};
      g.knee_pole[size_t(s)] = {0, -0.2f, 1};
      g.toes[size_t(s)] = Vec3{0, -0.5f, -1};
    }
    HandsUp(j, k, 0.4f, 0.18f, 0.04f, g);
    return;
  }
  // On the ground, knees drawn up, slumped forward, arms round his knees.
  g.drop = j[HipR].y - 0.13f * k;
  g.lean = 0.3f;
  for (int s = 0; s < 2; ++s) {
    const Vec3 hip = j[s == 0 ? HipR : HipL];
    g.ankle[size_t(s)] = Vec3{hip.x * 1.5f, 0.09f * k, 0.38f * k};
    g.knee_pole[size_t(s)] = {0, 1, 0.5f};
    g.toes[size_t(s)] = Vec3{s == 0 ? -0.2f : 0.2f, 0.3f, 1};
  }
  for (int s = 0; s < 2; ++s) {
    const float sx = s == 0 ? -1.0f : 1.0f;
    g.wrist[size_t(s)] = Vec3{sx * 0.1f * k, 0.42f * k, 0.34f * k};
    g.elbow_pole[size_t(s)] = {sx, 0, 0.3f};
  }
}

// Where the shoulders and chest are and which hand holds the gun, for aiming.
struct Arms {
  Vec3 shoulder_r, shoulder_l, chest, to_cam;
  // The offsets in Aim are metres for a 1.8 m model, multiplied by k.
  float k;  // his height against the model's
  int gun_hand;
};

// Aimed at the camera (lower while raising): a pistol in both hands at arm's length in
// front of the chest, a long gun shouldered.
void Aim(const FigurePose& pose, Weapon weapon, const Arms& a, PoseGoal& g, Hold& hold) {
  const float k = a.k;
  const int gh = a.gun_hand, oh = 1 - gh;
  const float sg = gh == 1 ? 1.0f : -1.0f;
  const Vec3 sh[2] = {a.shoulder_r, a.shoulder_l};
  const Vec3 chest = a.chest;
  // While raising, the aim tilts 0.65 rad (about 37°) below the line to the camera; firing aims
  // along that line.
  const float down = pose.stance == Stance::Raise ? 0.65f : 0.0f;
  const Vec3 aim = Unit(a.to_cam * std::cos(down) - Vec3{0, 1, 0} * std::sin(down));
  hold.aim = aim;
  // A chainsaw never gets a muzzle flash, even when firing.
  hold.flash = pose.stance == Stance::Fire && weapon != Weapon::Chainsaw;
  if (weapon == Weapon::Chainsaw) {
    g.wrist[size_t(gh)] = chest + Vec3{sg * 0.1f * k, -0.3f * k, 0.28f * k};
    g.wrist[size_t(oh)] = chest + Vec3{-sg * 0.05f * k, -0.1f * k, 0.3f * k};
    hold.aim = Unit(Vec3{0, 0.15f, 1});
  } else if (LongGun(weapon)) {
    // The butt sits just inside and below the gun-side shoulder, and the two hands hold the gun
    // 0.1 and 0.38 of k along the aim from it.
    const Vec3 butt = sh[gh] + Vec3{-sg * 0.07f * k, -0.05f * k, 0.06f * k};
    g.wrist[size_t(gh)] = butt + aim * (0.1f * k) + Vec3{0, -0.05f * k, 0};
    g.wrist[size_t(oh)] = butt + aim * (0.38f * k) + Vec3{-sg * 0.02f * k, -0.06f * k, 0};
    g.elbow_pole[size_t(gh)] = {sg, -0.6f, 0};
    g.lean = 0.06f;
  } else {
    // A pistol is held closer while being raised (0.34) than when fired (0.44), and both wrists
    // stay a little behind the grip.
    const float reach = pose.stance == Stance::Raise ? 0.34f : 0.44f;
    const Vec3 grip = chest + Vec3{sg * 0.02f * k, 0.02f * k, 0} + aim * (reach * k);
    g.wrist[size_t(gh)] = grip - aim * (0.07f * k) + Vec3{0, -0.02f * k, 0};
    g.wrist[size_t(oh)] = grip - aim * (0.08f * k) + Vec3{-sg * 0.035f * k, -0.04f * k, 0};
    g.lean = 0.05f;
  }
}

// The camera arrives in model space, so every target built here is in the rig's own metres, before
// the Frame turns and scales it.
PoseGoal Goal(const Rig& rig, const Outfit& o, const FigurePose& pose, Vec3 cam, Hold& hold) {
  const Joints& j = rig.joints;
  // k is measured from the rig's own height, not the outfit's, because the Frame applies the
  // outfit's scale later.
  const float k = rig.height / 1.8f;
  PoseGoal g;
  g.look = cam;
  g.head_turn = rig.head_turn;
  // A positive facing puts the gun in his left hand, and any other value in his right.
  hold.hand = pose.facing > 0 ? 1 : 0;
  const int gh = hold.hand, oh = 1 - gh;
  const float sg = gh == 1 ? 1.0f : -1.0f;  // the gun side along x
  const Vec3 sh[2] = {j[ShoulderR], j[ShoulderL]};
  const Vec3 chest = (sh[0] + sh[1]) * 0.5f + Vec3{0, -0.06f * k, 0};
  const bool two = LongGun(o.weapon);
  const Vec3 eye = chest + Vec3{0, 0.2f * k, 0.05f};
  const Vec3 to_cam = Unit(cam - eye);
  g.elbow_pole = {Vec3{-0.7f, -1, -0.3f}, Vec3{0.7f, -1, -0.3f}};
  // The default stride steps sideways along x. Walking stances call Feet again with +z, which
  // overwrites these ankles.
  Feet(j, g, pose.walk, {1, 0, 0});
  // A full crouch lowers the hips by 36% of the model's height, so crouch 0.5 on a 1.8 m rig gives
  // 0.324 m.
  g.drop = pose.crouch * 0.36f * rig.height;
  g.lean = pose.crouch * 0.35f;
  auto hands_up = [&](float up, float out, float ahead) { HandsUp(j, k, up, out, ahead, g); };
  switch (pose.stance) {
    case Stance::Standing:
      hold.aim = {sg * 0.1f, -1, 0.35f};
      if (two) {
        g.wrist[size_t(gh)] = sh[gh] + Vec3{sg * 0.02f, -0.45f * k, 0.14f};
        g.wrist[size_t(oh)] = sh[oh] + Vec3{sg * 0.12f, -0.3f * k, 0.25f};
        hold.aim = Unit(Vec3{-sg * 0.8f, 0.55f, 0.3f});
      }
      break;
    case Stance::Peek:
      // Gun up by the shoulder, muzzle up, leaning out past the cover.
      g.side_lean = -sg * 0.12f;
      g.wrist[size_t(gh)] = sh[gh] + Vec3{-sg * 0.05f * k, -0.2f * k, 0.2f * k};
      g.elbow_pole[size_t(gh)] = {sg * 0.3f, -1, 0.1f};
      g.wrist[size_t(oh)] = sh[oh] + Vec3{sg * 0.18f * k, -0.3f * k, 0.22f * k};
      hold.aim = Unit(Vec3{0, 1, 0.25f});
      break;
    case Stance::StepOut:
      if (two) {
        g.wrist[size_t(gh)] = sh[gh] + Vec3{-sg * 0.02f * k, -0.42f * k, 0.16f * k};
        g.wrist[size_t(oh)] = sh[oh] + Vec3{sg * 0.06f * k, -0.22f * k, 0.3f * k};
        hold.aim = Unit(Vec3{-sg * 0.55f, 0.45f, 0.7f});
      } else {
        g.wrist[size_t(gh)] = sh[gh] + Vec3{sg * 0.06f * k, -0.48f * k, 0.14f * k};
        hold.aim = Unit(Vec3{0, -0.75f, 0.65f});
      }
      break;
    case Stance::Raise:
    case Stance::Fire: Aim(pose, o.weapon, Arms{sh[0], sh[1], chest, to_cam, k, gh}, g, hold); break;
    case Stance::HandsUp: hands_up(0.42f, 0.16f, 0.06f); break;
    case Stance::HandsUpWalk:
      hands_up(0.42f, 0.16f, 0.06f);
      Feet(j, g, pose.walk, {0, 0, 1});
      break;
    case Stance::WalkOff:
      hands_up(0.12f, 0.22f, 0.12f);
      Feet(j, g, pose.walk, {0, 0, 1});
      break;
    case Stance::Run: {
      // Running from the camera: the arms pump against the legs.
      g.lean = 0.25f;
      // Running away from the camera, the head no longer turns toward it.
      g.look.reset();
      const float w = pose.walk;
      g.wrist[0] = sh[0] + Vec3{0.06f * k, -0.3f * k, 0.28f * w * k};
      g.wrist[1] = sh[1] + Vec3{-0.06f * k, -0.3f * k, -0.28f * w * k};
      g.elbow_pole = {Vec3{-0.3f, -0.6f, -1}, Vec3{0.3f, -0.6f, -1}};
      // The stride is 1.9 times walk and the trailing foot lifts three times as high, giving a
      // running gait.
      Feet(j, g, 1.9f * w, {0, 0, 1}, 3);
      break;
    }
    case Stance::Kneel:
    case Stance::SitDown: OnTheGround(j, k, pose.stance, g); break;
  }
  return g;
}

// Each triangle's part for the hit areas, from the bone that carries it.
std::vector<BodyPart> Parts(const Rig& rig, bool armed, int gun_hand, bool two_hands) {
  // Bones not listed, such as the thighs, shins and feet, stay None and give no hit area.
  std::vector<BodyPart> part(rig.mesh.Triangles(), BodyPart::None);
  for (size_t t = 0; t < part.size(); ++t) {
    switch (rig.skin.triangle_bone[t]) {
      case Head:
      case NeckBone: part[t] = BodyPart::Head; break;
      case Spine:
      case Ribs: part[t] = BodyPart::Torso; break;
      case Hips: part[t] = BodyPart::Groin; break;
      case UpperArmR:
      case ForearmR:
      case UpperArmL:
      case ForearmL: part[t] = BodyPart::Arm; break;
      case HandBoneR:
        // The hand on the grip counts as the gun: a shot there hits the gun.
        if (armed && (gun_hand == 0 || two_hands)) part[t] = BodyPart::Gun;
        break;
      case HandBoneL:
        if (armed && (gun_hand == 1 || two_hands)) part[t] = BodyPart::Gun;
        break;
      default: break;
    }
  }
  return part;
}

// The outfit's colours laid over the model's own.
void Dress(const Rig& rig, const Outfit& o, Mesh& m) {
  // Regions left empty keep the model's own colours.
  std::array<std::optional<Color>, kRegionCount> to{};
  to[size_t(Region::Top)] = o.top;
  to[size_t(Region::Bottom)] = o.bottom;
  to[size_t(Region::Shoes)] = o.shoes;
  to[size_t(Region::Hair)] = o.hair;
  to[size_t(Region::Hat)] = o.hat;
  if (o.skin != 1) {
    to[size_t(Region::Skin)] = rig.usual[size_t(Region::Skin)] * o.skin;
    to[size_t(Region::Face)] = rig.usual[size_t(Region::Face)] * o.skin;
  }
  std::array<uint8_t, kRegionCount> index{};
  for (int r = 0; r < kRegionCount; ++r) {
    const Color from = rig.usual[size_t(r)];
    // A region the model lacks has a black usual colour, so there is nothing to match and it is
    // skipped.
    if (!to[size_t(r)] || from.r + from.g + from.b <= 0) continue;
    m.recolours.push_back(Recolour{from, *to[size_t(r)]});
    // The index is 1-based into recolours, so 0 leaves a triangle as it is, including every Other
    // triangle.
    index[size_t(r)] = uint8_t(m.recolours.size());
  }
  m.recolour.resize(m.Triangles());
  for (size_t t = 0; t < m.Triangles(); ++t) m.recolour[t] = index[size_t(rig.region[t])];
}

void Grow(Vec3& lo, Vec3& hi, const Mesh& m) {
  Vec3 a, b;
  MeshBounds(m, a, b);
  lo = {std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)};
  hi = {std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)};
}

}  // namespace

PlacedPerson PlacePerson(const People& people, const Outfit& outfit, const FigurePose& pose, Vec3 feet, Vec3 camera) {
  const Rig& rig = people.Get(outfit.rig);
  Frame f;
  f.feet = feet;
  // With an outfit of 1.98 m on a 1.8 m rig, the scale is 1.1.
  f.scale = outfit.height / rig.height;
  // atan2(dx, dz) is the yaw at which ToWorld sends model +z toward the camera; pose.turn then
  // turns him away from it.
  f.yaw = std::atan2(camera.x - feet.x, camera.z - feet.z) + pose.turn;
  Hold hold;
  const PoseGoal goal = Goal(rig, outfit, pose, f.ToModel(camera), hold);
  const Pose posed = SolvePose(rig.joints, goal);
  Mesh body = PoseMesh(rig.mesh, rig.skin, rig.joints, posed);
  Dress(rig, outfit, body);

  PlacedPerson out;
  const bool armed = outfit.weapon != Weapon::None;
  out.part = Parts(rig, armed, hold.hand, armed && (pose.stance == Stance::Fire || pose.stance == Stance::Raise));
  out.lo = {1e30f, 1e30f, 1e30f};
  out.hi = {-1e30f, -1e30f, -1e30f};
  if (armed) {
    float muzzle = 0;
    Mesh gun = WeaponMesh(outfit.weapon, muzzle);
    // The grip sits in the palm of the gun hand, the barrel along the aim.
    const Vec3 wrist = posed.joints[hold.hand == 0 ? WristR : WristL];
    const Vec3 tip = posed.joints[hold.hand == 0 ? HandR : HandL];
    // The grip sits 55% of the way from the wrist to the hand tip.
    const Vec3 palm = wrist + (tip - wrist) * 0.55f;
    const Vec3 x = Unit(hold.aim);
    // Removes the aim's share of world up; when the aim is almost vertical, +z is used instead so
    // the result cannot vanish.
    Vec3 up = Vec3{0, 1, 0} - x * x.y;
    if (Length(up) < 1e-3f) up = Vec3{0, 0, 1} - x * x.z;
    up = Unit(up);
    // The gun's own x runs along the aim and its y runs as near up as the aim allows.
    const Mat3 axes{x, up, Cross(x, up)};
    for (size_t i = 0; i + 2 < gun.positions.size(); i += 3) {
      const Vec3 p =
          f.ToWorld(palm + axes * Vec3{gun.positions[i], gun.positions[i + 1], gun.positions[i + 2]} * (1 / f.scale));
      gun.positions[i] = p.x, gun.positions[i + 1] = p.y, gun.positions[i + 2] = p.z;
    }
    if (hold.flash) {
      // The flash sits 4 cm past the muzzle distance that WeaponMesh reports, along the aim.
      out.flash = f.ToWorld(palm + x * ((muzzle + 0.04f) / f.scale));
      out.flash_colour = Srgb(255, 214, 150) * 6.0f;
    }
    // The bounds are started at ±1e30 so the first Grow takes the gun's box; the body's box is
    // merged into the same bounds later.
    Grow(out.lo, out.hi, gun);
    out.gun = std::make_shared<const Mesh>(std::move(gun));
  }
  // The body is moved into the world only after the gun is placed, because the gun uses the posed
  // joints, which are in model space.
  for (size_t i = 0; i + 2 < body.positions.size(); i += 3) {
    const Vec3 p = f.ToWorld({body.positions[i], body.positions[i + 1], body.positions[i + 2]});
    body.positions[i] = p.x, body.positions[i + 1] = p.y, body.positions[i + 2] = p.z;
  }
  for (size_t i = 0; i + 2 < body.normals.size(); i += 3) {
    const Vec3 n = f.TurnToWorld({body.normals[i], body.normals[i + 1], body.normals[i + 2]});
    body.normals[i] = n.x, body.normals[i + 1] = n.y, body.normals[i + 2] = n.z;
  }
  Grow(out.lo, out.hi, body);
  out.body = std::make_shared<const Mesh>(std::move(body));
  return out;
}

}  // namespace plink::art
