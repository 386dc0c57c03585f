/*
 * Checks that FormatScenePart turns a ScenePart into 85 CRLF-ended fields and that ReadScenePart
 * reads them back, either from a file or from a SeqReader already holding the text. Reading a file
 * with one field too few or too many throws, while a reader given the text stops after its 85
 * fields. ScenePartStore keeps each part it read, and does not keep a read that failed.
 */
#include "formats/scene_part_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "formats/seq_file.h"
#include "tests/test_support.h"

namespace plink {
namespace {

ScenePart Sample() {
  ScenePart p;
  p.title = "Bad guy";
  p.data_name = "l1bg3pt2.dat";
  p.kind = 2;
  p.x = 188;
  p.y = 174;
  p.frames = {"l1bg3pt2fr1.gif", "l1bg3pt2fr2.gif", "l1bg3pt2fr3.gif", "l1bg3pt2fr4.gif"};
  p.cover = {1, 2, 3, 4};
  p.area_labels[2] = "Frame three";
  // The fourth rectangle of each area has a negative x, which the layout test expects written as
  // "-5 ".
  for (int k = 0; k < 4; ++k) p.areas[k] = {MakeArea(k, 10, 20, 30), {40, 10, 30, 30}, {0, 0, 0, 0}, {-5, 7, 8, 9}};
  return p;
}

TEST(ScenePartFile, HoldsEightyFiveCrlfLinesInTheGamesOrder) {
  const std::string text = FormatScenePart(Sample());
  size_t lines = 0;
  // Counts CR LF pairs only, so a bare CR or LF adds nothing to the count.
  for (size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\r' && text[i + 1] == '\n';
  EXPECT_EQ(lines, 85u);
  // The first LF comes right after a CR, so the line ending is CRLF from the very first line.
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  // Field 1 the header, field 3 the name, fields 5..7 kind and position as numbers.
  SeqReader r(text);
  EXPECT_EQ(r.ReadString(), "Plinkerton Data");
  r.ReadString();
  EXPECT_EQ(r.ReadString(), "l1bg3pt2.dat");
  r.ReadString();
  EXPECT_EQ(r.ReadInteger(), 2);
  EXPECT_EQ(r.ReadInteger(), 188);
  EXPECT_EQ(r.ReadInteger(), 174);
  // A positive number is written with a space before it and one after it; a negative one has its
  // minus sign instead of the leading space.
  EXPECT_NE(text.find("\r\n 188 \r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\n-5 \r\n"), std::string::npos);
}

TEST(ScenePartFile, ReadsBackWhatWasWritten) {
  const std::string path = (std::filesystem::temp_directory_path() / "plink_part.dat").string();
  std::ofstream(path, std::ios::binary) << FormatScenePart(Sample());
  ScenePart back = ReadScenePart(path);
  ScenePart want = Sample();
  EXPECT_EQ(back.data_name, want.data_name);
  EXPECT_EQ(back.kind, want.kind);
  EXPECT_EQ(back.frames, want.frames);
  EXPECT_EQ(back.cover, want.cover);
  EXPECT_EQ(back.area_labels, want.area_labels);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(back.areas[k].body, want.areas[k].body);
    EXPECT_EQ(back.areas[k].groin, want.areas[k].groin);
  }
}

TEST(ScenePartFile, BrokenFilesAreRefused) {
  const std::string path = (std::filesystem::temp_directory_path() / "plink_bad.dat").string();
  const std::string good = FormatScenePart(Sample());
  // One field short, one field too many.
  std::ofstream(path, std::ios::binary) << good.substr(0, good.rfind("\r\n", good.size() - 3) + 2);
  EXPECT_ANY_THROW(ReadScenePart(path));
  std::ofstream(path, std::ios::binary) << good << "extra\r\n";
  EXPECT_ANY_THROW(ReadScenePart(path));
  // The game reads its 85 fields and looks no further.
  SeqReader game(good + "extra\r\n");
  // The last area's groin still matches, so all 85 fields were read and the extra line was left
  // unread.
  EXPECT_EQ(ReadScenePart(game).areas[3].groin, Sample().areas[3].groin);
  ScenePart comma = Sample();
  comma.frames[1] = "a,b.gif";
  // A comma in a field would split it into two when read back, so formatting refuses such a name.
  EXPECT_ANY_THROW(FormatScenePart(comma));
}

TEST(ScenePartStore, ReadsEachFileOnceAndOneThatFailedAgain) {
  const auto dir = test::ScratchFolder();
  const std::string path = (dir / "l1bg3pt2.dat").string();
  std::ofstream(path, std::ios::binary) << FormatScenePart(Sample());
  ScenePartStore store;
  const ScenePart& first = store.Read(path);
  EXPECT_EQ(first.x, 188);
  // Read once: the file is not opened again (gone, it would end the game).
  std::filesystem::remove(path);
  // The store hands back the same object, so the part was kept and the removed file was not opened
  // again.
  EXPECT_EQ(&store.Read(path), &first);
  // A file that could not be read is not kept, so the next time tells again.
  const std::string later = (dir / "later.dat").string();
  EXPECT_THROW(store.Read(later), FileError);
  // The first 100 characters make a file that exists but is cut short; it fails too, and that
  // failure is not kept either.
  std::ofstream(later, std::ios::binary) << FormatScenePart(Sample()).substr(0, 100);
  EXPECT_THROW(store.Read(later), FileError);
  std::ofstream(later, std::ios::binary) << FormatScenePart(Sample());
  EXPECT_EQ(store.Read(later).kind, 2);
}

}  // namespace
}  // namespace plink
