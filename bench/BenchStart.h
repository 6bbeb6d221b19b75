#pragma once
// What every bench does first, before it reads its command line.

// Prints each line as it comes, also into a pipe or a file, and runs on the first of
// BenchPlatforms() (offscreen on Linux, windows on Windows) unless QT_QPA_PLATFORM names
// another (the probes it starts inherit that).
void StartBench();
