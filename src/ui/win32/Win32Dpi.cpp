/*
 * Declares the process's DPI awareness and answers DPI and scale questions for windows. A DPI kept
 * as a window property comes first, then what the system reports for the window, then the system's
 * DPI. Functions that a system may lack are looked up by name, and each caller has a fallback.
 */
#include "Win32Dpi.h"

#include <cstdint>

namespace marqel::ui::win32 {
namespace {

// The window property that keeps a top-level window's DPI once WM_DPICHANGED has given it.
constexpr const char* kDpiProperty = "Marqel.Dpi";

// Gives nullptr when the library or the function is missing. A library loaded here is not freed,
// so the pointer stays valid.
template <class Function>
Function SystemCall(const char* library, const char* name) {
  HMODULE module = GetModuleHandleA(library);
  if (module == nullptr) module = LoadLibraryA(library);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The DPI awareness contexts, as windef.h of Windows 10 defines them.
const auto kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-4));
const auto kPerMonitorAware = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-3));
constexpr int kProcessPerMonitorDpiAware = 2;  // PROCESS_PER_MONITOR_DPI_AWARE of shellscalingapi.h

}  // namespace

void DeclareDpiAwareness() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  if (auto set = SystemCall<SetContext>("user32.dll", "SetProcessDpiAwarenessContext")) {
    // Tried from newest to oldest; the error read below belongs to the second call, as it is
    // reached only when both failed.
    if (set(kPerMonitorAwareV2) != FALSE || set(kPerMonitorAware) != FALSE) return;
    if (GetLastError() == ERROR_ACCESS_DENIED) return;  // declared already, by the manifest
  }
  using SetAwareness = HRESULT(WINAPI*)(int);
  if (auto set = SystemCall<SetAwareness>("shcore.dll", "SetProcessDpiAwareness")) {
    if (SUCCEEDED(set(kProcessPerMonitorDpiAware))) return;
  }
  SetProcessDPIAware();
}

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) return 96;
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

int WindowDpi(HWND topLevel) {
  if (HANDLE kept = GetPropA(topLevel, kDpiProperty)) return static_cast<int>(reinterpret_cast<std::intptr_t>(kept));
  using GetDpi = UINT(WINAPI*)(HWND);
  static const auto getDpi = SystemCall<GetDpi>("user32.dll", "GetDpiForWindow");
  const int dpi = getDpi != nullptr && topLevel != nullptr ? static_cast<int>(getDpi(topLevel)) : 0;
  return dpi > 0 ? dpi : SystemDpi();
}

void KeepWindowDpi(HWND topLevel, int dpi) {
  // A stored 0 would read back as no property at all, so only positive values are kept.
  if (dpi > 0) SetPropA(topLevel, kDpiProperty, reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(dpi)));
}

void ForgetWindowDpi(HWND topLevel) { RemovePropA(topLevel, kDpiProperty); }

DeviceScale ScaleOf(HWND window) {
  HWND topLevel = window == nullptr ? nullptr : GetAncestor(window, GA_ROOT);
  return DeviceScale::FromDpi(topLevel == nullptr ? SystemDpi() : WindowDpi(topLevel));
}

int SystemMetricAt(int index, const DeviceScale& scale) {
  // Scaling 96 logical pixels gives back the DPI: 144 at a scale of 1.5.
  const auto dpi = static_cast<UINT>(scale.ToDevice(96));
  using GetMetric = int(WINAPI*)(int, UINT);
  static const auto getMetric = SystemCall<GetMetric>("user32.dll", "GetSystemMetricsForDpi");
  if (getMetric != nullptr) return getMetric(index, dpi);
  // GetSystemMetrics answers for the system's DPI, so only the ratio is applied: 144 over a system
  // DPI of 96 turns 16 pixels into 24.
  const DeviceScale fromSystem(static_cast<double>(dpi) / SystemDpi());
  return fromSystem.ToDevice(GetSystemMetrics(index));
}

}  // namespace marqel::ui::win32
