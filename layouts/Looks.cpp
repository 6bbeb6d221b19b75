/*
 * Walks the AllLooks table for an exact, case-sensitive match; the first one wins.
 */
#include "layouts/Looks.h"

#include <stdexcept>
#include <string>

const TLook& LookNamed(std::string_view name) {
  for (const TNamedLook& look : AllLooks())
    if (look.Name == name)
      return look.Look;
  throw std::invalid_argument("no look named " + std::string(name));
}
