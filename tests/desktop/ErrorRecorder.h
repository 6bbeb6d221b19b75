#pragma once
// Error reports in tests: an error box nobody can close would hang the run, so reports
// are either expected and recorded, or fail the run.

#include <QString>
#include <QStringList>

#include <vector>

// Unexpected reports fail the run instead of opening a box.
void FailOnErrorReports();

struct TRecordedError {
  QString Caption;
  QString Text;
};

// Takes the place of the error box while it lives, recording what would be shown; after it
// is gone, reports fail the run again.
class TErrorRecorder {
public:
  TErrorRecorder();
  ~TErrorRecorder();
  TErrorRecorder(const TErrorRecorder&) = delete;
  TErrorRecorder& operator=(const TErrorRecorder&) = delete;

  QStringList Captions() const;
  QStringList Texts() const;

  std::vector<TRecordedError> Errors;
};
