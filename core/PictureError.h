#pragma once
// A picture that could not be loaded. The message is what the player reads in the
// error report ("Cannot open file obr/0/0.jpg", "JPEG error #52").

#include <stdexcept>
#include <string>

class TPictureError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
