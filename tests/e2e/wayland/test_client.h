/* What the tests' own Wayland clients (the virtual pointer and keyboard) share: the event time
 * their requests carry, and the registry's removal event, which they have no use for. */
#pragma once

#include <stdint.h>
#include <time.h>
#include <wayland-client.h>

static inline uint32_t now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static inline void on_global_remove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data, (void)registry, (void)name;
}
