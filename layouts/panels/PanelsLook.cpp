// Black, no decorative pictures: the quiz window groups its controls into framed
// panels, white text throughout.

#include "layouts/LayoutFonts.h"
#include "layouts/Looks.h"

namespace {
using namespace Colours;
using namespace LayoutFonts;
using K = TControlKind;
using M = TDisplayMode;

// clang-format off
const TControlRow QuizWindowRows[] = {
  {.Name = "GroupBox1", .Kind = K::Panel, .Left = 24, .Top = 32, .Width = 505, .Height = 513, .Text = "  Externí zdroje   ", .Colour = Black, .Font = Times16(White)},
  {.Name = "Image1", .Kind = K::PictureBox, .Parent = "GroupBox1", .Left = 16, .Top = 16, .Width = 233, .Height = 233, .Mode = M::Fit, .Centred = true},
  {.Name = "Image2", .Kind = K::PictureBox, .Parent = "GroupBox1", .Left = 256, .Top = 16, .Width = 233, .Height = 233, .Mode = M::Fit, .Centred = true},
  {.Name = "Image3", .Kind = K::PictureBox, .Parent = "GroupBox1", .Left = 24, .Top = 240, .Width = 460, .Height = 260, .Mode = M::Plain},
  {.Name = "GroupBox2", .Kind = K::Panel, .Left = 560, .Top = 32, .Width = 185, .Height = 177, .Text = "        ", .Colour = Black, .Font = Times16(SystemText)},
  {.Name = "Label1", .Kind = K::Label, .Parent = "GroupBox2", .Left = 16, .Top = 16, .Width = 40, .Height = 19, .Text = "Název", .Colour = Black, .Font = Times16(White)},
  {.Name = "Label6", .Kind = K::Label, .Parent = "GroupBox2", .Left = 16, .Top = 136, .Width = 4, .Height = 19, .Colour = Black, .Font = Times16(White)},
  {.Name = "ComboBox1", .Kind = K::DropDownList, .Parent = "GroupBox2", .Left = 8, .Top = 40, .Width = 169, .Height = 24, .Colour = Black, .Font = Times13(White), .Visible = false, .Rows = 30, .ItemHeight = 16},
  {.Name = "Edit1", .Kind = K::TextBox, .Parent = "GroupBox2", .Left = 8, .Top = 40, .Width = 169, .Height = 24, .Colour = White, .Font = Times13(Black), .Visible = false},
  {.Name = "BitBtn1", .Kind = K::BitButton, .Parent = "GroupBox2", .Left = 96, .Top = 128, .Width = 75, .Height = 25, .Text = "OK", .Colour = SystemButton, .Font = Times16(White), .Default = true, .OnClick = "BitBtn1Click"},
  {.Name = "GroupBox3", .Kind = K::Panel, .Left = 8, .Top = 240, .Width = 537, .Height = 89, .Colour = Black, .Font = Times16(White), .Visible = false},
  {.Name = "Label3", .Kind = K::Label, .Parent = "GroupBox3", .Left = 8, .Top = 24, .Width = 4, .Height = 19, .Colour = Black, .Font = Times16(White)},
  {.Name = "Label7", .Kind = K::Label, .Parent = "GroupBox3", .Left = 8, .Top = 0, .Width = 52, .Height = 19, .Text = "  Chyb: ", .Colour = Black, .Font = Times16(White)},
  {.Name = "GroupBox4", .Kind = K::Panel, .Left = 560, .Top = 224, .Width = 185, .Height = 321, .Text = "        ", .Colour = Black, .Font = Times16(SystemText)},
  {.Name = "Image4", .Kind = K::PictureBox, .Parent = "GroupBox4", .Left = 8, .Top = 16, .Width = 169, .Height = 300, .Mode = M::Fit, .Centred = true},
};

// Both panels fill the same rectangle, 24 to 361 across and 24 to 129 down, inside a client area
// of 386 by 157; GroupBox2 starts hidden, so a change to the place or size of one belongs in the
// other too. Each row repeats Black because a row without a Colour gets Colours::None, not the
// colour of its window. RadioButton1 starts checked, so a difficulty is chosen before the first
// click. The OnClick texts are looked up by name in the window's handler table, so renaming a
// handler there means changing its text here.
const TControlRow StartPageRows[] = {
  {.Name = "GroupBox1", .Kind = K::Panel, .Left = 24, .Top = 24, .Width = 337, .Height = 105, .Text = "   Obtížnost   ", .Colour = Black, .Font = Times16(White)},
  {.Name = "RadioButton1", .Kind = K::RadioButton, .Parent = "GroupBox1", .Left = 16, .Top = 32, .Width = 113, .Height = 17, .Text = "Začátečník", .Colour = Black, .Font = Times16(White), .Checked = true},
  {.Name = "RadioButton2", .Kind = K::RadioButton, .Parent = "GroupBox1", .Left = 16, .Top = 72, .Width = 113, .Height = 17, .Text = "Pokročilý", .Colour = Black, .Font = Times16(White)},
  {.Name = "Button1", .Kind = K::PushButton, .Parent = "GroupBox1", .Left = 248, .Top = 72, .Width = 75, .Height = 25, .Text = "OK", .Colour = SystemButton, .Font = Times16(), .Default = true, .OnClick = "Button1Click"},
  {.Name = "GroupBox2", .Kind = K::Panel, .Left = 24, .Top = 24, .Width = 337, .Height = 105, .Text = "        ", .Colour = Black, .Font = Times16(White), .Visible = false},
  {.Name = "Label1", .Kind = K::Label, .Parent = "GroupBox2", .Left = 24, .Top = 32, .Width = 6, .Height = 24, .Colour = Black, .Font = Arial21(Red)},
  {.Name = "Button2", .Kind = K::PushButton, .Parent = "GroupBox2", .Left = 248, .Top = 72, .Width = 75, .Height = 25, .Text = "Konec", .Colour = SystemButton, .Font = Times16(), .OnClick = "Button2Click"},
  {.Name = "Button3", .Kind = K::PushButton, .Parent = "GroupBox2", .Left = 160, .Top = 72, .Width = 75, .Height = 25, .Text = "Znovu", .Colour = SystemButton, .Font = Times16(), .Default = true, .OnClick = "Button3Click"},
};
// clang-format on

// clang-format off
const TWindowDefinition QuizWindow{.Name = "Form1", .Caption = "Zrnovka", .ClientWidth = 770, .ClientHeight = 579,
                                   .Colour = Black, .Font = Times16(), .Controls = QuizWindowRows,
                                   .OnCreate = "FormCreate", .OnActivate = "FormActivate"};
// clang-format on
// clang-format off
const TWindowDefinition StartPage{.Name = "Form2", .Caption = "Start page", .ClientWidth = 386, .ClientHeight = 157,
                                  .Colour = Black, .Font = StartPageDefault, .Controls = StartPageRows,
                                  .OnCreate = "FormCreate", .OnClose = "FormClose"};
// clang-format on
const TLook Look{QuizWindow, StartPage};
} // namespace

// In this look the four seed pictures have a panel as Parent, so a row that QuizPictureRow finds
// gives a place inside that panel, not in the window: Image4 says 8, 16 but lies at 560 + 8 = 568
// and 224 + 16 = 240. Width and Height need no such correction. GroupBox3 has no Parent; it spans
// 8 to 545 across, wider than GroupBox1 at 24 to 529, and lies across the pictures once shown, so
// it starts hidden and comes after them. Edit1 and ComboBox1 share one rectangle and both start
// hidden.
const TLook& PanelsLook() { return Look; }
