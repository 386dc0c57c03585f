// A small streaming JSON writer for the state dumps: keys in the order they are written,
// two-space indentation, so that two dumps of the same state are the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

class JsonWriter {
 public:
  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  /// The key of the next value inside an object.
  JsonWriter& Key(std::string_view key);

  void Value(std::string_view text);
  void Value(const char* text) { Value(std::string_view(text)); }
  void Value(const std::string& text) { Value(std::string_view(text)); }
  void Value(bool flag);
  void Value(int64_t number);
  void Value(int number) { Value(static_cast<int64_t>(number)); }
  void Value(int16_t number) { Value(static_cast<int64_t>(number)); }
  void Value(double number);

  /// key: value, in one call.
  template <typename T>
  void Field(std::string_view key, const T& value) {
    Key(key);
    Value(value);
  }

  const std::string& str() const { return out_; }

 private:
  void BeforeValue();
  void WriteString(std::string_view text);
  void NewLine();

  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace plink
