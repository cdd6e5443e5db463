/* The least any program that polls the pointer can cost: read it ten times a second over Xlib,
 * and do nothing else. The whole-process benchmark measures Marqel beside it. */
#include <X11/Xlib.h>
#include <stdio.h>
#include <time.h>

int main(void) {
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "cannot open the display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display);
  const struct timespec tick = {0, 100 * 1000 * 1000};
  for (;;) {
    Window rootReturn, child;
    int rootX, rootY, x, y;
    unsigned int mask;
    XQueryPointer(display, root, &rootReturn, &child, &rootX, &rootY, &x, &y, &mask);
    nanosleep(&tick, NULL);
  }
}
