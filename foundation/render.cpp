#include "foundation/render.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/element.h"
#ifdef __EMSCRIPTEN__
#include "foundation/bundled_fonts.h"
#endif
#include "foundation/form.h"
#include "foundation/output_file.h"

namespace plink {

void SurfaceDeleter::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

// --- fonts ---

namespace {

/// The layouts name classic Windows faces; these are the nearest ones a Debian machine has.
/// Impact is a heavy condensed face: Bebas Neue in its bold cut comes closest.
struct Substitute {
  std::string family;
  bool bold;
};
Substitute InstalledFamily(const std::string& name) {
  if (name == "MS Sans Serif" || name == "Arial" || name.empty()) return {"Liberation Sans", false};
  if (name == "Impact") return {"Bebas Neue", true};
  return {name, false};
}

/// Points at 96 dpi to pixels.
int PixelSize(double points) { return std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))); }

}  // namespace

FontBook::FontBook() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) throw std::runtime_error(std::string("TTF_Init: ") + TTF_GetError());
}

FontBook::~FontBook() {
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

const FontBook::Face& FontBook::FindFace(const std::string& name, bool bold, bool italic) {
  const auto key = std::make_tuple(name, bold, italic);
  if (auto found = faces_.find(key); found != faces_.end()) return found->second;

  const Substitute substitute = InstalledFamily(name);
#ifdef __EMSCRIPTEN__
  // The page has no fontconfig: it ships the files fontconfig picks on a Debian machine.
  const BundledFont bundled = FindBundledFont(substitute.family, bold || substitute.bold, italic);
  Face face{bundled.file, bundled.boldFace || substitute.bold, bundled.italicFace};
#else
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(substitute.family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold || substitute.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  Face face{"", false, false};
  if (match != nullptr) {
    FcChar8* file = nullptr;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) face.file = reinterpret_cast<char*>(file);
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    face.boldFace = weight >= FC_WEIGHT_DEMIBOLD || substitute.bold;
    face.italicFace = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(match);
  }
#endif
  if (face.file.empty()) throw std::runtime_error("No font found for " + name + "; is fontconfig set up?");
  return faces_.emplace(key, face).first->second;
}

std::string FontBook::FileFor(const std::string& name, bool bold, bool italic) {
  return FindFace(name, bold, italic).file;
}

TTF_Font* FontBook::Get(const TextStyle& style) {
  const int pixels = PixelSize(style.FontSize);
  const auto key = std::make_tuple(style.FontName, pixels, style.FontBold, style.FontItalic);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  const Face& face = FindFace(style.FontName, style.FontBold, style.FontItalic);
  TTF_Font* font = TTF_OpenFont(face.file.c_str(), pixels);
  if (font == nullptr) throw std::runtime_error("Cannot open the font " + face.file + ": " + TTF_GetError());
  // A face without a bold or italic cut gets one drawn for it.
  int synthetic = TTF_STYLE_NORMAL;
  if (style.FontBold && !face.boldFace) synthetic |= TTF_STYLE_BOLD;
  if (style.FontItalic && !face.italicFace) synthetic |= TTF_STYLE_ITALIC;
  TTF_SetFontStyle(font, synthetic);
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  fonts_.emplace(key, font);
  return font;
}

// --- drawing helpers ---

namespace {

Uint32 Map(SDL_Surface* frame, Color c) { return SDL_MapRGB(frame->format, c.r, c.g, c.b); }

void Fill(SDL_Surface* frame, Rect r, Color c) {
  SDL_Rect box{r.x, r.y, r.w, r.h};
  SDL_FillRect(frame, &box, Map(frame, c));
}

/// A border `width` pixels wide, drawn inside the rectangle.
void Outline(SDL_Surface* frame, Rect r, int width, Color c) {
  width = std::min({width, (r.w + 1) / 2, (r.h + 1) / 2});
  if (width <= 0) return;
  Fill(frame, {r.x, r.y, r.w, width}, c);
  Fill(frame, {r.x, r.y + r.h - width, r.w, width}, c);
  Fill(frame, {r.x, r.y, width, r.h}, c);
  Fill(frame, {r.x + r.w - width, r.y, width, r.h}, c);
}

/// Diagonal lines both ways, eight pixels apart, fixed to the window so that neighbouring
/// hatched areas line up.
void CrossHatch(SDL_Surface* frame, Rect r, Color c) {
  SDL_Rect limit;
  SDL_GetClipRect(frame, &limit);
  const Rect clip = Intersect(ClipToClient(r), {limit.x, limit.y, limit.w, limit.h});
  const Uint32 pixel = Map(frame, c);
  for (int y = clip.y; y < clip.y + clip.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame->pixels) + y * frame->pitch);
    // Every eighth pixel of the row lies on a line each way: where x + y and x - y are
    // multiples of eight.
    for (const int residue : {(8 - y % 8) % 8, y % 8}) {
      for (int x = clip.x + ((residue - clip.x) % 8 + 8) % 8; x < clip.x + clip.w; x += 8) row[x] = pixel;
    }
  }
}

