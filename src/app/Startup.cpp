#include "Startup.h"

#include "prefs/Unit2.h"
#include "prefs/registry/Registry.h"
#include "host/Host.h"
#include "strip/Unit1.h"
#include "ui/Application.h"
#include "ui/FormatSettings.h"

namespace marqel {
namespace {

// The locale is read once, before anything is created, as the platform's own units do.
void LoadFormatSettings(Host& host) { ui::FormatSettings = host.Locale(); }

}  // namespace

int RunMarqel(ui::WidgetSet& widgets, Host& host, Registry& registry) {
  SetCurrentHost(&host);
  SetCurrentRegistry(&registry);
  LoadFormatSettings(host);
  {
    ui::TApplication application(widgets);
    application.SetTitle("Marqel");
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.Run();
  }  // the windows are destroyed here, the preferences window first
  SetCurrentRegistry(nullptr);
  SetCurrentHost(nullptr);
  return 0;
}

void FollowTheStore() {
  if (Form2 != nullptr) Form2->StoreChanged();
}

}  // namespace marqel
