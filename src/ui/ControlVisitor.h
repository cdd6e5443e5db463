// Every kind of control that a peer set must realise, one method each. A peer set's factory
// implements this interface, so a kind it leaves out makes its factory abstract and the build
// fails where the factory is made; a new kind added here fails every peer set until each
// realises it. Each kind's Accept calls the method for its own type.
//
// Adding a kind: declare it below and add its Visit, override Accept in the kind, then realise
// it in every peer set (docs/architecture.md has the checklist).
#pragma once

namespace marqel::ui {

class TBevel;
class TButton;
class TCheckBox;
class TEdit;
class TForm;
class TGroupBox;
class TLabel;
class TMemo;
class TRadioButton;
class TRadioGroup;
class TSpinEdit;

class ControlVisitor {
 public:
  virtual void Visit(TForm& form) = 0;
  virtual void Visit(TLabel& label) = 0;
  virtual void Visit(TBevel& bevel) = 0;
  virtual void Visit(TButton& button) = 0;
  virtual void Visit(TCheckBox& box) = 0;
  virtual void Visit(TRadioButton& radio) = 0;
  virtual void Visit(TEdit& edit) = 0;
  virtual void Visit(TMemo& memo) = 0;
  virtual void Visit(TSpinEdit& spin) = 0;
  virtual void Visit(TGroupBox& group) = 0;
  virtual void Visit(TRadioGroup& group) = 0;

 protected:
  ~ControlVisitor() = default;
};

}  // namespace marqel::ui
