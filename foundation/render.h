// Draws a window into a picture of its client area. The live window and the headless
// driver use the same drawing, so a screenshot shows exactly what the player sees.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/geometry.h"
#include "foundation/protected_files.h"

struct SDL_Surface;
// SDL_ttf's own declaration, so that this header needs no SDL_ttf.
// NOLINTNEXTLINE(modernize-use-using,bugprone-reserved-identifier)
typedef struct _TTF_Font TTF_Font;

namespace plink {

class Element;
class Label;
class PictureBox;
class Button;
class TextBox;
class Form;
struct TextStyle;

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Finds the installed face nearest to a font name and opens it at a size.
class FontBook {
 public:
  FontBook();
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  /// The font for a text style; sizes are points at 96 dpi.
  TTF_Font* Get(const TextStyle& style);
  /// The file the style's face was found in (for the tests and the log).
  std::string FileFor(const std::string& name, bool bold, bool italic);

 private:
  struct Face {
    std::string file;
    bool boldFace;
    bool italicFace;
  };
  const Face& FindFace(const std::string& name, bool bold, bool italic);

  std::map<std::tuple<std::string, bool, bool>, Face> faces_;
  std::map<std::tuple<std::string, int, bool, bool>, TTF_Font*> fonts_;
};

/// Draws forms. Keeps its fonts and the pictures of texts it has drawn recently.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// A blank frame of the client area (794 x 538, 32-bit).
  static SurfacePtr NewFrame();
  /// Fills the frame with black: what shows while no window is visible.
  static void Clear(SDL_Surface* frame);
  /// Draws the form as the player sees it: background, elements back to front, hover text.
  void Draw(const Form& form, SDL_Surface* frame);
  /// Draws again only what changed since this form was last drawn into this frame, and
  /// returns the areas drawn (the whole window when everything was). The pixels are those
  /// Draw would give: an element is redrawn where it stood and where it stands whenever its
  /// place, its order or what it shows changed.
  std::vector<Rect> DrawChanges(const Form& form, SDL_Surface* frame);
  /// Something else drew into the frame: the next DrawChanges draws everything.
  void Forget() { last_ = {}; }
  /// The frame's pixels as RGBA bytes, row by row.
  static std::vector<uint8_t> ToRgba(SDL_Surface* frame);
  /// Writes the frame as a PNG file, as an OutputFile (a pipe nothing reads is refused, not
  /// waited on, and so is any of `keep`); false (with the reason) when it cannot.
  static bool SavePng(SDL_Surface* frame, const std::string& path, std::string* error = nullptr,
                      const ProtectedFiles& keep = {});

  FontBook& fonts() { return fonts_; }

 private:
  /// Draws what lies within `limit` and nothing outside it.
  void DrawWithin(const Form& form, SDL_Surface* frame, Rect limit);
  /// One element, within `limit`, over whatever the frame holds there.
  void DrawElement(const Form& form, const Element& e, SDL_Surface* frame, Rect limit);
  /// The element kinds DrawElement draws, inside the clip it has set.
  void DrawPicture(const PictureBox& p, SDL_Surface* frame);
  void DrawLabel(const Label& l, SDL_Surface* frame, Rect limit);
  void DrawButton(const Button& b, SDL_Surface* frame);
  void DrawTextBox(const Form& form, const TextBox& t, SDL_Surface* frame);
  /// One element as drawn: the window's element, its place in the drawing order, a hash of
  /// its look, and the pixels it can touch.
  struct Drawn {
    const Element* element;
    size_t order;
    uint64_t look;
    Rect extent;
    bool scaled;  ///< a stretched picture: drawn whole, never in part
  };
  std::vector<Drawn> Inventory(const Form& form);
  /// The pixels an element can touch.
  Rect Extent(const Element& e);
  /// Where the last inventory and this one differ: an element's old or new place, and
  /// which element came into view there, if one did.
  struct Change {
    Rect area;
    const Drawn* appeared;
  };
  std::vector<Change> Changes(const std::vector<Drawn>& now) const;
  /// The areas to draw again for the changed ones: stretched pictures taken whole, areas
  /// that overlap made one.
  static std::vector<Rect> Merge(std::vector<Rect> damage, const std::vector<Drawn>& now);

  SDL_Surface* Text(const TextStyle& style, const std::string& text, Color color, int wrapWidth, int align);
  /// The caption of a label that keeps it on one line (sizes itself to it, or is never
  /// broken and is too short for it), and where that line stands; nullptr for any other.
  SDL_Surface* Line(const Label& l, Rect& box);
  /// The pixels to draw a picture from: a large palette picture without a transparent
  /// colour (a background) is converted to the frame's format once, so that drawing it is a
  /// copy rather than a colour lookup per pixel; the pixels drawn are the same.
  SDL_Surface* Drawable(SDL_Surface* picture, const SDL_Surface* frame);
  /// True when pixels drawn at `at` leave nothing of the window behind them to see.
  static bool HidesTheWindow(SDL_Surface* pixels, Point at);

  FontBook fonts_;
  struct Converted {
    SurfacePtr picture;  ///< held (SDL counts references), so that its address stays its own
    SurfacePtr copy;
  };
  struct LastDrawn {
    const Form* form = nullptr;
    const SDL_Surface* frame = nullptr;
    uint64_t surroundings = 0;
    std::vector<Drawn> elements;
  };
  LastDrawn last_;                                     ///< what the frame shows, for DrawChanges
  std::map<const SDL_Surface*, Converted> converted_;  ///< the backgrounds on screen lately
  std::map<std::tuple<std::string, std::string, double, bool, bool, uint32_t, int, int>, SurfacePtr> texts_;
};

}  // namespace plink
