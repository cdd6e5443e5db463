/*
 * Keeps a line of text in a Pango layout, whose size Width and Height read and Draw uses to place
 * it, and converts between the program's text and GTK's UTF-8.
 */
#include "GtkText.h"

#include "ui/ProgramText.h"

#include "GtkLook.h"

namespace marqel::ui::gtk {

// The layout is owned and released by the destructor; cr is only borrowed and must outlive this
// object.
TextLine::TextLine(cairo_t* cr, const TFont& font, const std::string& latin1Text)
    : cr_(cr), layout_(pango_cairo_create_layout(cr)), color_(font.Color) {
  PangoFontDescription* description = ToPangoFont(font);
  pango_layout_set_font_description(layout_, description);
  pango_font_description_free(description);
  const std::string text = ToGtkText(latin1Text);
  pango_layout_set_text(layout_, text.c_str(), -1);
}

TextLine::~TextLine() { g_object_unref(layout_); }

int TextLine::Width() const {
  int width = 0;
  pango_layout_get_pixel_size(layout_, &width, nullptr);
  return width;
}

int TextLine::Height() const {
  int height = 0;
  pango_layout_get_pixel_size(layout_, nullptr, &height);
  return height;
}

void TextLine::Draw(double left, double top, double width, TAlignment alignment) const {
  double x = left;
  if (alignment == TAlignment::taRightJustify) x = left + width - Width();
  if (alignment == TAlignment::taCenter) x = left + (width - Width()) / 2.0;
  const Rgb rgb = ToRgb(color_);
  cairo_set_source_rgb(cr_, rgb.Red, rgb.Green, rgb.Blue);
  // The start is cut to a whole pixel: a text 40 wide, centred in a width of 101 from 10, gives
  // 40.5 and is drawn at 40.
  cairo_move_to(cr_, static_cast<int>(x), top);
  pango_cairo_show_layout(cr_, layout_);
}

std::string ToGtkText(const std::string& text) { return ShownAsUtf8(text); }

std::string Latin1FromUtf8(const char* text) {
  std::string result;
  for (const char* p = text; *p != '\0'; p = g_utf8_next_char(p)) {
    const gunichar c = g_utf8_get_char(p);
    // U+00E9, two bytes in UTF-8, becomes the one byte 0xE9; U+20AC does not fit and becomes a
    // question mark.
    result += c < 0x100 ? static_cast<char>(c) : '?';
  }
  return result;
}

}  // namespace marqel::ui::gtk
