// How the designed fonts and colours look in the GTK peers: the same faces as on X11 (the named
// fonts map to the metric-compatible faces Debian ships, heights are pixel heights), and a style
// sheet that takes the theme's padding and minimum sizes off the controls, so that each one has
// exactly its designed size.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "ui/Types.h"

namespace marqel::ui::gtk {

struct Rgb {
  double Red, Green, Blue;
};

Rgb ToRgb(TColor color);
std::string CssColor(TColor color);
// A Pango description of the font; the caller frees it.
PangoFontDescription* ToPangoFont(const TFont& font);

// The font, text colour and (when given) background of one widget, as a style sheet for it.
std::string WidgetCss(const TFont& font, const TColor* background);
// Replaces the style sheet that the peer gave `widget` before.
void SetWidgetCss(GtkWidget* widget, const std::string& css);

// The style sheet for every control, installed once for the screen.
void InstallStyleSheet();

// The raised or sunken 1-pixel box of a bevel, a memo's border and a group's frame.
void DrawBox(cairo_t* cr, double x, double y, double width, double height, bool raised);
void FillRect(cairo_t* cr, double x, double y, double width, double height, TColor color);

}  // namespace marqel::ui::gtk
