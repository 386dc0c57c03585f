/*
 * Writes and reads scene part files field by field in one fixed order. FormatScenePart emits each
 * field through SeqWriter, and ReadScenePart(SeqReader&) takes them back in the same order, so the
 * two must change together. The path overload also requires that nothing follows the 85 fields.
 * ScenePartStore caches parsed parts by path and does not make that check.
 */
#include "formats/scene_part_file.h"

#include <stdexcept>

#include "formats/seq_file.h"

namespace plink {

std::string FormatScenePart(const ScenePart& p) {
  // Commas are refused because SeqReader ends a field at a comma as well as at a line end, so the
  // text would split into two fields when read back.
  for (const std::string* text : {&p.header, &p.title, &p.data_name, &p.kind_label, &p.frames_label, &p.cover_label}) {
    if (text->find(',') != std::string::npos) throw std::runtime_error(p.data_name + ": comma in \"" + *text + "\"");
  }
  for (const auto* texts : {&p.frames, &p.area_labels}) {
    for (const std::string& text : *texts) {
      if (text.find(',') != std::string::npos) throw std::runtime_error(p.data_name + ": comma in \"" + text + "\"");
    }
  }
  SeqWriter w;
  const auto area = [&w](const Area& a) {
    w.WriteNumber(a.Left);
    w.WriteNumber(a.Top);
    w.WriteNumber(a.Width);
    w.WriteNumber(a.Height);
  };
  w.Write(p.header);
  w.Write(p.title);
  w.Write(p.data_name);
  w.Write(p.kind_label);
  w.WriteNumber(p.kind);
  w.WriteNumber(p.x);
  w.WriteNumber(p.y);
  w.Write(p.frames_label);
  for (const std::string& f : p.frames) w.Write(f);
  w.Write(p.cover_label);
  area(p.cover);
  // Each frame adds 17 fields: its label and four areas of four numbers. With the 17 fields before
  // (seven, a label, four pictures, a label, the cover's four), 17 + 4 × 17 = 85.
  for (size_t k = 0; k < p.areas.size(); ++k) {
    w.Write(p.area_labels[k]);
    area(p.areas[k].body);
    area(p.areas[k].head);
    area(p.areas[k].gun);
    area(p.areas[k].groin);
  }
  return w.contents();
}

ScenePart ReadScenePart(SeqReader& in) {
  ScenePart p;
  const auto area = [&in](Area& a) {
    a.Left = in.ReadInteger();
    a.Top = in.ReadInteger();
    a.Width = in.ReadInteger();
    a.Height = in.ReadInteger();
  };
  p.header = in.ReadString();
  p.title = in.ReadString();
  p.data_name = in.ReadString();
  p.kind_label = in.ReadString();
  // ReadInteger throws for values outside the int16_t range, so kind, x and y are limited to that
  // range although they are held as int.
  p.kind = in.ReadInteger();
  p.x = in.ReadInteger();
  p.y = in.ReadInteger();
  p.frames_label = in.ReadString();
  for (std::string& f : p.frames) f = in.ReadString();
  p.cover_label = in.ReadString();
  area(p.cover);
  for (size_t k = 0; k < p.areas.size(); ++k) {
    p.area_labels[k] = in.ReadString();
    area(p.areas[k].body);
    area(p.areas[k].head);
    area(p.areas[k].gun);
    area(p.areas[k].groin);
  }
  return p;
}

ScenePart ReadScenePart(const std::string& path) {
  SeqReader in = SeqReader::Open(path);
  ScenePart p = ReadScenePart(in);
  // Only this overload looks past the 85th field; a reader with anything left over is refused.
  if (!in.AtEnd()) throw std::runtime_error(path + ": more than 85 fields");
  return p;
}

const ScenePart& ScenePartStore::Read(const std::string& path) {
  if (auto found = parts_.find(path); found != parts_.end()) return found->second;
  SeqReader in = SeqReader::Open(path);
  // If ReadScenePart throws, emplace is never reached, so a damaged file leaves no entry. The
  // returned reference stays valid because std::map never moves its nodes on insertion.
  return parts_.emplace(path, ReadScenePart(in)).first->second;
}

}  // namespace plink
