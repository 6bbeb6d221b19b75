/*
 * Sorts a failed write by how far it reaches. A full disk, a read-only place or a vanished device
 * has its own text and ends the step; other failures quote the system's message.
 */
#include "tools/teacher/library/WriteFailureText.h"

std::string WriteFailureText(const TWriteOutcome& outcome, const std::string& file) {
  const std::string named = "„" + file + "“";
  switch (outcome.Kind) {
  // A success gives empty text, so an empty result means there is nothing to report.
  case TWriteFailureKind::None: return {};
  case TWriteFailureKind::DiskFull:
    return "Disk je plný: " + named +
           " se už nevešel a nic dalšího se nezapsalo. Obrázky, které v sadě byly, zůstaly celé; uvolněte místo na "
           "disku a zkuste to znovu.";
  case TWriteFailureKind::ReadOnly:
    return "Do sady nelze zapisovat (disk nebo sdílená složka jen pro čtení, nebo chybí oprávnění): " + named +
           " nezapsán. Sada zůstala, jak byla.";
  case TWriteFailureKind::DeviceGone:
    return "Disk se sadou přestal odpovídat (vytažený USB disk, odpojená síť): " + named +
           " nezapsán. Připojte ho znovu a zkuste to znovu; co se zapsat nestihlo, zůstalo, jak bylo.";
  // Leaves the switch for the return below it, which also catches a kind that has no case.
  case TWriteFailureKind::Other: break;
  }
  return named + " nelze zapsat (" + outcome.Error.message() + ").";
}

bool StopsTheStep(const TWriteOutcome& outcome) {
  return outcome.Kind == TWriteFailureKind::DiskFull || outcome.Kind == TWriteFailureKind::ReadOnly ||
         outcome.Kind == TWriteFailureKind::DeviceGone;
}
