#include "tools/datagen/on_screen_together.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "content/scene_tables.h"

namespace plink::art {
namespace {

struct Slot {
  int part = 0;  // 0: the slot's picture is hidden
  int frame = 0;
  auto operator<=>(const Slot&) const = default;
};

// What the guy tick works on, between two ticks.
struct State {
  int position = 0, ticks = 0, next_slot = 0;
  bool over = false;  // the background has ended
  std::array<Slot, 4> slots{};
  auto operator<=>(const State&) const = default;
};

// One way the game walks through a background's positions.
struct Order {
  int positions = 0;
  std::function<int(int)> part_at;  // position 1.. -> part number, 0 for none
  bool pull_ins = true;             // the training plays one part at a time
};

class TickModel {
 public:
  TickModel(const scenes::Background& bg, Order order, std::vector<bool> walks_off)
      : bg_(bg), order_(std::move(order)), walksOff_(std::move(walks_off)) {
    for (const scenes::PullIn& p : bg_.pullIns) lastTick_ = std::max(lastTick_, int(p.tick));
  }

  // Every state the player can reach by shooting or sparing anybody at any moment.
  void Explore(std::set<SharedMoment>& out) {
    State start;
    StartGroup(start);
    std::set<State> seen{start};
    std::vector<State> todo{start};
    while (!todo.empty()) {
      State s = todo.back();
      todo.pop_back();
      Observe(s, out);
      if (s.over) continue;
      std::vector<int> shown;
      for (int i = 0; i < 4; ++i)
        if (s.slots[i].part) shown.push_back(i);
      // Between two ticks any set of the people on screen may be shot.
      for (unsigned shot = 0; shot < (1u << shown.size()); ++shot) {
        State n = s;
        for (size_t b = 0; b < shown.size(); ++b)
          if (shot & (1u << b)) n.slots[shown[b]] = Slot{};
        Tick(n);
        if (seen.insert(n).second) todo.push_back(n);
      }
    }
  }

 private:
  static void Observe(const State& s, std::set<SharedMoment>& out) {
    for (int back = 0; back < 4; ++back)
      for (int front = back + 1; front < 4; ++front) {
        const Slot& b = s.slots[back];
        const Slot& f = s.slots[front];
        if (b.part && f.part) out.insert(SharedMoment{b.part, b.frame, f.part, f.frame});
      }
  }

  bool WalksOff(int part) const { return part < int(walksOff_.size()) && walksOff_[part]; }

  void Load(State& s) {
    if (s.position > order_.positions) return;
    const int part = order_.part_at(s.position);
    if (part <= 0) throw std::runtime_error("no scene part at position " + std::to_string(s.position));
    if (s.next_slot <= 3) {
      s.slots[s.next_slot] = Slot{part, 0};
      ++s.next_slot;
    }
    CheckLevelFrame(s);
  }

  void CheckLevelFrame(State& s) {
    if (!order_.pull_ins) return;
    for (const scenes::PullIn& p : bg_.pullIns) {
      if (p.part == s.position && p.tick == s.ticks) {
        ++s.position;
        Load(s);
        return;
      }
    }
  }

  void StartGroup(State& s) {
    ++s.position;
    s.next_slot = 0;
    s.ticks = 0;
    if (s.position > order_.positions) {
      s.over = true;
      return;
    }
    Load(s);
  }

  void Tick(State& s) {
    for (Slot& slot : s.slots) {
      if (!slot.part) continue;
      if (++slot.frame <= 3) continue;
      if (WalksOff(slot.part)) {
        slot = Slot{};
        break;  // a finished walk-off goes straight to the bookkeeping
      }
      slot.frame = 3;
    }
    const auto& sl = s.slots;
    if (sl[0].part || (sl[1].part && sl[2].part && sl[3].part)) {
      // Past the last pull-in tick the count no longer matters; keeping it there keeps
      // the number of states small.
      s.ticks = std::min(s.ticks + 1, lastTick_ + 1);
      CheckLevelFrame(s);
    }
    if (!(sl[0].part || sl[1].part || sl[2].part || sl[3].part)) StartGroup(s);
  }

  const scenes::Background& bg_;
  Order order_;
  std::vector<bool> walksOff_;
  int lastTick_ = 0;
};

}  // namespace

std::vector<int> TrainingParts() {
  std::vector<int> parts;
  for (int position = 1; scenes::TrainingPartNumber(position) != 0; ++position) {
    parts.push_back(scenes::TrainingPartNumber(position));
  }
  return parts;
}

std::set<SharedMoment> SharedMoments(int background, const std::vector<bool>& hostage) {
  const scenes::Background* bg = scenes::Find(background);
  if (!bg) throw std::runtime_error("no background " + std::to_string(background));
  std::vector<Order> orders;
  orders.push_back({bg->parts, [](int position) { return position; }, true});
  for (int remix : {1, 2})
    orders.push_back(
        {bg->parts, [=](int position) { return int(scenes::RemixPart(remix, background, position)); }, true});
  if (background == 1) {
    const std::vector<int> lessons = TrainingParts();
    orders.push_back({int(lessons.size()), [lessons](int position) { return lessons[size_t(position - 1)]; }, false});
  }
  std::set<SharedMoment> out;
  for (const Order& order : orders) {
    // Shoot Hostages Mode keeps hostages on screen like bad guys.
    TickModel(*bg, order, hostage).Explore(out);
    TickModel(*bg, order, {}).Explore(out);
  }
  return out;
}

}  // namespace plink::art
