// zrnovka-prepare: makes a picture set from a teacher's photos of the seeds, then checks it.

#include "PrepareCommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
  return RunPrepare(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
