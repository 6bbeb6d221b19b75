/*
 * Words one problem as a Czech sentence: mostly the quoted subject, what is wrong with it, and
 * what was left out because of it. Detail means something different for each kind, so whoever
 * reports a problem must fill it to suit the sentence here. Indentation and line breaks are left
 * to the caller.
 */
#include "tools/teacher/library/Problem.h"

#include "tools/teacher/library/CzechWording.h"

std::string ProblemText(const TProblem& problem) {
  const std::string subject = "„" + problem.Subject + "“: ";
  // Both counts are made for every problem, but only the sentence about too many or too few photos
  // uses them.
  const std::string photos = Counted(problem.Photos, "snímek", "snímky", "snímků");
  const std::string places = Counted(problem.Needed, "volné místo", "volná místa", "volných míst");
  // There is no default case, so a compiler can warn when a new kind has no sentence; the return
  // at the end serves values outside the enumeration.
  switch (problem.Kind) {
  // Detail is optional here: the nearest name is suggested only when there is one.
  case TProblemKind::UnknownFolderName:
    return subject + "žádné semeno se tak nejmenuje ani nemá takové číslo (0–38)" +
           (problem.Detail.empty() ? "" : "; nejpodobnější je „" + problem.Detail + "“") + "; složka vynechána.";
  // Detail has to list the seeds the name fits, since it goes between the brackets as it is.
  case TProblemKind::AmbiguousFolderName:
    return subject + "jméno se hodí na více semen (" + problem.Detail +
           "); pojmenujte složku celým jménem semene nebo jeho číslem; složka vynechána.";
  case TProblemKind::SeedTwice: return subject + "totéž semeno jako složka „" + problem.Detail + "“; vynechány obě.";
  case TProblemKind::StrayFile:
    return subject + "soubor mimo složky semen (zástupné obrázky se jmenují neni a neni2); vynechán.";
  case TProblemKind::UnknownSubfolder:
    return subject + "podsložka semene se smí jmenovat jen 0, 1, 2 nebo 3 (místo obrázku); semeno vynecháno.";
  case TProblemKind::Unreadable:
    return subject + "soubor nelze přečíst jako obrázek (" + problem.Detail + "); vynechán jen tento soubor.";
  case TProblemKind::PinnedToPlaceholder:
    return subject + "semeno nemá vlastní obrázek " + problem.Detail +
           ", hra tam ukazuje zástupný obrázek; semeno vynecháno.";
  case TProblemKind::PinnedTwice: return subject + "v podsložce smí být jen jeden snímek; semeno vynecháno.";
  case TProblemKind::TooManyPhotos:
  // One sentence serves both kinds, with only the words in brackets changing: 5 photos for 3
  // places reads "5 snímků na 3 volná místa semene (příliš mnoho".
  case TProblemKind::TooFewPhotos:
    return subject + photos + " na " + places + " semene (" +
           (problem.Kind == TProblemKind::TooManyPhotos ? "příliš mnoho" : "příliš málo") +
           "; které kam, nelze odhadnout); semeno vynecháno.";
  case TProblemKind::NoPlaceholder:
    return subject + "zástupný obrázek jste nedodali a vzorová sada nebyla nalezena (zadejte --sample-set).";
  // Concerns the whole set rather than one file or folder, so the subject is left out.
  case TProblemKind::NoSampleSet:
    return "Vzorová sada nebyla nalezena, takže semena bez vašich snímků budou v sadě chybět (zadejte "
           "--sample-set).";
  case TProblemKind::NotConverted: return subject + "obrázek nelze převést (" + problem.Detail + "); nezapsán.";
  // Detail is already a full explanation from the writer, so nothing is added around it.
  case TProblemKind::NotWritten: return subject + problem.Detail;
  case TProblemKind::TeachersFileKept:
    return subject + "soubor už ve výstupní složce je a nevytvořil ho tento nástroj; ponechán beze změny.";
  }
  return subject;
}
