/*
 * Waits until a 32-bit tick deadline, showing the picture first and then sleeping and pumping
 * events. It gives up as soon as a close is requested.
 */
#include "media/busy_delay.h"

#include "platform/platform.h"

namespace dakto {

void BusyDelay(Platform& platform, std::int32_t ms) {
  if (platform.CloseRequested()) return;
  const std::uint32_t start = platform.Ticks();
  const std::uint32_t deadline = start + static_cast<std::uint32_t>(ms);
  if (static_cast<std::int32_t>(deadline) <= static_cast<std::int32_t>(start)) return;
  platform.Present();
  // SleepUntil may return early, so the clock is read again and events are pumped each time round.
  while (static_cast<std::int32_t>(platform.Ticks()) < static_cast<std::int32_t>(deadline)) {
    platform.PumpEvents();
    if (platform.CloseRequested()) return;
    platform.SleepUntil(deadline);
  }
}

}  // namespace dakto
