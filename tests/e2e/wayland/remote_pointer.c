/* A pointer for the end-to-end tests on a headless GNOME compositor (mutter), through its
 * remote-desktop D-Bus interface: one session held open for the program's life (mutter ends a
 * session whose client leaves). Commands, one a line, on standard input:
 *   by DX DY     moves the pointer by DX, DY pixels (the compositor stops it at the screen's edges)
 *   down / up    presses or releases the left button
 *   click        both
 * After each command it answers "ok" on standard output, once mutter has taken it. */
#include <gio/gio.h>
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>

static const char *kService = "org.gnome.Mutter.RemoteDesktop";

static gboolean call(GDBusConnection *bus, const char *path, const char *interface, const char *method,
                     GVariant *args, GVariant **reply) {
  GError *error = NULL;
  GVariant *result = g_dbus_connection_call_sync(bus, kService, path, interface, method, args, NULL,
                                                 G_DBUS_CALL_FLAGS_NONE, 5000, NULL, &error);
  if (result == NULL) {
    fprintf(stderr, "remote_pointer: %s: %s\n", method, error->message);
    g_error_free(error);
    return FALSE;
  }
  if (reply != NULL) *reply = result;
  else g_variant_unref(result);
  return TRUE;
}

int main(void) {
  GError *error = NULL;
  GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
  if (bus == NULL) {
    fprintf(stderr, "remote_pointer: no session bus: %s\n", error->message);
    return 1;
  }
  GVariant *reply = NULL;
  if (!call(bus, "/org/gnome/Mutter/RemoteDesktop", kService, "CreateSession", NULL, &reply)) return 1;
  gchar *session = NULL;
  g_variant_get(reply, "(o)", &session);
  g_variant_unref(reply);
  const char *iface = "org.gnome.Mutter.RemoteDesktop.Session";
  if (!call(bus, session, iface, "Start", NULL, NULL)) return 1;
  printf("ready\n");
  fflush(stdout);

  char line[128];
  while (fgets(line, sizeof line, stdin) != NULL) {
    double dx, dy;
    gboolean ok = TRUE;
    if (sscanf(line, "by %lf %lf", &dx, &dy) == 2) {
      ok = call(bus, session, iface, "NotifyPointerMotionRelative", g_variant_new("(dd)", dx, dy), NULL);
    } else if (strncmp(line, "down", 4) == 0 || strncmp(line, "click", 5) == 0) {
      ok = call(bus, session, iface, "NotifyPointerButton", g_variant_new("(ib)", BTN_LEFT, TRUE), NULL);
      if (ok && line[0] == 'c')
        ok = call(bus, session, iface, "NotifyPointerButton", g_variant_new("(ib)", BTN_LEFT, FALSE), NULL);
    } else if (strncmp(line, "up", 2) == 0) {
      ok = call(bus, session, iface, "NotifyPointerButton", g_variant_new("(ib)", BTN_LEFT, FALSE), NULL);
    } else if (strncmp(line, "quit", 4) == 0) {
      break;
    } else {
      fprintf(stderr, "remote_pointer: unknown command: %s", line);
      continue;
    }
    if (!ok) return 1;
    printf("ok\n");
    fflush(stdout);
  }
  call(bus, session, iface, "Stop", NULL, NULL);
  return 0;
}
