/*
 * Picks a spot for every scene part of one background, then renders the chosen parts. Placement
 * plans a part at a spot only when the search first asks for it, and caches both that plan and
 * each pairwise check for hidden areas. A depth-first search walks the parts in order and tries
 * each part's spots starting from its own. When a part finds no spot, the search backs up to
 * change an earlier part's spot. Only a complete assignment is rendered and checked against the
 * background's content rules, and any failure throws std::runtime_error with the collected
 * refusals.
 */
#include "tools/datagen/part_placement.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "tools/datagen/part_table.h"

namespace plink::art {

// Copies each rendered picture into the frame slot whose name in the part file matches it; a slot
// that no picture matches keeps its default.
PartContent ContentOf(const MadePart& made, int number) {
  PartContent c;
  c.number = number;
  c.file = made.file;
  for (const FramePicture& pic : made.pictures)
    for (size_t k = 0; k < 4; ++k)
      if (pic.name == made.file.frames[k]) c.frames[k] = GifPicture{pic.width, pic.height, pic.argb};
  return c;
}

// Fills all four frames with zeroed (transparent) pixels of the planned rectangle, so the content
// checks can run on a plan before anything is rendered.
PartContent ContentOf(const PlannedPart& planned, int number) {
  PartContent c;
  c.number = number;
  c.file = planned.file;
  for (auto& f : c.frames)
    f = GifPicture{planned.width, planned.height, std::vector<uint32_t>(size_t(planned.width) * planned.height, 0)};
  return c;
}

GifPicture PictureOf(const DevelopedPlace& dp) { return GifPicture{dp.render.width, dp.render.height, dp.pixels}; }

namespace {

// A part placed at one spot, or why it cannot stand there.
struct Candidate {
  std::optional<PlannedPart> made;
  PartContent content;
  std::string refusal;
  bool far = false;  // a bad guy too small to count as near: one per background at most
};

// Searches for a spot for every part such that no two parts that share the screen hide
// each other's areas: each part tries its own spot first, then the others in turn, and a
// part that finds no spot sends the search back to change an earlier choice.
class Placement {
 public:
  Placement(const DevelopedPlace& dp, int background)
      : dp_(dp),
        background_(background),
        spots_(dp.place.spots),
        plans_(BackgroundParts(background, int(spots_.size()))) {
    // Indexed by part number, so this relies on every part number being at most plans_.size().
    std::vector<bool> hostage(plans_.size() + 1, false);
    for (const PartPlan& p : plans_) hostage[size_t(p.part)] = p.hostage;
    moments_ = SharedMoments(background, hostage);
    for (const SharedMoment& m : moments_) {
      // Both orders are inserted, so a lookup finds the pair whichever part comes first.
      together_.insert({m.back_part, m.front_part});
      together_.insert({m.front_part, m.back_part});
    }
    if (background == 1) lessons_ = TrainingParts();
    chosen_.assign(plans_.size(), -1);
  }

  std::vector<MadePart> Run() {
    if (!Search(0, false))
      throw std::runtime_error("background " + std::to_string(background_) +
                               ": no choice of spots keeps every part clear of the parts it shares the screen with" +
                               refusals_);
    // Only the parts chosen are rendered.
    std::vector<MadePart> made;
    std::vector<PartContent> contents;
    for (size_t i = 0; i < plans_.size(); ++i) {
      Candidate& c = At(i, chosen_[i]);
      made.push_back(RenderPart(dp_, *c.made));
      contents.push_back(ContentOf(made.back(), plans_[i].part));
    }
    std::vector<std::string> findings = CheckBackground(background_, contents, PictureOf(dp_));
    if (!findings.empty()) {
      std::string all = "background " + std::to_string(background_) + " breaks the content rules:";
      for (const std::string& f : findings) all += "\n  " + f;
      throw std::runtime_error(all);
    }
    return made;
  }