void Blit(SDL_Surface* source, SDL_Surface* frame, int x, int y) {
  if (source == nullptr) return;  // a damaged picture shows nothing
  SDL_Rect at{x, y, source->w, source->h};
  SDL_BlitSurface(source, nullptr, frame, &at);
}

/// Clips drawing to a rectangle, within the limit of what is being drawn, for the lifetime
/// of the object.
class ClipTo {
 public:
  ClipTo(SDL_Surface* frame, Rect r, Rect limit) : frame_(frame), limit_{limit.x, limit.y, limit.w, limit.h} {
    const Rect inside = Intersect(r, limit);
    SDL_Rect box{inside.x, inside.y, inside.w, inside.h};
    SDL_SetClipRect(frame, &box);
  }
  ~ClipTo() { SDL_SetClipRect(frame_, &limit_); }
  ClipTo(const ClipTo&) = delete;
  ClipTo& operator=(const ClipTo&) = delete;

 private:
  SDL_Surface* frame_;
  SDL_Rect limit_;
};

const Color kButtonFace = Color::Hex(0xC0C0C0);
const Color kButtonShadow = Color::Hex(0x808080);
const Color kWhite = Color::Hex(0xFFFFFF);
const Color kBlack = Color::Hex(0x000000);

/// A caption without its "&" marks, and where the access key stands in it (or npos).
std::pair<std::string, size_t> WithoutAccessMark(const std::string& caption) {
  std::string text;
  size_t mark = std::string::npos;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) {
      ++i;
      if (caption[i] != '&' && mark == std::string::npos) mark = text.size();
    }
    text.push_back(caption[i]);
  }
  return {text, mark};
}

/// The lines of a label's caption: broken at line ends, and at spaces where the next word
/// would pass `width`. A word is never broken: one wider than the label keeps its line.
std::vector<std::string> WrapLines(TTF_Font* font, const std::string& text, int width) {
  auto wide = [font](const std::string& line) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, line.c_str(), &w, &h);
    return w;
  };
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
      // The next word with the spaces before it.
      size_t wordStart = paragraph.find_first_not_of(' ', at);
      if (wordStart == std::string::npos) wordStart = paragraph.size();
      size_t wordEnd = paragraph.find(' ', wordStart);
      if (wordEnd == std::string::npos) wordEnd = paragraph.size();
      const std::string spaces = paragraph.substr(at, wordStart - at);
      const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
      if (!line.empty() && !word.empty() && wide(line + spaces + word) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line += spaces + word;
      }
      at = wordEnd;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

/// A caption laid out in a label `width` pixels wide, its lines aligned as the label says.
SDL_Surface* WordWrapped(TTF_Font* font, const std::string& text, SDL_Color ink, int width, int align) {
  std::vector<SurfacePtr> rendered;
  int widest = width;
  for (const std::string& line : WrapLines(font, text, width)) {
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), ink);
    if (s != nullptr) widest = std::max(widest, s->w);
    rendered.emplace_back(s);
  }
  const int skip = TTF_FontLineSkip(font);
  const int height = std::max(1, skip * static_cast<int>(rendered.size()));
  SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, widest, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (all == nullptr) return nullptr;
  SDL_FillRect(all, nullptr, SDL_MapRGBA(all->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(all, SDL_BLENDMODE_BLEND);
  for (size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* line = rendered[i].get();
    if (line == nullptr) continue;
    // A line too wide for the label starts at its left edge and is cut at the right one.
    int x = 0;
    if (line->w < width && align == TTF_WRAPPED_ALIGN_CENTER) x = (width - line->w) / 2;
    if (line->w < width && align == TTF_WRAPPED_ALIGN_RIGHT) x = width - line->w;
    SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);  // copied as it is: lines never overlap
    SDL_Rect at{x, static_cast<int>(i) * skip, line->w, line->h};
    SDL_BlitSurface(line, nullptr, all, &at);
  }
  return all;
}

}  // namespace

