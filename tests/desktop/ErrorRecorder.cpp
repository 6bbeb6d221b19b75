/*
 * Swaps the application's error reporter for one that ends the run or one that records. One
 * reporter is installed at a time, so the latest call decides what happens to a report.
 */
#include "tests/desktop/ErrorRecorder.h"

#include "desktop/forms/Application.h"

void FailOnErrorReports() {
  TApplication::Instance()->SetErrorReporter(
      [](const QString&, const QString& text) { qFatal("unexpected error report: %s", qPrintable(text)); });
}

// The reporter holds this object's address, which is one reason the class cannot be copied and
// must replace the reporter before it is gone.
TErrorRecorder::TErrorRecorder() {
  TApplication::Instance()->SetErrorReporter([this](const QString& caption, const QString& text) {
    Errors.push_back({caption, text});
  });
}

// Puts back the failing reporter, not the one that was set before, so an outer recorder would not
// resume after an inner one.
TErrorRecorder::~TErrorRecorder() { FailOnErrorReports(); }

QStringList TErrorRecorder::Captions() const {
  QStringList captions;
  for (const TRecordedError& error : Errors)
    captions.append(error.Caption);
  return captions;
}

QStringList TErrorRecorder::Texts() const {
  QStringList texts;
  for (const TRecordedError& error : Errors)
    texts.append(error.Text);
  return texts;
}
