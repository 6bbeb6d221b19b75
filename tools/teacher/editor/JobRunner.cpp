#include "tools/teacher/editor/JobRunner.h"

#include <QMetaObject>

TJobRunner::TJobRunner(QObject* parent) : QObject(parent) { Pool.setMaxThreadCount(1); }

// A job that is running is asked to stop and waited for: it never writes into a set whose
// window is gone, and a half-written picture is never left (each write is atomic).
TJobRunner::~TJobRunner() { StopAndWait(); }

void TJobRunner::StopAndWait() {
  CancelAsked = true;
  Pool.waitForDone();
}

bool TJobRunner::Start(const QString& title, TWork work) {
  if (Busy_)
    return false;
  Busy_ = true;
  CancelAsked = false;
  emit Started(title);
  Pool.start([this, work = std::move(work)] {
    TRunControl control;
    control.Cancel = &CancelAsked;
    control.Progress = [this](const TPictureDone& done) {
      const QString target = QString::fromStdString(done.Target);
      QMetaObject::invokeMethod(
          this, [this, done, target] { emit Progress(done.Done, done.Total, target); }, Qt::QueuedConnection);
    };
    TSetResult result;
    try {
      result = work(control);
    } catch (const std::exception& error) {
      result.Message = std::string("Nastala nečekaná chyba: ") + error.what();
    }
    QMetaObject::invokeMethod(
        this,
        [this, result = std::move(result)] {
          Busy_ = false;
          emit Finished(result);
        },
        Qt::QueuedConnection);
  });
  return true;
}

void TJobRunner::Cancel() { CancelAsked = true; }
