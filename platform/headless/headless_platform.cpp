#include "platform/headless/headless_platform.h"

#include <numeric>

namespace dakto {

HeadlessPlatform::HeadlessPlatform(Size clientSize, std::uint32_t startTicks) : ticks_(startTicks) {
  log_ = std::make_unique<DrawLog>();
  screen_.Resize(clientSize.width, clientSize.height);
  scriptedModals_.SetFaultHandler([this](const std::string& what) { ReportModalFault(what); });
}

void HeadlessPlatform::ReportModalFault(const std::string& what) {
  faults_.push_back(what);
  if (onFault_) onFault_(what);
}

void HeadlessPlatform::SetFaultHandler(std::function<void(const std::string&)> handler) {
  onFault_ = std::move(handler);
}

bool HeadlessPlatform::CloseDue() const {
  // The signed difference keeps the test right when the 32-bit ticks wrap: closeAt_ 10 and ticks_
  // 12 give -2, so the close is due.
  return closeAt_.has_value() && static_cast<std::int32_t>(*closeAt_ - ticks_) <= 0;
}

void HeadlessPlatform::PumpEvents() {
  if (!CloseDue()) return;
  closeAt_.reset();
  RequestClose();
}

bool HeadlessPlatform::WaitForInput() {
  // The idle hook runs only when there is nothing to handle, and it may post messages or ask for a
  // paint.
  if (queue_.Empty() && !paintPending_ && idleHook_) idleHook_();
  if (queue_.Empty() && !paintPending_ && closeAt_.has_value()) {
    // Idle until the close arrives: the clock moves, but the program waited for nothing.
    if (!CloseDue()) ticks_ = *closeAt_;
    PumpEvents();
  }
  return !queue_.Empty() || paintPending_;
}

void HeadlessPlatform::SleepUntil(std::uint32_t deadline) {
  // A close due before the deadline wakes the sleeper when it arrives.
  if (closeAt_.has_value() && static_cast<std::int32_t>(*closeAt_ - deadline) < 0) deadline = *closeAt_;
  const auto remaining = static_cast<std::int32_t>(deadline - ticks_);
  if (remaining <= 0) return;
  waits_.push_back(static_cast<std::uint32_t>(remaining));
  log_->Add({.kind = DrawRecord::Kind::Wait, .waitMs = remaining});
  ticks_ = deadline;
}

std::uint32_t HeadlessPlatform::Random() {
  if (!scriptedRandom_.empty()) {
    const std::uint32_t value = scriptedRandom_.front();
    scriptedRandom_.pop_front();
    return value;
  }
  // Once the script runs out, the fallback's value is shifted right by one bit.
  return fallback_() >> 1;
}

void HeadlessPlatform::Resize(Size clientSize) {
  screen_.Resize(clientSize.width, clientSize.height);
  // The screen takes the new size at once, while the program learns of it from the queued Size
  // message.
  queue_.Post({.kind = Message::Kind::Size, .size = clientSize});
}

std::uint64_t HeadlessPlatform::TotalWaited() const {
  // Summed in 64 bits, so many long waits cannot wrap around.
  return std::accumulate(waits_.begin(), waits_.end(), std::uint64_t{0});
}

void HeadlessPlatform::ClearRecords() {
  waits_.clear();
  cursors_.clear();
  presents_ = 0;
  log_->Clear();
  scriptedModals_.ClearRecords();
  sound_.ClearRecords();
  music_.ClearRecords();
  help_.ClearRecords();
  faults_.clear();
}

}  // namespace dakto
