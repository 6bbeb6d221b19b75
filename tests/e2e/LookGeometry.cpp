// Prints, as shell assignments, what the end-to-end scenarios need to know of a look's
// geometry: the windows' client sizes, the points a person clicks (the middle of a
// control's rectangle in its window's client area; for a radio button, its circle) and
// the drop-down list's rows. Read from the looks' definitions, so a changed look changes
// the scenarios with it.
//
// With a window ("start" or "quiz"), it prints instead where that window may show text, a
// rectangle "LEFT TOP WIDTH HEIGHT" a line: pictures of the window taken on another system
// may differ there by the fonts alone, and nowhere else.
//
// Without a look, it prints every look's name, one a line, in the order of their programs.
//
// Usage: e2e_look_geometry [LOOK [start|quiz]]

#include "layouts/LookBoxes.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const TControlRow* FindRow(const TWindowDefinition& window, std::string_view name) {
  for (const TControlRow& row : window.Controls)
    if (name == row.Name)
      return &row;
  return nullptr;
}

const TControlRow& Row(const TWindowDefinition& window, std::string_view name) {
  if (const TControlRow* row = FindRow(window, name))
    return *row;
  throw std::invalid_argument(std::string(window.Name) + " has no " + std::string(name));
}

// The control's top-left corner in the client area: its own place plus its panels'.
void Origin(const TWindowDefinition& window, const TControlRow& row, int& x, int& y) {
  x = row.Left;
  y = row.Top;
  for (const char* parent = row.Parent; parent != nullptr;) {
    const TControlRow& panel = Row(window, parent);
    x += panel.Left;
    y += panel.Top;
    parent = panel.Parent;
  }
}

std::string PointOf(const TWindowDefinition& window, std::string_view name) {
  const TControlRow* row = FindRow(window, name);
  if (row == nullptr)
    return "";
  int x = 0, y = 0;
  Origin(window, *row, x, y);
  const int across = row->Kind == TControlKind::RadioButton ? row->Height / 2 : row->Width / 2;
  return std::to_string(x + across) + " " + std::to_string(y + row->Height / 2);
}

std::string SizeOf(const TWindowDefinition& window) {
  return std::to_string(window.ClientWidth) + "x" + std::to_string(window.ClientHeight);
}

// A panel's caption sits on its top edge, as wide as its text, spaces too: generously,
// three quarters of the character height a character, and room for a counter the program
// puts there.
constexpr int CaptionCharacters = 12;
// The widest frame a control draws around its text (a default button's heavy frame and
// bevel), and the round indicator left of a radio button's caption.
constexpr int FrameWidth = 3;
constexpr int RadioIndicator = 13;

void PrintTextAreas(const TWindowDefinition& window) {
  for (const TControlRow& row : window.Controls) {
    if (row.Kind == TControlKind::PictureBox)
      continue;
    int x = 0, y = 0;
    Origin(window, row, x, y);
    if (row.Kind == TControlKind::Label) {
      // A label grows with its text, up to the right edge of what holds it.
      int right = window.ClientWidth;
      if (row.Parent != nullptr) {
        const TControlRow& panel = Row(window, row.Parent);
        int panelX = 0, panelY = 0;
        Origin(window, panel, panelX, panelY);
        right = panelX + panel.Width;
      }
      std::cout << x << " " << y << " " << std::max(row.Width, right - x) << " " << row.Height << "\n";
      continue;
    }
    if (row.Kind == TControlKind::RadioButton) {
      // The caption and its focus frame, right of the round indicator.
      std::cout << x + RadioIndicator << " " << y << " " << row.Width - RadioIndicator << " " << row.Height << "\n";
      continue;
    }
    if (row.Kind != TControlKind::Panel) {
      // Inside the control's frame: the sunken border of an input, the bevel and default
      // frame of a button are drawn alike on both systems.
      std::cout << x + FrameWidth << " " << y + FrameWidth << " " << row.Width - 2 * FrameWidth << " "
                << row.Height - 2 * FrameWidth << "\n";
      continue;
    }
    const std::string_view caption = row.Text; // the program may give an empty one its own
    const int height = row.Font.PixelSize > 0      ? row.Font.PixelSize
                       : window.Font.PixelSize > 0 ? window.Font.PixelSize
                                                   : 16;
    const int characters = std::max<int>(static_cast<int>(caption.size()), CaptionCharacters);
    std::cout << x << " " << y << " " << std::min(row.Width, 8 + characters * height * 3 / 4) << " " << height * 3 / 2
              << "\n";
  }
}

} // namespace

int main(int argc, char** argv) {
  if (argc > 3) {
    std::cerr << "usage: e2e_look_geometry [LOOK [start|quiz]]\n";
    return 2;
  }
  if (argc == 1) {
    for (const TNamedLook& named : AllLooks())
      std::cout << named.Name << "\n";
    return 0;
  }
  try {
    const TLook& look = LookNamed(argv[1]);
    if (argc == 3) {
      PrintTextAreas(std::string_view(argv[2]) == "start" ? look.StartPage : look.QuizWindow);
      return 0;
    }
    const TWindowDefinition& start = look.StartPage;
    const TWindowDefinition& quiz = look.QuizWindow;
    const TControlRow& list = Row(quiz, "ComboBox1");
    // Image4 shows slot 3; the splash panel's Start button exists in one look only.
    std::cout << "START_SIZE=" << SizeOf(start) << "\nQUIZ_SIZE=" << SizeOf(quiz) << "\n"
              << "AT_RADIO2='" << PointOf(start, "RadioButton2") << "'\nAT_OK='" << PointOf(start, "Button1") << "'\n"
              << "AT_ZNOVU='" << PointOf(start, "Button3") << "'\nAT_KONEC='" << PointOf(start, "Button2") << "'\n"
              << "AT_LIST='" << PointOf(quiz, "ComboBox1") << "'\nAT_EDIT='" << PointOf(quiz, "Edit1") << "'\n"
              << "AT_CONFIRM='" << PointOf(quiz, "BitBtn1") << "'\nAT_SLOT3='" << PointOf(quiz, "Image4") << "'\n"
              << "AT_SPLASH_START='" << PointOf(quiz, "Button1") << "'\n"
              << "LIST_ROWS=" << list.Rows << "\nLIST_ITEM_HEIGHT=" << list.ItemHeight << "\n";
  } catch (const std::exception& error) {
    std::cerr << "e2e_look_geometry: " << error.what() << "\n";
    return 2;
  }
  return 0;
}
