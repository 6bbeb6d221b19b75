/*
 * Reads the whole set into memory before it writes, so a set that cannot be read or is refused for
 * a link leaves the PC's set as it was. ReadSetFiles and WritePcSetFiles come from the platform's
 * part; the first failure of either is printed to errors and its status returned, which
 * PcCopyStatusText can turn into a sentence.
 */
#include "tools/teacher/library/PcSetCopy.h"

#include "tools/teacher/library/ElevatedCopy.h"
#include "tools/teacher/library/PcSetFiles.h"

#include <ostream>

int CopyIntoPcSet(const std::filesystem::path& set, std::ostream& errors) {
  const std::variant<std::vector<TSetFile>, TPcCopyFailure> read = ReadSetFiles(set);
  std::optional<TPcCopyFailure> failure;
  if (const TPcCopyFailure* readFailure = std::get_if<TPcCopyFailure>(&read))
    failure = *readFailure;
  else
    failure = WritePcSetFiles(std::get<std::vector<TSetFile>>(read));
  if (!failure)
    return PcCopyDone;
  errors << failure->Text << "\n";
  return failure->Status;
}

std::string PcCopyStatusText(int status) {
  switch (status) {
  case PcCopyDone: return "Sada je zveřejněná pro všechny účty tohoto počítače.";
  case PcCopyLinkRefused:
    return "V sadě nebo ve složce pro všechny účty je symbolický odkaz; ten se z bezpečnosti nekopíruje.";
  case PcCopyCannotRead: return "Sadu se nepodařilo přečíst.";
  case PcCopyCannotWrite: return "Do složky pro všechny účty se nepodařilo zapsat.";
  case ElevationRefused: return "Zveřejnění pro všechny účty potřebuje oprávnění správce; nebylo potvrzeno.";
  // A status without a case of its own gets the sentence below.
  default: break;
  }
  return "Zveřejnit pro všechny účty nejde: oprávnění správce se nepodařilo získat, nebo chybí "
         "program zrnovka-publish-pc.";
}
