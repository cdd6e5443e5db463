// The entry point on the Linux desktop: the Qt peers on X11; on a Wayland compositor with
// layer-shell it hands over to the GTK program (see PeerSetChoice.h, LayerShellHandOver.h).
#include <cstdio>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/LayerShellHandOver.h"
#include "app/PeerSetChoice.h"
#include "app/QtSession.h"
#include "app/StripRequestSignal.h"
#include "app/TerminationSignals.h"
#include "host/wayland/LayerShellProbe.h"

namespace {

// From the first moment the program's own code runs, before the libraries' initialisers and
// main: a log-off signal from here on ends the program with status 0.
void CatchTerminationSignalsFirst(int, char**, char**) { marqel::CatchTerminationSignals(); }
[[gnu::used, gnu::section(".preinit_array")]] void (*const catchFirst)(int, char**, char**) =
    CatchTerminationSignalsFirst;

}  // namespace

int main(int argc, char** argv) {
  // --help, --version and mistakes are answered before any display is opened.
  const auto send = [argc, argv](marqel::StripRequest request) {
    return marqel::SendStripRequest(request, marqel::SessionDisplayKeys({argv + 1, argv + argc}));
  };
  if (const auto status = marqel::AnswerCommandLine(argc, argv, marqel::ToolkitOptions::Qt, send)) return *status;
  const marqel::SessionFacts facts = marqel::ReadSessionFacts(argc, argv);
  std::optional<marqel::LayerShellAnswer> answer;
  const auto offersLayerShell = [&answer] {
    answer = marqel::AskCompositorForLayerShell();
    return answer->Offered;
  };
  if (marqel::ChoosePeerSet(facts, offersLayerShell) == marqel::PeerSet::GtkLayerShell) {
    const std::string why = marqel::HandOverToLayerShell(argv);
    std::fprintf(stderr, "Marqel could not start its Wayland program (%s); it runs through XWayland.\n",
                 why.c_str());
  }
  std::optional<marqel::UnopenedWaylandDisplay> unopenedWayland;
  if (answer && answer->OpenError) unopenedWayland = marqel::UnopenedWaylandDisplay{facts.WaylandDisplay, *answer->OpenError};
  return marqel::RunQtSession(argc, argv, facts.WaylandSession, unopenedWayland);
}
