// One line of text drawn with Pango in a designed font: measured, then drawn left-justified,
// right-justified or centred within a width, from the top of its row.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "ui/Types.h"

namespace marqel::ui::gtk {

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

// GTK wants UTF-8: the program's texts as ui/ProgramText.h reads them, and typed text back as
// Latin-1, which the fields' filters keep to.
std::string ToGtkText(const std::string& text);
std::string Latin1FromUtf8(const char* text);

}  // namespace marqel::ui::gtk
