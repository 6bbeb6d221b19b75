// One night picture stretched over the whole quiz window, the seed pictures lying on
// it as an overlapping collage; navy labels and panels with white text.

#include "layouts/LayoutFonts.h"
#include "layouts/Looks.h"

namespace {
using namespace Colours;
using namespace LayoutFonts;
using K = TControlKind;
using M = TDisplayMode;

// Shown in both windows: stretched over the quiz window by Image5 and down the right side of the
// start page by Image1. Image5 is 769 by 585 for a client area of 766 by 579, so no edge shows. It
// is the first quiz row, and rows are in creation order, so the seed pictures come after it. They
// overlap on purpose: Image1 spans 184 to 417 across and Image2 320 to 553, so they share a strip
// 97 pixels wide.
constexpr const char* NightPicture = ":/looks/backdrop/backdrop.jpg";

// clang-format off
const TControlRow QuizWindowRows[] = {
  {.Name = "Image5", .Kind = K::PictureBox, .Left = 0, .Top = 0, .Width = 769, .Height = 585, .Mode = M::Stretch, .Picture = NightPicture},
  {.Name = "Image3", .Kind = K::PictureBox, .Left = 8, .Top = 296, .Width = 460, .Height = 260, .Mode = M::Plain},
  {.Name = "Image1", .Kind = K::PictureBox, .Left = 184, .Top = 312, .Width = 233, .Height = 233, .Mode = M::Fit, .Centred = true},
  {.Name = "Image4", .Kind = K::PictureBox, .Left = 584, .Top = 272, .Width = 169, .Height = 297, .Mode = M::Fit},
  {.Name = "Label1", .Kind = K::Label, .Left = 576, .Top = 8, .Width = 40, .Height = 19, .Text = "Název", .Colour = Navy, .Font = Times16(White)},
  {.Name = "Label6", .Kind = K::Label, .Left = 576, .Top = 80, .Width = 4, .Height = 19, .Colour = Navy, .Font = Times16(White)},
  {.Name = "Image2", .Kind = K::PictureBox, .Left = 320, .Top = 264, .Width = 233, .Height = 233, .Mode = M::Fit, .Centred = true},
  {.Name = "GroupBox3", .Kind = K::Panel, .Left = 16, .Top = 8, .Width = 537, .Height = 89, .Colour = Navy, .Font = Times16(White), .Visible = false},
  {.Name = "Label3", .Kind = K::Label, .Parent = "GroupBox3", .Left = 8, .Top = 24, .Width = 4, .Height = 19, .Colour = Navy, .Font = Times16(White)},
  {.Name = "Label7", .Kind = K::Label, .Parent = "GroupBox3", .Left = 8, .Top = 0, .Width = 52, .Height = 19, .Text = "  Chyb: ", .Colour = Navy, .Font = Times16(White)},
  {.Name = "Edit1", .Kind = K::TextBox, .Left = 576, .Top = 32, .Width = 153, .Height = 25, .Colour = White, .Font = Times16(Black), .Visible = false, .Flat = true},
  {.Name = "ComboBox1", .Kind = K::DropDownList, .Left = 576, .Top = 32, .Width = 153, .Height = 27, .Colour = Navy, .Font = Times16(White), .Visible = false, .Rows = 25, .ItemHeight = 19},
  {.Name = "BitBtn1", .Kind = K::BitButton, .Left = 656, .Top = 72, .Width = 75, .Height = 25, .Text = "OK", .Colour = SystemButton, .Font = Times16(Navy), .Default = true, .OnClick = "BitBtn1Click"},
};

// GroupBox1 and GroupBox2 have the same rectangle, and only GroupBox1 starts visible, so the
// difficulty choice and the closing buttons take turns in one place. Button1 and Button3 are both
// Default, but sit in different panels. Each panel stands before the rows that name it as Parent,
// and those rows count Left and Top from the panel: Button1 at 248 lies at 48 + 248 = 296 in the
// window. The picture comes first because the panels, ending at 385, reach 25 pixels into it.
const TControlRow StartPageRows[] = {
  {.Name = "Image1", .Kind = K::PictureBox, .Left = 360, .Top = 0, .Width = 121, .Height = 161, .Mode = M::Stretch, .Picture = NightPicture},
  {.Name = "GroupBox1", .Kind = K::Panel, .Left = 48, .Top = 24, .Width = 337, .Height = 105, .Text = "   Obtížnost   ", .Colour = Navy, .Font = Times16(White)},
  {.Name = "RadioButton1", .Kind = K::RadioButton, .Parent = "GroupBox1", .Left = 16, .Top = 32, .Width = 113, .Height = 17, .Text = "Začátečník", .Colour = Navy, .Font = Times16(White), .Checked = true},
  {.Name = "RadioButton2", .Kind = K::RadioButton, .Parent = "GroupBox1", .Left = 16, .Top = 72, .Width = 113, .Height = 17, .Text = "Pokročilý", .Colour = Navy, .Font = Times16(White)},
  {.Name = "Button1", .Kind = K::PushButton, .Parent = "GroupBox1", .Left = 248, .Top = 72, .Width = 75, .Height = 25, .Text = "OK", .Colour = SystemButton, .Font = Times16(), .Default = true, .OnClick = "Button1Click"},
  {.Name = "GroupBox2", .Kind = K::Panel, .Left = 48, .Top = 24, .Width = 337, .Height = 105, .Text = "        ", .Colour = Navy, .Font = Times16(White), .Visible = false},
  {.Name = "Label1", .Kind = K::Label, .Parent = "GroupBox2", .Left = 24, .Top = 32, .Width = 6, .Height = 24, .Colour = Navy, .Font = Arial21(Red)},
  {.Name = "Button2", .Kind = K::PushButton, .Parent = "GroupBox2", .Left = 248, .Top = 72, .Width = 75, .Height = 25, .Text = "Konec", .Colour = SystemButton, .Font = Times16(), .OnClick = "Button2Click"},
  {.Name = "Button3", .Kind = K::PushButton, .Parent = "GroupBox2", .Left = 160, .Top = 72, .Width = 75, .Height = 25, .Text = "Znovu", .Colour = SystemButton, .Font = Times16(), .Default = true, .OnClick = "Button3Click"},
};
// clang-format on

// clang-format off
const TWindowDefinition QuizWindow{.Name = "Form1", .Caption = "Zrnovka", .ClientWidth = 766, .ClientHeight = 579,
                                   .Colour = Black, .Font = Times16(), .Controls = QuizWindowRows,
                                   .OnCreate = "FormCreate", .OnActivate = "FormActivate"};
// clang-format on
// clang-format off
const TWindowDefinition StartPage{.Name = "Form2", .Caption = "Start page", .ClientWidth = 479, .ClientHeight = 160,
                                  .Colour = Navy, .Font = StartPageDefault, .Controls = StartPageRows,
                                  .OnCreate = "FormCreate", .OnClose = "FormClose"};
// clang-format on
const TLook Look{QuizWindow, StartPage};
} // namespace

// The returned TLook holds references to the two windows, and each window holds a span over its
// row array, so no step copies a row. All of them have static storage, which keeps the reference
// valid for the whole run. The unnamed namespace lets every look use the same names, such as
// QuizWindow and Look, without a clash at link time.
const TLook& BackdropLook() { return Look; }