// --- the renderer ---

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

SurfacePtr Renderer::NewFrame() {
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kClientWidth, kClientHeight, 32, SDL_PIXELFORMAT_RGB888);
  if (frame == nullptr) throw std::runtime_error(std::string("Cannot make a frame: ") + SDL_GetError());
  return SurfacePtr(frame);
}

SDL_Surface* Renderer::Text(const TextStyle& style, const std::string& text, Color color, int wrapWidth, int align) {
  const auto rgb = static_cast<uint32_t>(color.r << 16 | color.g << 8 | color.b);
  auto key =
      std::make_tuple(text, style.FontName, style.FontSize, style.FontBold, style.FontItalic, rgb, wrapWidth, align);
  if (auto found = texts_.find(key); found != texts_.end()) return found->second.get();
  if (texts_.size() > 400) texts_.clear();  // captions change slowly; keep the recent ones

  TTF_Font* font = fonts_.Get(style);
  const SDL_Color fg{color.r, color.g, color.b, 255};
  SDL_Surface* rendered =
      wrapWidth > 0 ? WordWrapped(font, text, fg, wrapWidth, align) : TTF_RenderUTF8_Blended(font, text.c_str(), fg);
  if (rendered == nullptr) return nullptr;
  return texts_.emplace(std::move(key), SurfacePtr(rendered)).first->second.get();
}

SDL_Surface* Renderer::Drawable(SDL_Surface* picture, const SDL_Surface* frame) {
  constexpr int kLarge = kClientWidth * kClientHeight / 4;
  if (picture == nullptr || picture->format->BitsPerPixel != 8 || SDL_HasColorKey(picture) ||
      picture->w * picture->h < kLarge) {
    return picture;
  }
  if (auto found = converted_.find(picture); found != converted_.end()) return found->second.copy.get();
  if (converted_.size() >= 4) converted_.clear();  // a window shows one or two at a time
  SDL_Surface* copy = SDL_ConvertSurface(picture, frame->format, 0);
  if (copy == nullptr) return picture;
  ++picture->refcount;
  return converted_.emplace(picture, Converted{SurfacePtr(picture), SurfacePtr(copy)}).first->second.copy.get();
}

void Renderer::Clear(SDL_Surface* frame) {
  SDL_SetClipRect(frame, nullptr);
  Fill(frame, {0, 0, kClientWidth, kClientHeight}, kBlack);
}

bool Renderer::HidesTheWindow(SDL_Surface* pixels, Point at) {
  if (pixels == nullptr || SDL_HasColorKey(pixels)) return false;
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetSurfaceBlendMode(pixels, &blend);
  return blend == SDL_BLENDMODE_NONE && at.x <= 0 && at.y <= 0 && at.x + pixels->w >= kClientWidth &&
         at.y + pixels->h >= kClientHeight;
}

void Renderer::Draw(const Form& form, SDL_Surface* frame) {
  DrawWithin(form, frame, {0, 0, kClientWidth, kClientHeight});
  last_ = {&form, frame, form.SurroundingsSignature(), Inventory(form)};
}

