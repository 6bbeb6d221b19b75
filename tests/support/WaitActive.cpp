/*
 * Polls for activation, alternating event processing with 10 ms sleeps, until the window is active
 * or time runs out.
 */
#include "tests/support/WaitActive.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

bool WaitActive(const QWidget& window) {
  const QDeadlineTimer deadline(5000);
  while (QApplication::activeWindow() != &window) {
    if (deadline.hasExpired())
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, static_cast<int>(deadline.remainingTime()));
    // processEvents() leaves objects given to deleteLater() alone, so they are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (QApplication::activeWindow() != &window)
      QThread::msleep(10);
  }
  return true;
}
