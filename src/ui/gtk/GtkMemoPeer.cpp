#include "GtkMemoPeer.h"

#include "GtkLook.h"
#include "GtkText.h"

namespace marqel::ui::gtk {

GtkMemoPeer::GtkMemoPeer(TMemo& memo) : GtkControlPeer(memo, gtk_drawing_area_new()), memo_(memo) {
  g_signal_connect(Widget(), "draw", G_CALLBACK(OnDraw), this);
  ApplyAll();
}

// A screen reader reads the rows as the widget's accessible name, one row a line.
void GtkMemoPeer::ApplyLines() {
  std::string rows;
  for (const std::string& text : memo_.Lines().Lines()) {
    if (!rows.empty()) rows += '\n';
    rows += text;
  }
  atk_object_set_name(gtk_widget_get_accessible(Widget()), ToGtkText(rows).c_str());
  gtk_widget_queue_draw(Widget());
}

gboolean GtkMemoPeer::OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self) {
  const TMemo& memo = static_cast<GtkMemoPeer*>(self)->memo_;
  const int width = gtk_widget_get_allocated_width(widget);
  const int height = gtk_widget_get_allocated_height(widget);
  FillRect(cr, 0, 0, width, height, memo.Color());
  DrawBox(cr, 0, 0, width, height, false);
  // The text area: inside the one-pixel border, two pixels in at the sides and one at the top.
  const int left = 3;
  const int areaWidth = width - 6;
  const int bottom = height - 1;
  // Keeps long lines and a partly visible last row off the border. At height 40 rows start at 2,
  // 15 and 28, and the third is cut at 39.
  cairo_rectangle(cr, 1, 1, width - 2, height - 2);
  cairo_clip(cr);
  int top = 2;
  for (const std::string& text : memo.Lines().Lines()) {
    if (top >= bottom) break;
    TextLine line(cr, memo.Font(), text);
    // Centres the line in its row: a height of 11 starts 1 pixel lower, one of 15 a pixel higher.
    line.Draw(left, top + (kRowPitch - line.Height()) / 2, areaWidth, memo.Alignment());
    top += kRowPitch;
  }
  return FALSE;
}

}  // namespace marqel::ui::gtk