std::vector<Rect> Renderer::DrawChanges(const Form& form, SDL_Surface* frame) {
  const Rect whole{0, 0, kClientWidth, kClientHeight};
  const uint64_t surroundings = form.SurroundingsSignature();
  if (last_.form != &form || last_.frame != frame || last_.surroundings != surroundings) {
    Draw(form, frame);
    return {whole};
  }
  std::vector<Drawn> now = Inventory(form);
  std::vector<Change> changes = Changes(now);

  // An element that came into view with nothing in front of it, where nothing else is
  // drawn again, is drawn over what the frame already shows there: the pixels behind it
  // are the ones a whole drawing would put under it (the hit flash over the scene).
  std::vector<const Drawn*> over;
  for (const Change& c : changes) {
    if (c.appeared == nullptr) continue;
    const Rect extent = c.appeared->extent;
    bool inFront = true;
    for (const Drawn& d : now)
      inFront = inFront && (d.order >= c.appeared->order || Intersect(d.extent, extent).w == 0);
    if (inFront) over.push_back(c.appeared);
  }
  std::vector<Rect> damage;
  for (;;) {
    std::vector<Rect> areas;
    for (const Change& c : changes) {
      if (std::find(over.begin(), over.end(), c.appeared) == over.end()) areas.push_back(c.area);
    }
    damage = Merge(std::move(areas), now);
    // Past half the window, one pass over all of it costs less than several over parts.
    long area = 0;
    for (const Rect& r : damage) area += static_cast<long>(r.w) * r.h;
    if (area * 2 > static_cast<long>(kClientWidth) * kClientHeight) {
      damage = {whole};
      over.clear();
    }
    // An area drawn again that reaches an element to be drawn over draws it there: the
    // element is drawn with the areas instead (drawing it twice would blend it twice).
    const auto reached = std::find_if(over.begin(), over.end(), [&damage](const Drawn* d) {
      return std::any_of(damage.begin(), damage.end(), [d](const Rect& r) { return Intersect(r, d->extent).w > 0; });
    });
    if (reached == over.end()) break;
    over.erase(reached);
  }
  for (const Rect& r : damage) DrawWithin(form, frame, r);
  for (const Drawn* d : over) {
    DrawElement(form, *d->element, frame, d->extent);
    SDL_SetClipRect(frame, nullptr);
    damage.push_back(d->extent);
  }
  last_.elements = std::move(now);
  return damage;
}

Rect Renderer::Extent(const Element& e) {
  Rect extent = ClipToClient(e.Bounds());
  if (e.Kind() == ElementKind::Picture && static_cast<const PictureBox&>(e).Picture.get().image() == nullptr) {
    return {};  // an empty picture shows nothing
  }
  if (e.Kind() == ElementKind::Label) {
    const auto& l = static_cast<const Label&>(e);
    if (!l.Opaque && l.Caption.empty()) return {};  // nor does a clear label without text
    // A label drawn on one line draws the whole line, wherever it ends.
    Rect box;
    if (Line(l, box) != nullptr) extent = Union(extent, ClipToClient(box));
  }
  return extent;
}

SDL_Surface* Renderer::Line(const Label& l, Rect& box) {
  if ((!l.AutoSize && !l.OneLine) || l.Caption.empty()) return nullptr;
  SDL_Surface* line = Text(l, l.Caption, l.ForeColor, 0, TTF_WRAPPED_ALIGN_LEFT);
  if (line == nullptr) return nullptr;
  box = {l.Left, l.Top, line->w, line->h};
  if (l.AutoSize) return line;
  if (line->w <= l.Width) return nullptr;  // it fits: drawn as every label is
  if (l.Alignment == Align::Center) box.x = l.Left + (l.Width - line->w) / 2;
  if (l.Alignment == Align::Right) box.x = l.Left + l.Width - line->w;
  return line;
}

std::vector<Renderer::Drawn> Renderer::Inventory(const Form& form) {
  std::vector<Drawn> drawn;
  const auto& elements = form.Elements();
  for (size_t i = 0; i < elements.size(); ++i) {
    const Element& e = *elements[i];
    if (!e.Visible || ClipToClient(e.Bounds()).w == 0) continue;
    bool scaled = false;
    if (e.Kind() == ElementKind::Picture) {
      const auto& p = static_cast<const PictureBox&>(e);
      const Image* image = p.Picture.get().image();
      scaled = image != nullptr && p.Stretch && (image->width() != e.Width || image->height() != e.Height);
    }
    drawn.push_back({&e, i, form.LookOf(e), Extent(e), scaled});
  }
  return drawn;
}

