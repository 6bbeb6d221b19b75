# The quiz core's sources, relative to this folder: read by the core library and by the
# fuzz build, which compiles them again with its own instrumentation. A file with a
# platform's twin is named by the platform the build is for.
if(WIN32)
  set(ZRNOVKA_PLATFORM_SUFFIX Windows)
else()
  set(ZRNOVKA_PLATFORM_SUFFIX Posix)
endif()
set(ZRNOVKA_CORE_SOURCES
  CaseInsensitiveName.cpp
  DisplayGeometry.cpp
  ErrorReportText.cpp
  JpegDecoder.cpp
  JpegErrorManager.cpp
  JpegMarkers.cpp
  JpegMemoryLimit.cpp
  JpegScale.cpp
  JpegSource.cpp
  JpegWorkBudget.cpp
  PictureFile.cpp
  QuizGame.cpp
  ReadOnlyFile${ZRNOVKA_PLATFORM_SUFFIX}.cpp
  RandomSource.cpp
  SeedPictures.cpp
  ShownPart.cpp)
