// One line of text drawn with Pango in a designed font: measured, then drawn left-justified,
// right-justified or centred within a width, from the top of its row.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "ui/Types.h"

namespace ui::gtk {

class TextLine {
 public:
  TextLine(cairo_t* cr, const TFont& font, const std::string& latin1Text);
  ~TextLine();
  TextLine(const TextLine&) = delete;
  TextLine& operator=(const TextLine&) = delete;

  int Width() const;
  int Height() const;
  void Draw(double left, double top, double width, TAlignment alignment) const;

 private:
  cairo_t* cr_;
  PangoLayout* layout_;
  TColor color_;
};

// The program's texts are single-byte (Latin-1); GTK wants UTF-8.
std::string Utf8FromLatin1(const std::string& text);
std::string Latin1FromUtf8(const char* text);

}  // namespace ui::gtk