std::vector<Renderer::Change> Renderer::Changes(const std::vector<Drawn>& now) const {
  // Both lists run in drawing order: walk them side by side.
  std::vector<Change> changes;
  const std::vector<Drawn>& before = last_.elements;
  size_t a = 0, b = 0;
  while (a < before.size() || b < now.size()) {
    if (b == now.size() || (a < before.size() && before[a].order < now[b].order)) {
      changes.push_back({before[a++].extent, nullptr});
    } else if (a == before.size() || now[b].order < before[a].order) {
      changes.push_back({now[b].extent, &now[b]});
      ++b;
    } else {
      const Drawn& was = before[a++];
      const Drawn& is = now[b++];
      if (was.element == is.element && was.look == is.look && was.extent == is.extent) continue;
      changes.push_back({was.extent, nullptr});
      changes.push_back({is.extent, nullptr});
    }
  }
  return changes;
}

std::vector<Rect> Renderer::Merge(std::vector<Rect> damage, const std::vector<Drawn>& now) {
  std::erase_if(damage, [](const Rect& r) { return r.w <= 0 || r.h <= 0; });
  // A stretched picture is drawn whole or not at all (scaling a part of it could round
  // differently), and areas that overlap are drawn once.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < damage.size() && !merged; ++i) {
      for (const Drawn& d : now) {
        if (!d.scaled || Intersect(damage[i], d.extent).w == 0) continue;
        const Rect grown = Union(damage[i], d.extent);
        merged = merged || grown != damage[i];
        damage[i] = grown;
      }
      for (size_t j = i + 1; j < damage.size() && !merged; ++j) {
        if (Intersect(damage[i], damage[j]).w > 0) {
          damage[i] = Union(damage[i], damage[j]);
          damage.erase(damage.begin() + static_cast<ptrdiff_t>(j));
          merged = true;
        }
      }
    }
  }
  return damage;
}

void Renderer::DrawElement(const Form& form, const Element& e, SDL_Surface* frame, Rect limit) {
  const Rect area = ClipToClient(e.Bounds());
  if (!e.Visible || area.w == 0) return;
  // What lies wholly outside the area being drawn is passed by, except a label that keeps
  // its caption on one line, which can draw past its own rectangle.
  const bool oneLine =
      e.Kind() == ElementKind::Label && (static_cast<const Label&>(e).AutoSize || static_cast<const Label&>(e).OneLine);
  if (!oneLine && Intersect(area, limit).w == 0) return;
  ClipTo clip(frame, area, limit);
  switch (e.Kind()) {
    case ElementKind::Picture: DrawPicture(static_cast<const PictureBox&>(e), frame); break;
    case ElementKind::Label: DrawLabel(static_cast<const Label&>(e), frame, limit); break;
    case ElementKind::Rectangle: {
      const auto& s = static_cast<const Shape&>(e);
      if (s.Fill == FillStyle::Solid) Fill(frame, e.Bounds(), s.FillColor);
      if (s.Fill == FillStyle::DiagonalCross) CrossHatch(frame, e.Bounds(), s.FillColor);
      if (s.BorderVisible) Outline(frame, e.Bounds(), s.BorderWidth, s.BorderColor);
      break;
    }
    case ElementKind::Button: DrawButton(static_cast<const Button&>(e), frame); break;
    case ElementKind::TextBox: DrawTextBox(form, static_cast<const TextBox&>(e), frame); break;
  }
}

void Renderer::DrawPicture(const PictureBox& p, SDL_Surface* frame) {
  const Image* image = p.Picture.get().image();
  if (image == nullptr) return;
  if (p.Stretch && (image->width() != p.Width || image->height() != p.Height)) {
    SDL_Rect to{p.Left, p.Top, p.Width, p.Height};
    if (SDL_Surface* pixels = image->surface()) SDL_BlitScaled(pixels, nullptr, frame, &to);
  } else {
    Blit(Drawable(image->surface(), frame), frame, p.Left, p.Top);
  }
}

void Renderer::DrawLabel(const Label& l, SDL_Surface* frame, Rect limit) {
  Rect box;
  if (SDL_Surface* line = Line(l, box)) {
    const Rect reach = Union(box, l.Bounds());
    const Rect fitted = Intersect(ClipToClient(reach), limit);
    const SDL_Rect within{fitted.x, fitted.y, fitted.w, fitted.h};
    SDL_SetClipRect(frame, &within);
    if (l.Opaque) Fill(frame, reach, l.BackColor);
    Blit(line, frame, box.x, box.y);
    return;
  }
  if (l.Opaque) Fill(frame, l.Bounds(), l.BackColor);
  if (l.Caption.empty()) return;
  const int align = l.Alignment == Align::Center  ? TTF_WRAPPED_ALIGN_CENTER
                    : l.Alignment == Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                  : TTF_WRAPPED_ALIGN_LEFT;
  // The lines are as wide as the label; a word wider than that is cut at its edge.
  if (SDL_Surface* text = Text(l, l.Caption, l.ForeColor, std::max(1, l.Width), align)) {
    Blit(text, frame, l.Left, l.Top);
  }
}

