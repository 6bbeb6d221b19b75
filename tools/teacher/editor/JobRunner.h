#pragma once
// The window's longer changes to a set (a class folder, many photos, a fix) run one at a time
// on a worker thread, reporting each finished picture and stopped by Cancel, while the window
// goes on answering.

#include "tools/teacher/library/SetChange.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <atomic>
#include <functional>

Q_DECLARE_METATYPE(TSetResult)

class TJobRunner : public QObject {
  Q_OBJECT
public:
  using TWork = std::function<TSetResult(const TRunControl&)>;

  explicit TJobRunner(QObject* parent = nullptr);
  ~TJobRunner() override;

  bool Busy() const { return Busy_; }
  // Refused (false) while another job runs. title: what the progress bar says, Czech.
  bool Start(const QString& title, TWork work);
  // The job stops before its next picture; what it finished stays.
  void Cancel();
  // Asks the running job to stop and waits for it, without handling its report.
  void StopAndWait();

signals:
  void Started(const QString& title);
  void Progress(int done, int total, const QString& target);
  void Finished(const TSetResult& result);

private:
  QThreadPool Pool;
  std::atomic<bool> CancelAsked{false};
  bool Busy_ = false;
};
