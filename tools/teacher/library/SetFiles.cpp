/*
 * Lists the path of each picture a game needs, in that order, with the manifest's name last.
 */
#include "tools/teacher/library/SetFiles.h"

#include "tools/teacher/library/Manifest.h"
#include "tools/teacher/library/NeededPictures.h"

std::vector<std::string> SetFileNames() {
  std::vector<std::string> names;
  for (const TNeededPicture& picture : PicturesAGameNeeds())
    names.push_back(picture.Path);
  names.push_back(ManifestName);
  return names;
}
