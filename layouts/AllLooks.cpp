#include "layouts/Looks.h"

// One row per look of the list in layouts/Looks.cmake, in its order: configuring checks that
// the two agree (layouts/CMakeLists.txt), so a look added to the list without a row here, or
// the other way round, stops the build with both lists named.
std::span<const TNamedLook> AllLooks() {
  static const TNamedLook Looks[] = {
      {"splash", SplashLook()},
      {"panels", PanelsLook()},
      {"backdrop", BackdropLook()},
  };
  return Looks;
}
