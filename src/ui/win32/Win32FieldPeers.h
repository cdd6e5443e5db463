// Text fields as the system's EDIT windows: the single-line edit, the memo (multi-line, read
// only, aligned as asked) and the spin edit (an edit with the system's up-down control beside
// it). What the user typed or pasted reaches the model as the field's new text (EN_CHANGE);
// a text set by code is not reported back. The spin edit offers each typed character to the
// model first (WM_CHAR), which may refuse it; its up-down buttons and the Up and Down keys are
// steps (UDN_DELTAPOS), and leaving it is the model's to handle (WM_KILLFOCUS).
#pragma once

#include "Win32WindowPeer.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpinEdit.h"

namespace marqel::ui::win32 {

class Win32EditPeer : public Win32WindowPeer {
 public:
  Win32EditPeer(TEdit& edit, Win32WidgetSet& widgets);
  void Command(WORD code) override;

 protected:
  void ApplyStyle() override;

 private:
  TEdit& edit_;
};

class Win32MemoPeer : public Win32WindowPeer {
 public:
  Win32MemoPeer(TMemo& memo, Win32WidgetSet& widgets);

 protected:
  void ApplyText() override {}  // a memo shows its lines
  void ApplyLines() override;
  void ApplyFont() override;
  void ApplyStyle() override;
  bool Filter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  TMemo& memo_;
};

class Win32SpinEditPeer : public Win32WindowPeer {
 public:
  Win32SpinEditPeer(TSpinEdit& spin, Win32WidgetSet& widgets);

  void Command(WORD code) override;
  bool Notify(const NMHDR& header, LRESULT& result) override;
  HWND UpDown() const { return upDown_; }

 protected:
  void ApplyBounds() override;
  void ApplyVisible() override;
  void ApplyStyle() override;
  bool Filter(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  TSpinEdit& spin_;
  HWND upDown_ = nullptr;
};

}  // namespace marqel::ui::win32
