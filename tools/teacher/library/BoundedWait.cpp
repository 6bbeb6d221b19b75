/*
 * Runs the question on a detached thread and waits for its answer through a shared, locked state.
 */
#include "tools/teacher/library/BoundedWait.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

struct TPendingAnswer {
  std::mutex Lock;
  std::condition_variable Arrived;
  std::optional<bool> Answer;
};

} // namespace

std::optional<bool> AnswerWithin(std::function<bool()> question, std::chrono::milliseconds limit) {
  // Shared with the thread, which may outlive this call.
  auto pending = std::make_shared<TPendingAnswer>();
  std::thread([pending, question = std::move(question)] {
    const bool answer = question();
    const std::lock_guard lock(pending->Lock);
    pending->Answer = answer;
    pending->Arrived.notify_all();
  }).detach();
  std::unique_lock lock(pending->Lock);
  // The predicate is tested before sleeping, so an answer that came early is not missed, and a
  // spurious wake-up does not end the wait.
  pending->Arrived.wait_for(lock, limit, [&] { return pending->Answer.has_value(); });
  return pending->Answer;
}
