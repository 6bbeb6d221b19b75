#pragma once
// What a screen reader is told of the controls that paint themselves: labels are static
// text named by their text, panels are groupings named by their caption, picture boxes
// are images (the window names them), and the drop-down list a combo box that its
// window names.

void InstallControlAccessibility();
