#pragma once
// A picture that could not be loaded. The message is what the player reads in the
// error report ("Cannot open file obr/0/0.jpg", "JPEG error #52").

#include <stdexcept>
#include <string>

class TPictureError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// A picture that the memory there is cannot hold, wherever that is found out: numbered
// like the decoder's own out-of-memory error.
TPictureError PictureOutOfMemory();
