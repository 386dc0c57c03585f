// The program icon on the window, at every size the desktop takes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/render.h"

struct SDL_Window;

namespace plink {

/// A picture of the window's own (an icon, the cursor), read through the same checks as
/// the game's pictures; nullptr, said on standard error, when it cannot be used.
SurfacePtr LoadCheckedPicture(const std::string& path);

/// The icon a window definition names ("icon32.png") with its other sizes from the same
/// folder ("icon16.png" ... "icon256.png"), smallest first; the sizes that are missing or
/// refused by LoadCheckedPicture are left out.
std::vector<SurfacePtr> LoadIconSizes(const std::string& folder, std::string_view icon);

/// Gives the window its icon. SDL takes one picture (the one nearest 32 pixels is what it
/// gets); on X11 the window then carries every size, and the desktop picks the one it
/// draws at instead of scaling one.
void SetWindowIcons(SDL_Window* window, const std::vector<SurfacePtr>& sizes);

}  // namespace plink
