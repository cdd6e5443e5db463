/* Moves the pointer as a hand would, through XTest so that the server treats it as a device's
 * motion (raw events included): fifty steps a second along a circle in the middle of the
 * screen, never near the left edge. Runs until it is killed. */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <math.h>
#include <stdio.h>
#include <time.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  const struct timespec step = {0, 20 * 1000 * 1000};
  for (unsigned long i = 0;; ++i) {
    const double angle = (double)(i % 200) * 2.0 * M_PI / 200.0;
    XTestFakeMotionEvent(display, -1, 500 + (int)(200.0 * cos(angle)), 400 + (int)(150.0 * sin(angle)), 0);
    XFlush(display);
    nanosleep(&step, NULL);
  }
}
