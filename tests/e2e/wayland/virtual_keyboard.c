/* A virtual keyboard for the end-to-end tests on a headless compositor: one keyboard, held open
 * for the whole test, with the keymap a real "us" keyboard has, so the program sees one keyboard
 * that stays (a keyboard that comes for each few keys, with a keymap of its own each time, moves
 * the compositor's keyboard focus and renumbers the keys under the toolkit). It reads commands,
 * one a line, from its standard input:
 *   key NAME...   presses and releases each key in turn; NAME is a keysym name (Tab, space,
 *                 Down, End, 5), "Shift+NAME" holds Shift around it
 *   type TEXT     types each character of TEXT (up to the end of the line), with Shift where
 *                 the keymap puts the character on the shifted level
 * After each command it answers "ok" on its standard output, once the compositor has taken it,
 * or "error ..." when a key is not on the keymap.
 * Usage: virtual_keyboard */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "test_client.h"

/* The evdev key codes are the XKB key codes less 8. */
enum { kEvdevOffset = 8 };

static struct wl_display *display;
static struct wl_seat *seat;
static struct zwp_virtual_keyboard_manager_v1 *manager;
static struct zwp_virtual_keyboard_v1 *keyboard;
static struct xkb_keymap *keymap;
static struct xkb_state *state;

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version) {
  (void)data, (void)version;
  if (strcmp(interface, wl_seat_interface.name) == 0 && seat == NULL) {
    seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
  } else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
    manager = wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
  }
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static int upload_keymap(void) {
  struct xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
  const struct xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
  keymap = context == NULL ? NULL : xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap == NULL) return -1;
  state = xkb_state_new(keymap);
  char *text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
  const size_t size = strlen(text) + 1;
  int fd = memfd_create("marqel-keymap", MFD_CLOEXEC);
  if (fd < 0 || write(fd, text, size) != (ssize_t)size) return -1;
  free(text);
  zwp_virtual_keyboard_v1_keymap(keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd, (uint32_t)size);
  close(fd);
  return 0;
}

/* The key code and level (0 plain, 1 shifted) of the first key that gives `sym` in the first
 * layout; 0 when no key does. */
static xkb_keycode_t find_key(xkb_keysym_t sym, int *level) {
  for (xkb_keycode_t code = xkb_keymap_min_keycode(keymap); code <= xkb_keymap_max_keycode(keymap); code++) {
    for (int l = 0; l < 2; l++) {
      const xkb_keysym_t *syms;
      int n = xkb_keymap_key_get_syms_by_level(keymap, code, 0, (xkb_level_index_t)l, &syms);
      if (n == 1 && syms[0] == sym) {
        *level = l;
        return code;
      }
    }
  }
  return 0;
}

static void send_key(xkb_keycode_t code, int down) {
  zwp_virtual_keyboard_v1_key(keyboard, now_ms(), code - kEvdevOffset,
                              down ? WL_KEYBOARD_KEY_STATE_PRESSED : WL_KEYBOARD_KEY_STATE_RELEASED);
  xkb_state_update_key(state, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
  zwp_virtual_keyboard_v1_modifiers(keyboard, xkb_state_serialize_mods(state, XKB_STATE_MODS_DEPRESSED),
                                    xkb_state_serialize_mods(state, XKB_STATE_MODS_LATCHED),
                                    xkb_state_serialize_mods(state, XKB_STATE_MODS_LOCKED),
                                    xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE));
  wl_display_roundtrip(display);
}

/* Presses and releases the key that gives `sym`, with Shift around it when `shift` is set or
 * the keymap puts `sym` on the shifted level. */
static int press(xkb_keysym_t sym, int shift) {
  int level = 0;
  xkb_keycode_t code = sym == XKB_KEY_NoSymbol ? 0 : find_key(sym, &level);
  int lshift = 0;
  xkb_keycode_t shift_code = find_key(XKB_KEY_Shift_L, &lshift);
  if (code == 0 || shift_code == 0) return -1;
  shift = shift || level == 1;
  if (shift) send_key(shift_code, 1);
  send_key(code, 1);
  send_key(code, 0);
  if (shift) send_key(shift_code, 0);
  return 0;
}

static int run_keys(char *names) {
  for (char *name = strtok(names, " \t\n"); name != NULL; name = strtok(NULL, " \t\n")) {
    int shift = strncmp(name, "Shift+", 6) == 0;
    if (press(xkb_keysym_from_name(shift ? name + 6 : name, XKB_KEYSYM_NO_FLAGS), shift) != 0) {
      printf("error: no key '%s'\n", name);
      return -1;
    }
  }
  return 0;
}

static int run_type(const char *text) {
  for (const unsigned char *c = (const unsigned char *)text; *c != '\0' && *c != '\n'; c++) {
    if (*c >= 0x80 || press(xkb_utf32_to_keysym(*c), 0) != 0) {
      printf("error: cannot type '%c'\n", *c);
      return -1;
    }
  }
  return 0;
}

int main(void) {
  display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "virtual_keyboard: no Wayland display\n");
    return 1;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (manager == NULL || seat == NULL) {
    fprintf(stderr, "virtual_keyboard: the compositor offers no zwp_virtual_keyboard_manager_v1\n");
    return 1;
  }
  keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
  if (upload_keymap() != 0) {
    fprintf(stderr, "virtual_keyboard: no \"us\" keymap\n");
    return 1;
  }
  wl_display_roundtrip(display);
  printf("ready\n");
  fflush(stdout);

  char line[512];
  while (fgets(line, sizeof line, stdin) != NULL) {
    int failed;
    if (strncmp(line, "key ", 4) == 0) {
      failed = run_keys(line + 4);
    } else if (strncmp(line, "type ", 5) == 0) {
      failed = run_type(line + 5);
    } else if (strncmp(line, "quit", 4) == 0) {
      break;
    } else {
      printf("error: unknown command: %s", line);
      failed = 1;
    }
    if (wl_display_roundtrip(display) < 0) return 1;
    if (!failed) printf("ok\n");
    fflush(stdout);
  }
  zwp_virtual_keyboard_v1_destroy(keyboard);
  wl_display_roundtrip(display);
  wl_display_disconnect(display);
  return 0;
}
