// The play window's variables in the state dump. The dump's names and the way each value is
// written are fixed (recorded dumps compare byte for byte, and the README documents the
// names), so they are a table here and not whatever the fields happen to be called or typed:
// numbers as they are, coded values as their numbers, flags as 0 and 1. The challenge
// counter and the chainsaw man are not in it: the dump shows them as the element tags that
// the window's views write from them; what the screen shows and the timers it shows as the
// window's elements and timers.
#include <array>
#include <string_view>
#include <type_traits>

#include "formats/json_writer.h"
#include "game/game_state.h"

namespace plink {

namespace {

using WriteField = void (*)(JsonWriter& out, std::string_view name, const GameState& s);

/// One variable of the dump: its name and how it is written.
struct DumpRow {
  std::string_view name;
  WriteField write;
};

/// A whole number, or a coded value as its number.
template <auto Member>
void AsNumber(JsonWriter& out, std::string_view name, const GameState& s) {
  const auto& value = s.*Member;
  if constexpr (std::is_enum_v<std::remove_cvref_t<decltype(value)>>) {
    out.Field(name, Number(value));
  } else {
    out.Field(name, static_cast<int64_t>(value));
  }
}

/// A flag as 0 or 1, as the settings give it.
template <auto Member>
void AsZeroOne(JsonWriter& out, std::string_view name, const GameState& s) {
  out.Field(name, (s.*Member) ? 1 : 0);
}

template <auto Member>
void AsText(JsonWriter& out, std::string_view name, const GameState& s) {
  out.Field(name, s.*Member);
}

/// An area as [left, top, width, height].
template <auto Member>
void AsArea(JsonWriter& out, std::string_view name, const GameState& s) {
  const Area& a = s.*Member;
  out.Key(name);
  out.BeginArray();
  for (const int16_t v : {a.Left, a.Top, a.Width, a.Height}) out.Value(v);
  out.EndArray();
}

/// The four slot records, each an object of its own fields.
void AsGuySlots(JsonWriter& out, std::string_view name, const GameState& s) {
  out.Key(name);
  out.BeginArray();
  for (const GuySlotRecord& g : s.GuySlot) {
    out.BeginObject();
    out.Field("FramePicture1", g.FramePicture1);
    out.Field("FramePicture2", g.FramePicture2);
    out.Field("FramePicture3", g.FramePicture3);
    out.Field("FramePicture4", g.FramePicture4);
    out.Field("DataName", g.DataName);
    out.Field("X", g.X);
    out.Field("Y", g.Y);
    out.Field("Frame", g.Frame);
    out.Field("Kind", Number(g.Kind));
    out.EndObject();
  }
  out.EndArray();
}

/// Positions 1 to 5 of the boss code.
void AsBossCode(JsonWriter& out, std::string_view name, const GameState& s) {
  out.Key(name);
  out.BeginArray();
  for (size_t i = 1; i < s.BossCode.size(); ++i) out.Value(s.BossCode[i]);
  out.EndArray();
}

/// The save file's groups write their variables under their own names, as in the title window's dump.
void HighScoreTableGroup(JsonWriter& out, std::string_view /*name*/, const GameState& s) {
  DumpVariables(out, static_cast<const HighScoreTable&>(s));
}
void SecretSettingsGroup(JsonWriter& out, std::string_view /*name*/, const GameState& s) {
  DumpVariables(out, static_cast<const SecretSettings&>(s));
}
/// The flags the settings give, 0 or 1, in the secrets' order.
void SecretFlagsGroup(JsonWriter& out, std::string_view /*name*/, const GameState& s) {
  for (const Secret& secret : kSecrets) {
    if (secret.flag != nullptr) out.Field(secret.flagName, (s.*secret.flag) ? 1 : 0);
  }
}

using S = GameState;

// clang-format off
constexpr std::array kDumpTable = {
    DumpRow{"ChallengeNumber",   AsNumber<&S::ChallengeNumber>},
    DumpRow{"TrainingStep",      AsNumber<&S::TrainingStep>},
    DumpRow{"RemixMode",         AsNumber<&S::RemixMode>},
    DumpRow{"RemixChoice",       AsNumber<&S::RemixChoice>},
    DumpRow{"PlayState",         AsNumber<&S::PlayState>},
    DumpRow{"ReturnAction",      AsNumber<&S::ReturnAction>},
    DumpRow{"",                  HighScoreTableGroup},  // ModesUnlocked ... HighScore3Name
    DumpRow{"BackgroundNumber",  AsNumber<&S::BackgroundNumber>},
    DumpRow{"PartNumber",        AsNumber<&S::PartNumber>},
    DumpRow{"PartsInBackground", AsNumber<&S::PartsInBackground>},
    DumpRow{"PartTicks",         AsNumber<&S::PartTicks>},
    DumpRow{"NextSlot",          AsNumber<&S::NextSlot>},
    DumpRow{"ArrowDirection",    AsNumber<&S::ArrowDirection>},
    DumpRow{"ArrowTicks",        AsNumber<&S::ArrowTicks>},
    DumpRow{"SceneLeft",         AsNumber<&S::SceneLeft>},
    DumpRow{"SceneTop",          AsNumber<&S::SceneTop>},
    DumpRow{"GuySlot",           AsGuySlots},
    DumpRow{"HitDataFile",       AsText<&S::HitDataFile>},
    DumpRow{"PersonType",        AsNumber<&S::PersonType>},
    DumpRow{"HitDataFrame",      AsNumber<&S::HitDataFrame>},
    DumpRow{"HitDataLeft",       AsNumber<&S::HitDataLeft>},
    DumpRow{"HitDataTop",        AsNumber<&S::HitDataTop>},
    DumpRow{"CoverArea",         AsArea<&S::CoverArea>},
    DumpRow{"BodyArea",          AsArea<&S::BodyArea>},
    DumpRow{"HeadArea",          AsArea<&S::HeadArea>},
    DumpRow{"GunArea",           AsArea<&S::GunArea>},
    DumpRow{"GroinArea",         AsArea<&S::GroinArea>},
    DumpRow{"Bullets",           AsNumber<&S::Bullets>},
    DumpRow{"Lives",             AsNumber<&S::Lives>},
    DumpRow{"Credits",           AsNumber<&S::Credits>},
    DumpRow{"Score",             AsNumber<&S::Score>},
    DumpRow{"Hits",              AsNumber<&S::Hits>},
    DumpRow{"HostagesShot",      AsNumber<&S::HostagesShot>},
    DumpRow{"Misses",            AsNumber<&S::Misses>},
    DumpRow{"ShotBonus",         AsNumber<&S::ShotBonus>},
    DumpRow{"ShotDelay",         AsNumber<&S::ShotDelay>},
    DumpRow{"IncomingFire",      AsNumber<&S::IncomingFire>},
    DumpRow{"PointsNeeded",      AsNumber<&S::PointsNeeded>},
    DumpRow{"",                  SecretSettingsGroup},  // GroinShotSetting ... DebugModeSetting
    DumpRow{"",                  SecretFlagsGroup},     // GroinShotMode ... DebugMode
    DumpRow{"SoundOn",           AsZeroOne<&S::SoundOn>},
    DumpRow{"GuyTickInterval",   AsNumber<&S::GuyTickInterval>},
    DumpRow{"BossPhase",         AsNumber<&S::BossPhase>},
    DumpRow{"BossRoundsLeft",    AsNumber<&S::BossRoundsLeft>},
    DumpRow{"BossCodeLength",    AsNumber<&S::BossCodeLength>},
    DumpRow{"BossCode",          AsBossCode},
    DumpRow{"BossPick",          AsNumber<&S::BossPick>},
    DumpRow{"BossLastPick",      AsNumber<&S::BossLastPick>},
    DumpRow{"BossInputTime",     AsNumber<&S::BossInputTime>},
    DumpRow{"EndingTick",        AsNumber<&S::EndingTick>},
    DumpRow{"TitleMessageStep",  AsNumber<&S::TitleMessageStep>},
    DumpRow{"CursorX",           AsNumber<&S::CursorX>},
    DumpRow{"CursorY",           AsNumber<&S::CursorY>},
    DumpRow{"HitArea",           AsNumber<&S::HitArea>},
    DumpRow{"AreaIndex",         AsNumber<&S::AreaIndex>},
    DumpRow{"TestArea",          AsArea<&S::TestArea>},
    DumpRow{"DataFolder",        AsText<&S::DataFolder>},
    DumpRow{"PartFileName",      AsText<&S::PartFileName>},
    DumpRow{"PicturePath",       AsText<&S::PicturePath>},
    DumpRow{"SoundPath",         AsText<&S::SoundPath>},
    DumpRow{"LineBuffer",        AsText<&S::LineBuffer>},
};
// clang-format on

}  // namespace

void DumpGameState(JsonWriter& out, const GameState& s) {
  for (const DumpRow& row : kDumpTable) row.write(out, row.name, s);
}

}  // namespace plink
