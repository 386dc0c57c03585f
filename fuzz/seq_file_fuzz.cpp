// Reads arbitrary bytes as a sequential data file, steered by the first byte: strings,
// 16-bit integers and scores in any mix, to the end. Errors are expected; crashes are not.
#include <cstdint>
#include <string>

#include "formats/seq_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t steer = data[0];
  plink::SeqReader in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  for (int field = 0; !in.AtEnd(); ++field) {
    try {
      switch ((steer >> (field % 4 * 2)) & 3) {
        case 0: in.ReadString(); break;
        case 1: in.ReadInteger(); break;
        default: in.ReadNumber(); break;
      }
    } catch (const plink::FileError&) {
    }
  }
  return 0;
}
