// Prints the texts of the visible top-level windows whose title begins with TITLE and of their
// visible child windows, one a line, as a user reads them on the screen; with BUTTON, then
// presses the visible button of that text in them, as a click would:
//   window-texts.exe TITLE [BUTTON]
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

const char* wanted = nullptr;
const char* button = nullptr;

void PrintText(HWND window) {
  char text[1024] = {};
  if (GetWindowTextA(window, text, sizeof text) > 0) std::printf("%s\n", text);
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  if (!IsWindowVisible(child)) return TRUE;
  PrintText(child);
  char text[1024] = {};
  GetWindowTextA(child, text, sizeof text);
  if (button != nullptr && std::strcmp(text, button) == 0) PostMessageA(child, BM_CLICK, 0, 0);
  return TRUE;
}

BOOL CALLBACK PrintWanted(HWND window, LPARAM) {
  char title[1024] = {};
  GetWindowTextA(window, title, sizeof title);
  if (IsWindowVisible(window) && std::strncmp(title, wanted, std::strlen(wanted)) == 0) {
    PrintText(window);
    EnumChildWindows(window, &PrintChild, 0);
  }
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: window-texts.exe TITLE [BUTTON]\n");
    return 2;
  }
  wanted = argv[1];
  if (argc == 3) button = argv[2];
  EnumWindows(&PrintWanted, 0);
  return 0;
}
