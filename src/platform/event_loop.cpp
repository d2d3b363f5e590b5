/*
 * Waits or catches up by running Qt's events inside the caller.
 */
#include "platform/event_loop.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace marlowin::platform {

void Pause(std::chrono::milliseconds duration) {
  QEventLoop loop;
  QTimer::singleShot(duration, Qt::PreciseTimer, &loop, &QEventLoop::quit);
  // Returns when the timer quits the loop; user input stays queued until then.
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void RunPendingEvents() { QCoreApplication::processEvents(); }

}  // namespace marlowin::platform
