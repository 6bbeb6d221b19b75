# The quiz core's sources, relative to this folder: read by the core library and by the
# fuzz build, which compiles them again with its own instrumentation.
set(ZRNOVKA_CORE_SOURCES
  DisplayGeometry.cpp
  JpegDecoder.cpp
  JpegErrorManager.cpp
  JpegMarkers.cpp
  JpegMemoryLimit.cpp
  JpegScale.cpp
  JpegSource.cpp
  JpegWorkBudget.cpp
  PictureFile.cpp
  QuizGame.cpp
  RandomSource.cpp
  SeedPictures.cpp
  ShownPart.cpp)
