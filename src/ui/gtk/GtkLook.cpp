/*
 * Turns the model's colours and fonts into what GTK, Pango and cairo take, and draws the boxes and
 * fills that the painting peers share. Colours pass through ToRgb, whether they end up in a style
 * sheet or on a cairo context, so both show the same shade. Styling has two layers: one sheet for
 * the whole screen, and over it a small sheet per widget that SetWidgetCss swaps whenever font or
 * colour changes.
 */
#include "GtkLook.h"

#include "ui/Look.h"

namespace marqel::ui::gtk {
namespace {

// The widget's object data under this key holds its current provider, which is how the next
// SetWidgetCss finds the one to remove.
constexpr const char* kProviderKey = "marqel-css";

// The classic light-grey desktop: the colours the X11 strip shows under Qt's default palette.
constexpr Rgb kButtonFace{0xEF / 255.0, 0xEF / 255.0, 0xEF / 255.0};
constexpr Rgb kLight{1.0, 1.0, 1.0};
// The same grey as the button and entry borders in the style sheet below; change them together to
// keep drawn and styled edges alike.
constexpr Rgb kShadow{0x9F / 255.0, 0x9F / 255.0, 0x9F / 255.0};

// The `*` rule strips every node first; the later, more specific selectors give back only the
// borders, margins and outlines wanted. A check box is 13 pixels plus its two borders, 15 in all,
// so the 7-pixel radius of the round class makes it all but a circle.
constexpr const char* kStyleSheet = R"css(
* { padding: 0; margin: 0; min-width: 0; min-height: 0; box-shadow: none; text-shadow: none;
    -gtk-outline-radius: 0; outline-width: 0; }
button { border: 1px solid #9f9f9f; border-radius: 0; background-image: none; background-color: #efefef; }
button:hover { background-color: #f6f6f6; }
button:active { background-color: #d8d8d8; }
entry { border: 1px solid #9f9f9f; border-radius: 0; padding: 0 2px; background-image: none; }
entry.flat { border: none; padding: 0; }
checkbutton { padding: 0; }
checkbutton check { min-width: 13px; min-height: 13px; margin: 0 4px 0 0;
    border: 1px solid #7f7f7f; background-image: none; background-color: #ffffff; }
checkbutton.marqel-round check { border-radius: 7px; }
checkbutton.marqel-round check:checked { -gtk-icon-source: none;
    background-image: radial-gradient(circle, #000000 2px, #ffffff 3px); }
checkbutton check:disabled { background-color: #efefef; border-color: #b0b0b0; }
checkbutton label:disabled { color: #8f8f8f; }
/* The keyboard focus, once the keyboard is used in the window: GTK draws it as the outline, a
   frame inside a button's border and around a box with its caption; a field shows it as its
   border while it has the focus. */
button { outline: 1px solid #26709e; outline-offset: -2px; }
checkbutton { outline: 1px solid #26709e; outline-offset: -1px; }
entry:focus { border-color: #308cc6; }
)css";

}  // namespace

// The desktop's own colours are those of the classic light-grey desktop.
Rgb ToRgb(TColor color) {
  // Colours with fixed components are settled here; of the rest, only window text and window have
  // their own values, and any other falls through to the button face.
  if (const std::optional<Rgb8> fixed = FixedColor(color)) {
    return {fixed->Red / 255.0, fixed->Green / 255.0, fixed->Blue / 255.0};
  }
  if (color == TColor::clWindowText) return {0, 0, 0};
  if (color == TColor::clWindow) return {1, 1, 1};
  return kButtonFace;
}

// Adding 0.5 rounds to the nearest byte instead of cutting down: 0xEF / 255.0 comes back as 239.5,
// is cut to 239 and printed as ef.
std::string CssColor(TColor color) {
  const Rgb rgb = ToRgb(color);
  char text[32];
  g_snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(rgb.Red * 255 + 0.5),
             static_cast<int>(rgb.Green * 255 + 0.5), static_cast<int>(rgb.Blue * 255 + 0.5));
  return text;
}

PangoFontDescription* ToPangoFont(const TFont& font) {
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, StandInFace(font).c_str());
  // An absolute size is in device units rather than points, so the screen's DPI does not scale it:
  // 13 pixels become 13 * 1024 = 13312 Pango units.
  pango_font_description_set_absolute_size(description, PixelHeight(font) * PANGO_SCALE);
  pango_font_description_set_weight(description, font.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  return description;
}

std::string WidgetCss(const TFont& font, const TColor* background) {
  std::string css = "* { font-family: \"" + StandInFace(font) + "\"; font-size: " + std::to_string(PixelHeight(font)) +
                    "px; font-weight: " + (font.Bold ? "bold" : "normal") + "; color: " + CssColor(font.Color) + ";";
  // A null background leaves the property out altogether, so the screen-wide sheet still decides
  // it, hover and pressed shades included.
  if (background != nullptr) css += " background-color: " + CssColor(*background) + ";";
  return css + " }";
}

void SetWidgetCss(GtkWidget* widget, const std::string& css) {
  GtkStyleContext* context = gtk_widget_get_style_context(widget);
  auto* old = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(widget), kProviderKey));
  // Without this, each change of font or colour would leave one more provider on the context.
  if (old != nullptr) gtk_style_context_remove_provider(context, GTK_STYLE_PROVIDER(old));
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  // One step above the screen-wide sheet, because GTK ranks providers by priority before
  // selectors: even this plain `*` rule beats `button:hover` there. A provider added to a widget's
  // own context does not style its child widgets.
  gtk_style_context_add_provider(context, GTK_STYLE_PROVIDER(provider), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
  // Hands the creation reference to the widget, which drops it when the next provider takes the
  // key or the widget is finalized.
  g_object_set_data_full(G_OBJECT(widget), kProviderKey, provider, g_object_unref);
}

void InstallStyleSheet() {
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, kStyleSheet, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

// Lines run through pixel centres, so that a stroke of width 1 fills whole pixels instead of
// smearing over two: with x 0 and width 10 the right edge lies at 9.5 and covers 9 to 10. An empty
// or negative size draws nothing.
void DrawBox(cairo_t* cr, double x, double y, double width, double height, bool raised) {
  if (width <= 0 || height <= 0) return;
  const Rgb topLeft = raised ? kLight : kShadow;
  const Rgb bottomRight = raised ? kShadow : kLight;
  cairo_set_line_width(cr, 1);
  cairo_set_source_rgb(cr, topLeft.Red, topLeft.Green, topLeft.Blue);
  cairo_move_to(cr, x + width - 0.5, y + 0.5);
  cairo_line_to(cr, x + 0.5, y + 0.5);
  cairo_line_to(cr, x + 0.5, y + height - 0.5);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, bottomRight.Red, bottomRight.Green, bottomRight.Blue);
  // Drawn second and out to the full edges, so the top-right and bottom-left corner pixels take
  // this colour.
  cairo_move_to(cr, x + width - 0.5, y);
  cairo_line_to(cr, x + width - 0.5, y + height - 0.5);
  cairo_line_to(cr, x, y + height - 0.5);
  cairo_stroke(cr);
}

void FillRect(cairo_t* cr, double x, double y, double width, double height, TColor color) {
  const Rgb rgb = ToRgb(color);
  cairo_set_source_rgb(cr, rgb.Red, rgb.Green, rgb.Blue);
  cairo_rectangle(cr, x, y, width, height);
  cairo_fill(cr);
}

}  // namespace marqel::ui::gtk
