// Value types shared by the controls: colours, fonts, alignments and window styles.
#pragma once

#include <string>

namespace marqel::ui {

// The colours the two windows use; a peer maps each to the platform's own.
enum class TColor { clBtnFace, clWindowText, clBlack, clSilver, clYellow, clWindow };

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

enum class TFontPitch { fpDefault, fpVariable, fpFixed };

// The character set a font is asked for with (the Win32 peers pass it to GDI).
enum class TFontCharset { Default, EastEurope };

enum class TBorderStyle { bsNone, bsSingle, bsToolWindow };

enum class TFormStyle { fsNormal, fsStayOnTop };

enum class TBevelStyle { bsLowered, bsRaised };

enum class TCursor { crDefault, crArrow };

// Height is in pixels when negative (-11 is an 11-pixel character height), as the designer gives it.
struct TFont {
  std::string Name = "MS Sans Serif";
  int Height = -11;
  bool Bold = false;
  TFontPitch Pitch = TFontPitch::fpDefault;
  TFontCharset Charset = TFontCharset::Default;
  TColor Color = TColor::clWindowText;

  bool operator==(const TFont&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;

  bool operator==(const TRect&) const = default;
};

}  // namespace marqel::ui
