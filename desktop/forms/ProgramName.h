#pragma once
// The program's name, worked out from the path it was started by (argv[0]) for its title,
// its line when there is no display, and the desktop entry it was installed with.

#include <QString>

// The file name up to its first dot, split off by the system's own separators:
// "/usr/bin/seedquiz-splash" here and "C:\Zrnovka\seedquiz-splash.exe" on Windows are both
// "seedquiz-splash". argv[0] is read as the system gives it, in local 8-bit text.
QString ProgramName(const char* programPath);
QString ProgramName(const QString& programPath);
