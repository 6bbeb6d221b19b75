#pragma once
// The looks name Windows fonts. On Linux fontconfig draws them with its metric twins, and the
// reviewed pictures of the windows are drawn so; where there is no fontconfig (Qt's offscreen
// platform on Windows, the web), the same faces are named in their place.

// Names fontconfig's faces for the Windows fonts, and its hinting, for every font from now on.
void StandInLinuxFonts();
