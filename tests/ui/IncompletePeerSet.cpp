// A peer set that realises every kind of control but the spin edit. It must not build: the
// test ui.a_kind_left_out_fails_the_build compiles it and expects the compiler to refuse the
// factory as an abstract class. This file is built by that test only.
#include "ui/ControlVisitor.h"

namespace marqel::test {
namespace {

class IncompleteFactory final : public ui::ControlVisitor {
 public:
  void Visit(ui::TForm&) override {}
  void Visit(ui::TLabel&) override {}
  void Visit(ui::TBevel&) override {}
  void Visit(ui::TButton&) override {}
  void Visit(ui::TCheckBox&) override {}
  void Visit(ui::TRadioButton&) override {}
  void Visit(ui::TEdit&) override {}
  void Visit(ui::TMemo&) override {}
  void Visit(ui::TGroupBox&) override {}
  void Visit(ui::TRadioGroup&) override {}
};

}  // namespace

void MakeIncompleteFactory() { IncompleteFactory factory; }

}  // namespace marqel::test