void Renderer::DrawButton(const Button& b, SDL_Surface* frame) {
  const Rect r = b.Bounds();
  Fill(frame, r, kButtonFace);
  Outline(frame, r, 1, kBlack);
  Fill(frame, {r.x + 1, r.y + 1, r.w - 2, 1}, kWhite);
  Fill(frame, {r.x + 1, r.y + 1, 1, r.h - 2}, kWhite);
  Fill(frame, {r.x + 1, r.y + r.h - 2, r.w - 2, 1}, kButtonShadow);
  Fill(frame, {r.x + r.w - 2, r.y + 1, 1, r.h - 2}, kButtonShadow);
  const auto [caption, mark] = WithoutAccessMark(b.Caption);
  if (caption.empty()) return;
  const Color ink = b.Enabled ? kBlack : kButtonShadow;
  SDL_Surface* text = Text(b, caption, ink, 0, TTF_WRAPPED_ALIGN_LEFT);
  if (text == nullptr) return;
  const int x = r.x + (r.w - text->w) / 2, y = r.y + (r.h - text->h) / 2;
  Blit(text, frame, x, y);
  if (mark != std::string::npos) {
    TTF_Font* font = fonts_.Get(b);
    int before = 0, through = 0, h = 0;
    TTF_SizeUTF8(font, caption.substr(0, mark).c_str(), &before, &h);
    TTF_SizeUTF8(font, caption.substr(0, mark + 1).c_str(), &through, &h);
    Fill(frame, {x + before, y + TTF_FontAscent(font) + 1, through - before, 1}, ink);
  }
}

void Renderer::DrawTextBox(const Form& form, const TextBox& t, SDL_Surface* frame) {
  const Rect r = t.Bounds();
  Fill(frame, r, t.BackColor);
  Fill(frame, {r.x, r.y, r.w, 1}, kButtonShadow);
  Fill(frame, {r.x, r.y, 1, r.h}, kButtonShadow);
  Fill(frame, {r.x + 1, r.y + 1, r.w - 2, 1}, kBlack);
  Fill(frame, {r.x + 1, r.y + 1, 1, r.h - 2}, kBlack);
  Fill(frame, {r.x, r.y + r.h - 1, r.w, 1}, kWhite);
  Fill(frame, {r.x + r.w - 1, r.y, 1, r.h}, kWhite);
  TTF_Font* font = fonts_.Get(t);
  const int lineHeight = TTF_FontHeight(font);
  const int y = r.y + (r.h - lineHeight) / 2;
  SDL_Surface* text = t.Text.empty() ? nullptr : Text(t, t.Text, t.ForeColor, 0, TTF_WRAPPED_ALIGN_LEFT);
  const int width = text != nullptr ? text->w : 0;
  int caret = width;
  if (t.Caret() < t.Length()) {
    size_t bytes = 0;
    for (size_t n = 0; bytes < t.Text.size(); ++bytes) {
      if ((static_cast<unsigned char>(t.Text[bytes]) & 0xC0) != 0x80 && n++ == t.Caret()) break;
    }
    int h = 0;
    TTF_SizeUTF8(font, t.Text.substr(0, bytes).c_str(), &caret, &h);
  }
  // Text wider than the box slides left, so that the end being typed stays in view,
  // and back right when the caret goes before what is in view.
  int x = std::min(r.x + 4, r.x + r.w - 5 - width);
  x = std::max(x, r.x + 4 - caret);
  if (text != nullptr) Blit(text, frame, x, y);
  if (form.Focus() == &t) Fill(frame, {x + caret, y + 1, 1, lineHeight - 2}, t.ForeColor);
}

