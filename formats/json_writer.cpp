/*
 * Appends JSON to out_ call by call: each Begin pushes a flag on first_ and each End pops it, so
 * the stack depth sets the indentation and the top flag says whether a comma comes first; Key sets
 * afterKey_ to keep the value on the key's line.
 */
#include "formats/json_writer.h"

#include <cmath>
#include <cstdio>

namespace plink {

// Two spaces per open container: at depth 2 a line is indented four.
void JsonWriter::NewLine() {
  out_.push_back('\n');
  out_.append(first_.size() * 2, ' ');
}

// A value right after a key gets no comma or newline; a value at top level gets neither.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_.push_back(',');
    first_.back() = false;
    NewLine();
  }
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  WriteString(key);
  out_.append(": ");
  afterKey_ = true;
  return *this;
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_.push_back('{');
  first_.push_back(true);
}

// Popping first puts the brace at the parent's indent; an empty object stays "{}". Each End must
// match an open Begin.
void JsonWriter::EndObject() {
  const bool empty = first_.back();
  first_.pop_back();
  if (!empty) NewLine();
  out_.push_back('}');
  if (first_.empty()) out_.push_back('\n');
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_.push_back('[');
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  const bool empty = first_.back();
  first_.pop_back();
  if (!empty) NewLine();
  out_.push_back(']');
}

void JsonWriter::Value(std::string_view text) {
  BeforeValue();
  WriteString(text);
}

void JsonWriter::WriteString(std::string_view text) {
  out_.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"': out_.append("\\\""); break;
      case '\\': out_.append("\\\\"); break;
      case '\n': out_.append("\\n"); break;
      case '\r': out_.append("\\r"); break;
      case '\t': out_.append("\\t"); break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char esc[8];
          std::snprintf(esc, sizeof esc, "\\u%04x", c);
          out_.append(esc);
        } else {
          out_.push_back(c);
        }
    }
  }
  out_.push_back('"');
}

void JsonWriter::Value(bool flag) {
  BeforeValue();
  out_.append(flag ? "true" : "false");
}

void JsonWriter::Value(int64_t number) {
  BeforeValue();
  out_.append(std::to_string(number));
}

void JsonWriter::Value(double number) {
  BeforeValue();
  // JSON has no infinity or NaN, so null is written instead.
  if (!std::isfinite(number)) {
    out_.append("null");
    return;
  }
  char text[32];
  // Seventeen significant digits read back as the same double.
  std::snprintf(text, sizeof text, "%.17g", number);
  out_.append(text);
}

}  // namespace plink
