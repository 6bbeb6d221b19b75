#pragma once
// A window's design as data: the window's own settings and one row per control,
// in creation order, column for column as the layout tables give them.

#include "core/DisplayGeometry.h"

#include <cstdint>
#include <span>

enum class TControlKind { PictureBox, Label, Panel, DropDownList, TextBox, BitButton, PushButton, RadioButton };

enum class TSystemColour { None, WindowText, WindowBackground, ButtonFace };

struct TColour {
  std::int32_t Rgb = -1; // 0xRRGGBB; -1 when the colour is a system colour or none
  TSystemColour System = TSystemColour::None;
  bool IsNone() const { return Rgb < 0 && System == TSystemColour::None; }
};

namespace Colours {
inline constexpr TColour None{};
inline constexpr TColour Black{0x000000};
inline constexpr TColour White{0xFFFFFF};
inline constexpr TColour Navy{0x000080};
inline constexpr TColour Yellow{0xFFFF00};
inline constexpr TColour Red{0xFF0000};
inline constexpr TColour SystemText{-1, TSystemColour::WindowText};
inline constexpr TColour SystemWindow{-1, TSystemColour::WindowBackground};
inline constexpr TColour SystemButton{-1, TSystemColour::ButtonFace};
} // namespace Colours

struct TFontStyle {
  const char* Family = nullptr; // nullptr: the window's default font
  int PixelSize = 0;            // character height at 96 dpi
  bool Bold = false;
  bool Italic = false;
  TColour Colour = Colours::SystemText;
};

struct TControlRow {
  const char* Name;
  TControlKind Kind;
  const char* Parent = nullptr; // nullptr: the window itself
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  const char* Text = "";
  TColour Colour = Colours::None;
  TFontStyle Font{};
  // "Other"
  bool Visible = true;
  TDisplayMode Mode = TDisplayMode::Plain; // picture box
  bool Centred = false;                    // picture box
  const char* Picture = nullptr;           // picture box: embedded decorative picture (Qt resource path)
  int Rows = 0;                            // drop-down list: entries shown when open
  int ItemHeight = 0;                      // drop-down list
  bool Flat = false;                       // text box: single-line border instead of sunken 3D
  bool Checked = false;                    // radio button
  bool Default = false;                    // pressed by Enter
  const char* OnClick = nullptr;           // handler name in the window's handler table
};

struct TWindowDefinition {
  const char* Name; // "Form1", "Form2"
  const char* Caption;
  int ClientWidth;
  int ClientHeight;
  TColour Colour;
  TFontStyle Font;
  std::span<const TControlRow> Controls;
  const char* OnCreate = nullptr;
  const char* OnActivate = nullptr;
  const char* OnClose = nullptr;
};
