#pragma once
// Asking the file system something that may not come back: a folder on a share whose server
// has gone away blocks the caller for as long as the system retries.

#include <chrono>
#include <functional>
#include <optional>

// The question's answer, or nothing when it did not come within limit. The question goes on
// in a thread of its own and is forgotten, so it must own everything it uses.
std::optional<bool> AnswerWithin(std::function<bool()> question, std::chrono::milliseconds limit);
