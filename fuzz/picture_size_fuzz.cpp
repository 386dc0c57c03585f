// Picture files come from the Data folder: the size read from a picture's header must end
// on any bytes, never read past them, give a reason whenever it refuses them, and give a
// size only for a real header. (picture_decode_fuzz.cpp holds the decoders to the sizes
// this check takes.)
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
  // A GIF's size comes only after its 13-byte header, a 10-byte image descriptor and the
  // code size, in 16 bits each way.
  if (header->kind == plink::PictureHeader::Kind::Gif &&
      (size < 24 || bytes.compare(0, 3, "GIF") != 0 || header->width > 65535 || header->height > 65535)) {
    std::abort();
  }
  return 0;
}