void Renderer::DrawWithin(const Form& form, SDL_Surface* frame, Rect limit) {
  const SDL_Rect limitBox{limit.x, limit.y, limit.w, limit.h};
  SDL_SetClipRect(frame, &limitBox);
  struct Unclip {  // whatever draws next draws on the whole frame
    SDL_Surface* frame;
    ~Unclip() { SDL_SetClipRect(frame, nullptr); }
  } unclip{frame};
  const Image* backImage = form.IsLoaded() ? form.Picture.image() : nullptr;
  SDL_Surface* back = backImage != nullptr ? Drawable(backImage->surface(), frame) : nullptr;

  // A picture that covers the whole window with no pixel to see through hides everything
  // behind it: drawing starts with the front-most such picture (the title's backgrounds),
  // else with the window's colour and its own background. The pixels are the same; the
  // time spent on them is not (filling the frame alone was half of it).
  const auto& elements = form.Elements();
  auto first = elements.rbegin();
  bool hidden = false;
  for (auto it = elements.begin(); form.IsLoaded() && !hidden && it != elements.end(); ++it) {
    const Element& e = **it;
    const Rect whole{0, 0, kClientWidth, kClientHeight};
    if (e.Kind() != ElementKind::Picture || !e.Visible || ClipToClient(e.Bounds()) != whole) continue;
    const auto& p = static_cast<const PictureBox&>(e);
    const Image* image = p.Picture.get().image();
    if (image == nullptr || (p.Stretch && (image->width() != e.Width || image->height() != e.Height))) continue;
    if (HidesTheWindow(Drawable(image->surface(), frame), {e.Left, e.Top})) {
      first = std::make_reverse_iterator(it + 1);
      hidden = true;
    }
  }
  if (!hidden) {
    if (!HidesTheWindow(back, {0, 0})) Fill(frame, {0, 0, kClientWidth, kClientHeight}, form.BackColor);
    if (!form.IsLoaded()) return;
    Blit(back, frame, 0, 0);
  }

  for (auto it = first; it != elements.rend(); ++it) DrawElement(form, **it, frame, limit);

  // The hover text, as a small yellow note under the pointer.
  const std::string tip = form.ToolTip();
  if (!tip.empty()) {
    TextStyle style{"MS Sans Serif", 8.25, false, false};
    if (SDL_Surface* text = Text(style, tip, kBlack, 0, TTF_WRAPPED_ALIGN_LEFT)) {
      const Point at = form.CursorPos();
      Rect box{at.x, at.y + 21, text->w + 6, text->h + 2};
      box.x = std::clamp(box.x, 0, kClientWidth - box.w);
      if (box.y + box.h > kClientHeight) box.y = at.y - box.h - 2;
      Fill(frame, box, Color::Hex(0xFFFFE1));
      Outline(frame, box, 1, kBlack);
      Blit(text, frame, box.x + 3, box.y + 1);
    }
  }
}

std::vector<uint8_t> Renderer::ToRgba(SDL_Surface* frame) {
  std::vector<uint8_t> rgba(static_cast<size_t>(frame->w * frame->h * 4));
  SDL_ConvertPixels(frame->w, frame->h, frame->format->format, frame->pixels, frame->pitch, SDL_PIXELFORMAT_RGBA32,
                    rgba.data(), frame->w * 4);
  return rgba;
}

namespace {

/// The PNG of a frame, made in memory: the file is then written like every output file.
bool EncodePng(SDL_Surface* frame, std::string& png, std::string& error) {
  SDL_RWops* into = SDL_AllocRW();
  if (into == nullptr) {
    error = SDL_GetError();
    return false;
  }
  into->hidden.unknown.data1 = &png;
  into->size = [](SDL_RWops*) -> Sint64 { return -1; };
  into->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  into->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  into->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(rw->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  into->close = [](SDL_RWops*) { return 0; };
  const bool made = IMG_SavePNG_RW(frame, into, 0) == 0;
  if (!made) error = IMG_GetError();
  SDL_FreeRW(into);
  return made;
}

}  // namespace

bool Renderer::SavePng(SDL_Surface* frame, const std::string& path, std::string* error, const ProtectedFiles& keep) {
  std::string png, why;
  if (EncodePng(frame, png, why)) {
    try {
      WriteOutputFile(path, png, keep);
      return true;
    } catch (const OutputError& e) {
      why = e.reason();
    }
  }
  if (error != nullptr) *error = why;
  return false;
}

}  // namespace plink
