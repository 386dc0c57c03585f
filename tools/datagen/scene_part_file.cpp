/*
 * Writes and reads the scene part file one field per line in a single fixed order: the header,
 * title and data name, a label, then kind, x and y, a label, the four picture names, a label, the
 * cover area, and for each frame a label and its body, head, gun and groin areas. FormatScenePart
 * writes the labels as fixed text, and ReadScenePart reads them and throws them away, so the two
 * functions must keep the same order.
 */
#include "tools/datagen/scene_part_file.h"

#include <stdexcept>

#include "foundation/seq_file.h"

namespace plink {

std::string FormatScenePart(const ScenePart& p) {
  // A comma would end a field early and shift every field after it.
  for (const std::string* text : {&p.header, &p.title, &p.data_name, &p.frames[0], &p.frames[1], &p.frames[2], &p.frames[3]})
    if (text->find(',') != std::string::npos) throw std::runtime_error(p.data_name + ": comma in \"" + *text + "\"");
  SeqWriter w;
  w.Write(p.header);
  w.Write(p.title);
  w.Write(p.data_name);
  w.Write("Kind X Y");
  w.WriteNumber(p.kind);
  w.WriteNumber(p.x);
  w.WriteNumber(p.y);
  w.Write("Frame pictures");
  for (const std::string& f : p.frames) w.Write(f);
  w.Write("Cover area");
  auto area = [&](const Area& a) {
    w.WriteNumber(a.left);
    w.WriteNumber(a.top);
    w.WriteNumber(a.width);
    w.WriteNumber(a.height);
  };
  area(p.cover);
  for (int k = 0; k < 4; ++k) {
    w.Write("Frame " + std::to_string(k + 1) + " body head gun groin");
    area(p.areas[k].body);
    area(p.areas[k].head);
    area(p.areas[k].gun);
    area(p.areas[k].groin);
  }
  return w.contents();
}

ScenePart ReadScenePart(const std::string& path) {
  SeqReader r = SeqReader::Open(path);
  ScenePart p;
  p.header = r.ReadString();
  p.title = r.ReadString();
  p.data_name = r.ReadString();
  // Label lines are read only to move past them; their text is not checked.
  r.ReadString();
  p.kind = r.ReadInteger();
  p.x = r.ReadInteger();
  p.y = r.ReadInteger();
  r.ReadString();
  // Frames are filled in array order, which matches the order FormatScenePart writes them.
  for (std::string& f : p.frames) f = r.ReadString();
  r.ReadString();
  auto area = [&](Area& a) {
    a.left = r.ReadInteger();
    a.top = r.ReadInteger();
    a.width = r.ReadInteger();
    a.height = r.ReadInteger();
  };
  area(p.cover);
  for (FrameAreas& f : p.areas) {
    r.ReadString();
    area(f.body);
    area(f.head);
    area(f.gun);
    area(f.groin);
  }
  // By this point 3+1+3+1+4+1+4+4×(1+16) = 85 fields have been read, so anything left over means
  // the file does not have this layout.
  if (!r.AtEnd()) throw std::runtime_error(path + ": more than 85 fields");
  return p;
}

}  // namespace plink
