/* Moves the pointer to X Y as a device's motion does, through XTest: the server reports it as
 * raw motion, where a program's warp (xdotool mousemove) is a WarpPointer request.
 * Usage: device_move X Y */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: device_move X Y\n");
    return 2;
  }
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "device_move: cannot open the display\n");
    return 1;
  }
  XTestFakeMotionEvent(display, -1, atoi(argv[1]), atoi(argv[2]), 0);
  XSync(display, False);
  XCloseDisplay(display);
  return 0;
}
