// destroy_window ID: destroys the X window ID from outside its program, as a hostile or
// mistaken client can (XDestroyWindow); the program that made the window stays connected.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: destroy_window WINDOW-ID\n");
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) return 1;
  const auto window = static_cast<xcb_window_t>(std::strtoul(argv[1], nullptr, 0));
  xcb_generic_error_t* error = xcb_request_check(connection, xcb_destroy_window_checked(connection, window));
  const int status = error == nullptr ? 0 : 1;
  std::free(error);
  xcb_disconnect(connection);
  return status;
}
