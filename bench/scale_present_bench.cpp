// Presenting a changed picture scaled to a 1920 x 1080 window: the whole frame in "fit" (goal: at
// most 4 times a memcpy of the frame's bytes), beside the same in "pixel", and a Shut The Box lid's
// worth of rows in "fit". Each frame starts from a picture that differs from the one shown before,
// so finding the changed rows and scaling them is all counted.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "bench/against_memcpy.h"
#include "platform/bitmap.h"
#include "platform/display_scale.h"
#include "platform/display_scaler.h"

namespace {

using dakto::bench::kHeight;
using dakto::bench::kWidth;
constexpr dakto::Size kPlayArea = {632, 428};

dakto::Bitmap Noise(dakto::Size size, std::uint32_t seed) {
  dakto::Bitmap picture(size.width, size.height);
  std::mt19937 random(seed);
  for (std::uint32_t& pixel : picture.Pixels()) pixel = random() & 0xFFFFFFu;
  return picture;
}

// Writes two different pictures in turn, so every row of every frame has changed.
void WholeFrame(benchmark::State& state, dakto::ScaleMode mode) {
  const dakto::DisplayScale scale = dakto::DisplayScale::Choose(mode, {kWidth, kHeight}, kPlayArea);
  const dakto::Bitmap pictures[2] = {Noise(scale.Logical(), 1), Noise(scale.Logical(), 2)};
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  dakto::DisplayScaler scaler;
  scaler.SetScale(scale);
  int next = 0;
  for (auto _ : state) {
    const auto bands = scaler.Write(pictures[next], {frame.data(), kWidth, kWidth, kHeight});
    if (bands.size() != 1 || bands[0].count != kHeight) state.SkipWithError("not a whole frame");
    next = 1 - next;
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}

void FitWholeFrame(benchmark::State& state) {
  WholeFrame(state, dakto::ScaleMode::Fit);
}
BENCHMARK(FitWholeFrame)->Unit(benchmark::kMicrosecond);

void PixelWholeFrame(benchmark::State& state) {
  WholeFrame(state, dakto::ScaleMode::Pixel);
}
BENCHMARK(PixelWholeFrame)->Unit(benchmark::kMicrosecond);

// One picture of a lid: a box of 56 x 125 changes, as between two frames of its animation.
void FitLidFrame(benchmark::State& state) {
  const dakto::DisplayScale scale =
      dakto::DisplayScale::Choose(dakto::ScaleMode::Fit, {kWidth, kHeight}, kPlayArea);
  dakto::Bitmap picture = Noise(scale.Logical(), 1);
  std::vector<std::uint32_t> frame(static_cast<std::size_t>(kWidth) * kHeight);
  dakto::DisplayScaler scaler;
  scaler.SetScale(scale);
  scaler.Write(picture, {frame.data(), kWidth, kWidth, kHeight});
  for (auto _ : state) {
    for (int y = 33; y < 33 + 125; ++y) {
      for (int x = 115; x < 115 + 56; ++x) picture.Row(y)[x] ^= 0x404040u;
    }
    benchmark::DoNotOptimize(scaler.Write(picture, {frame.data(), kWidth, kWidth, kHeight}));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(FitLidFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return dakto::bench::RunAgainstMemcpy(argc, argv, "FitWholeFrame", "a whole frame scaled to fit", 4.0);
}
