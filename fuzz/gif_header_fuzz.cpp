// Picture files come from the Data folder, which anyone can change: reading a GIF's size
// must end on any bytes, never read past them, and give a size only for a real header.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "foundation/gif_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::istringstream in(bytes);
  const auto found = plink::ReadGifSize(in);
  // A size comes only after the 13-byte header and a 10-byte image descriptor.
  if (found && (size < 23 || bytes.compare(0, 3, "GIF") != 0)) std::abort();
  if (found && (found->width < 0 || found->width > 65535 || found->height < 0 || found->height > 65535)) std::abort();
  return 0;
}
