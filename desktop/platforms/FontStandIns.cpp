#include "desktop/platforms/FontStandIns.h"

#include <QApplication>
#include <QFont>

#include <utility>

void StandInLinuxFonts() {
  // fontconfig's metric twins, and its default face for a family it does not know.
  const std::pair<const char*, const char*> standIns[] = {
      {"Times New Roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
      {"MS Sans Serif", "DejaVu Sans"},
  };
  for (const auto& [windowsFont, standIn] : standIns)
    QFont::insertSubstitution(windowsFont, standIn);
  // fontconfig's hint style on Linux is "slight": FreeType's otherwise full hinting there
  // would round every glyph's advance to whole pixels.
  QFont font("DejaVu Sans");
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QApplication::setFont(font);
}