 private:
  bool Search(size_t i, bool far_figure) {
    if (i == plans_.size()) return true;
    // The search counts steps across all branches, and past 200000 it gives up as if no assignment
    // existed.
    if (++steps_ > 200000) return false;
    const PartPlan& plan = plans_[i];
    const int n = int(spots_.size());
    // Spots are tried in rotation from the part's own: with 5 spots and spot 3 the order is 3, 4,
    // 0, 1, 2. A part with a fixed origin tries only its own spot, and only such a part may take a
    // reserved spot.
    for (int k = 0; k < (plan.fixed_origin ? 1 : n); ++k) {
      const int spot = (plan.spot + k) % n;
      const Spot& where = spots_[size_t(spot)];
      if (where.reserved && !plan.fixed_origin) continue;
      if (!At(i, spot).made) continue;
      const bool far = At(i, spot).far;
      // far_figure says whether an earlier part is already far, so an assignment holds at most one
      // far figure.
      if ((far && far_figure) || !ClearOfEarlier(i, spot)) continue;
      chosen_[i] = spot;
      if (Search(i + 1, far_figure || far)) return true;
      chosen_[i] = -1;
    }
    return false;
  }

  bool ClearOfEarlier(size_t i, int spot) {
    for (size_t j = 0; j < i; ++j) {
      // Only parts that share a moment on screen are compared.
      if (!together_.count({plans_[i].part, plans_[j].part})) continue;
      // The cached result stays valid through backtracking, because the content for a given (part,
      // spot) never changes.
      const auto key = std::make_tuple(i, spot, j, chosen_[j]);
      auto it = clear_.find(key);
      if (it == clear_.end()) {
        std::vector<std::string> clash = HiddenAreas({At(i, spot).content, At(j, chosen_[j]).content}, moments_);
        // The refusal text stops growing once it passes 2000 characters.
        if (!clash.empty() && refusals_.size() < 2000) refusals_ += "\n  " + clash.front();
        it = clear_.emplace(key, clash.empty()).first;
      }
      if (!it->second) return false;
    }
    return true;
  }

  Candidate& At(size_t i, int spot) {
    // A failed candidate is cached as well, so each spot is planned at most once per part and its
    // refusal is logged only once.
    auto [it, fresh] = made_.try_emplace({i, spot});
    Candidate& c = it->second;
    if (!fresh) return c;
    PartPlan plan = plans_[i];
    plan.spot = spot;
    try {
      PlannedPart part = PlanPart(dp_, plan);
      c.content = ContentOf(part, plan.part);
      std::vector<std::string> under = UnderTheInstructor({c.content}, lessons_);
      const std::vector<std::string> small = SmallTargets({c.content});
      c.far = FarFigure(c.content);
      // Standing under the instructor comes first, then being too small to aim at.
      const std::vector<std::string>& refused = under.empty() ? small : under;
      if (refused.empty()) c.made = std::move(part);
      else c.refusal = refused.front();
    } catch (const std::runtime_error& e) {
      c.refusal = e.what();
    }
    if (!c.refusal.empty() && refusals_.size() < 2000)
      refusals_ += "\n  spot " + std::to_string(spot) + ": " + c.refusal;
    return c;
  }

  const DevelopedPlace& dp_;
  const int background_;
  const std::vector<Spot>& spots_;
  const std::vector<PartPlan> plans_;
  std::set<SharedMoment> moments_;
  std::set<std::pair<int, int>> together_;
  std::vector<int> lessons_;
  std::vector<int> chosen_;
  std::map<std::pair<size_t, int>, Candidate> made_;
  // The key is (part index, its spot, earlier part index, that part's spot), and the value is true
  // when neither part hides the other's areas.
  std::map<std::tuple<size_t, int, size_t, int>, bool> clear_;
  std::string refusals_;
  int steps_ = 0;
};

}  // namespace

std::vector<MadePart> MakeBackgroundParts(const DevelopedPlace& dp, int background) {
  return Placement(dp, background).Run();
}

}  // namespace plink::art
