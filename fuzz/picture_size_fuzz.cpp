// Picture files come from the Data folder: the size read from a picture's header must end
// on any bytes, with a reason whenever it refuses them, and never give a negative size.
// (picture_decode_fuzz.cpp holds the decoders to the sizes this check takes.)
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string why;
  const auto header = plink::ReadPictureHeader(bytes, why);
  if (!header) {
    if (why.empty()) std::abort();
    return 0;
  }
  if (header->width < 0 || header->height < 0) std::abort();
  return 0;
}
