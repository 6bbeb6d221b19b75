// Opens behind a white splash panel; photograph on the left, a yellow patterned band
// on the right, yellow labels with navy text.

#include "layouts/LayoutFonts.h"
#include "layouts/Looks.h"

namespace {
using namespace Colours;
using namespace LayoutFonts;
using K = TControlKind;
using M = TDisplayMode;

// Stretched over the left part of the quiz window by Image5, 449 pixels wide. The patterned band
// starts at 448, so the two overlap by one pixel and leave no gap.
constexpr const char* Photograph = ":/looks/splash/backdrop.jpg";
// Shown by Image7 inside GroupBox1, the white panel that starts visible and covers the whole quiz
// window. That panel comes after all the controls it has to cover, with only its own children
// behind it in the table, so a new quiz control belongs above its row.
constexpr const char* SplashPhotograph = ":/looks/splash/splash.jpg";
// Fills the band of the quiz window from 448 to 769 through Image6, and shows unscaled on the
// start page. The place of Image6 among the quiz rows matters: Image3 comes earlier and runs to
// 476, 28 pixels into the band, while Image2 comes later and runs to 545. Moving a row changes
// which one is created over the other.
constexpr const char* Pattern = ":/looks/splash/pattern.bmp";

// clang-format off
const TControlRow QuizWindowRows[] = {
  {.Name = "Image5", .Kind = K::PictureBox, .Left = 0, .Top = 0, .Width = 449, .Height = 585, .Mode = M::Stretch, .Picture = Photograph},
  {.Name = "Image3", .Kind = K::PictureBox, .Left = 16, .Top = 288, .Width = 460, .Height = 260, .Mode = M::Plain},
  {.Name = "Image1", .Kind = K::PictureBox, .Left = 152, .Top = 216, .Width = 233, .Height = 233, .Mode = M::Fit, .Centred = true},
  {.Name = "Image6", .Kind = K::PictureBox, .Left = 448, .Top = 0, .Width = 321, .Height = 585, .Mode = M::Stretch, .Picture = Pattern},
  {.Name = "Image4", .Kind = K::PictureBox, .Left = 600, .Top = 288, .Width = 161, .Height = 289, .Mode = M::Fit},
  {.Name = "Label1", .Kind = K::Label, .Left = 576, .Top = 8, .Width = 40, .Height = 19, .Text = "Název", .Colour = Yellow, .Font = Times16(Navy)},
  {.Name = "Label6", .Kind = K::Label, .Left = 576, .Top = 80, .Width = 4, .Height = 19, .Colour = Yellow, .Font = Times16(Navy)},
  {.Name = "Image2", .Kind = K::PictureBox, .Left = 312, .Top = 328, .Width = 233, .Height = 233, .Mode = M::Fit, .Centred = true},
  {.Name = "GroupBox3", .Kind = K::Panel, .Left = 8, .Top = 0, .Width = 553, .Height = 89, .Colour = Yellow, .Font = Times16(White), .Visible = false},
  {.Name = "Label3", .Kind = K::Label, .Parent = "GroupBox3", .Left = 8, .Top = 24, .Width = 4, .Height = 19, .Colour = Yellow, .Font = Times16(Navy)},
  {.Name = "Label7", .Kind = K::Label, .Parent = "GroupBox3", .Left = 8, .Top = 0, .Width = 52, .Height = 19, .Text = "  Chyb: ", .Colour = Yellow, .Font = Times16(Navy)},
  {.Name = "Edit1", .Kind = K::TextBox, .Left = 576, .Top = 32, .Width = 169, .Height = 25, .Colour = White, .Font = Times16(Black), .Visible = false, .Flat = true},
  {.Name = "ComboBox1", .Kind = K::DropDownList, .Left = 576, .Top = 32, .Width = 169, .Height = 27, .Colour = Yellow, .Font = Times16(Navy), .Visible = false, .Rows = 30, .ItemHeight = 19},
  {.Name = "BitBtn1", .Kind = K::BitButton, .Left = 672, .Top = 72, .Width = 75, .Height = 25, .Text = "OK", .Colour = SystemButton, .Font = Times16(Navy), .Default = true, .OnClick = "BitBtn1Click"},
  {.Name = "GroupBox1", .Kind = K::Panel, .Left = 0, .Top = 0, .Width = 769, .Height = 585, .Colour = White, .Font = Times16(SystemText)},
  {.Name = "Image7", .Kind = K::PictureBox, .Parent = "GroupBox1", .Left = 192, .Top = 24, .Width = 409, .Height = 545, .Mode = M::Fit, .Picture = SplashPhotograph},
  {.Name = "Button1", .Kind = K::PushButton, .Parent = "GroupBox1", .Left = 672, .Top = 32, .Width = 75, .Height = 521, .Text = "Start", .Colour = SystemButton, .Font = Times16(), .Default = true, .OnClick = "Button1Click"},
};

// The pattern starts at -20 and is 201 high, so it ends at 181 and spans the full client height of
// 178. Its box runs from 289 to 410 and the panels end at 361, so they share 72 pixels; the
// picture is listed first to lie behind them. Button1 exists in both windows of this look, each
// time with the handler name Button1Click. Names are looked up per window, so here the quiz window
// needs a handler of its own by that name.
const TControlRow StartPageRows[] = {
  {.Name = "Image6", .Kind = K::PictureBox, .Left = 289, .Top = -20, .Width = 121, .Height = 201, .Mode = M::Plain, .Picture = Pattern},
  {.Name = "GroupBox1", .Kind = K::Panel, .Left = 24, .Top = 24, .Width = 337, .Height = 105, .Text = "   Obtížnost   ", .Colour = Yellow, .Font = Times16(Navy)},
  {.Name = "RadioButton1", .Kind = K::RadioButton, .Parent = "GroupBox1", .Left = 16, .Top = 32, .Width = 113, .Height = 17, .Text = "Začátečník", .Colour = Yellow, .Font = Times16(Navy), .Checked = true},
  {.Name = "RadioButton2", .Kind = K::RadioButton, .Parent = "GroupBox1", .Left = 16, .Top = 72, .Width = 113, .Height = 17, .Text = "Pokročilý", .Colour = Yellow, .Font = Times16(Navy)},
  {.Name = "Button1", .Kind = K::PushButton, .Parent = "GroupBox1", .Left = 248, .Top = 72, .Width = 75, .Height = 25, .Text = "OK", .Colour = SystemButton, .Font = Times16(), .Default = true, .OnClick = "Button1Click"},
  {.Name = "GroupBox2", .Kind = K::Panel, .Left = 24, .Top = 24, .Width = 337, .Height = 105, .Text = "        ", .Colour = Yellow, .Font = Times16(Navy), .Visible = false},
  {.Name = "Label1", .Kind = K::Label, .Parent = "GroupBox2", .Left = 24, .Top = 32, .Width = 6, .Height = 24, .Colour = Yellow, .Font = Arial21(Red)},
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
const TWindowDefinition StartPage{.Name = "Form2", .Caption = "Start page", .ClientWidth = 411, .ClientHeight = 178,
                                  .Colour = Yellow, .Font = StartPageDefault, .Controls = StartPageRows,
                                  .OnCreate = "FormCreate", .OnClose = "FormClose"};
// clang-format on
const TLook Look{QuizWindow, StartPage};
} // namespace

// AllLooks keeps this reference in its own table instead of a copy, so it has to name a static
// object, never a temporary. The definitions above build on each other and must stay in this
// order: picture paths, row arrays, windows, then the pair.
const TLook& SplashLook() { return Look; }
