#include "platform/display_scaler.h"

#include <algorithm>
#include <cstring>

namespace dakto {
namespace {

// What a line may be written past its end by the last run.
constexpr std::size_t kOverrun = 5;

// to = (a (256 - w) + b w) / 256 over whole lines, byte by byte, which the compiler turns into
// vector code; the unused top byte stays 0. Equal colours blend to themselves exactly, so flat
// areas never shimmer. Where the processor has wider vectors, a copy made for them is taken.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void BlendLines(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w, std::uint32_t* to,
                int count) {
  const auto* from1 = reinterpret_cast<const std::uint8_t*>(a);
  const auto* from2 = reinterpret_cast<const std::uint8_t*>(b);
  auto* out = reinterpret_cast<std::uint8_t*>(to);
  const auto weight = static_cast<std::uint16_t>(w);
  const auto rest = static_cast<std::uint16_t>(256 - w);
  const std::size_t bytes = static_cast<std::size_t>(count) * 4;
  for (std::size_t i = 0; i < bytes; ++i) {
    out[i] = static_cast<std::uint8_t>((from1[i] * rest + from2[i] * weight) >> 8);
  }
}

// mixed[x] = from[x] blended with from[x + 1] by weights[4 x] / 256, byte by byte (each pixel's
// weight stands four times, once for each byte); the last pixel stays as it is.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
__attribute__((target_clones("avx2", "default")))
#endif
void MixNeighbours(const std::uint32_t* from, const std::uint16_t* weights, std::uint32_t* mixed, int width) {
  if (width <= 0) return;
  const auto* left = reinterpret_cast<const std::uint8_t*>(from);
  const std::uint8_t* right = left + 4;
  auto* out = reinterpret_cast<std::uint8_t*>(mixed);
  const std::size_t bytes = static_cast<std::size_t>(width - 1) * 4;
  for (std::size_t i = 0; i < bytes; ++i) {
    const std::uint16_t w = weights[i];
    out[i] = static_cast<std::uint8_t>((left[i] * (256 - w) + right[i] * w) >> 8);
  }
  mixed[width - 1] = from[width - 1];
}

// The columns' taps as runs of copies, each followed by the pixel that blends it with the next
// logical pixel, when an edge falls inside one.
std::vector<DisplayScaler::Run> RunsOf(const std::vector<ScaleTap>& taps) {
  std::vector<DisplayScaler::Run> runs;
  auto runOf = [&runs](int source) -> DisplayScaler::Run& {
    if (runs.empty() || runs.back().source != source || runs.back().step > runs.back().count) {
      runs.push_back({source, 0, 0, 0});
    }
    return runs.back();
  };
  for (const ScaleTap& tap : taps) {
    if (tap.weight == 0) {
      DisplayScaler::Run& run = runOf(tap.near);
      ++run.count;
      ++run.step;
      continue;
    }
    // An edge pixel belongs after the run of the pixel on its left.
    DisplayScaler::Run& run = runOf(std::min(tap.near, tap.far));
    run.weight = tap.far > tap.near ? tap.weight : 256 - tap.weight;
    ++run.step;
  }
  return runs;
}

}  // namespace

void PlaceMirrored(const Bitmap& from, Point offset, Bitmap& to) {
  if (from.Width() <= 0 || from.Height() <= 0) return;
  // The source index for target index t: mirrored about each edge, as often as it takes.
  auto source = [](int t, int shift, int extent) {
    const int period = 2 * extent;
    int m = (t - shift) % period;
    if (m < 0) m += period;
    return m < extent ? m : period - 1 - m;
  };
  std::vector<int> columns(static_cast<std::size_t>(std::max(to.Width(), 0)));
  for (int x = 0; x < to.Width(); ++x)
    columns[static_cast<std::size_t>(x)] = source(x, offset.x, from.Width());
  for (int y = 0; y < to.Height(); ++y) {
    const std::uint32_t* in = from.Row(source(y, offset.y, from.Height()));
    std::uint32_t* out = to.Row(y);
    for (int x = 0; x < to.Width(); ++x) out[x] = in[columns[static_cast<std::size_t>(x)]];
  }
}

void DisplayScaler::SetScale(const DisplayScale& scale) {
  scale_ = scale;
  const std::vector<ScaleTap> columns = scale.ColumnTaps();
  runs_ = RunsOf(columns);
  shortRuns_ = std::all_of(runs_.begin(), runs_.end(), [](const Run& run) { return run.count <= 4; });
  blends_ = std::any_of(runs_.begin(), runs_.end(), [](const Run& run) { return run.weight != 0; });
  weights_.assign(static_cast<std::size_t>(scale.Logical().width) * 4, 0);
  for (const Run& run : runs_) {
    for (std::size_t byte = 0; byte < 4; ++byte) {
      weights_[static_cast<std::size_t>(run.source) * 4 + byte] = static_cast<std::uint16_t>(run.weight);
    }
  }
  mixed_.assign(static_cast<std::size_t>(scale.Logical().width), 0);
  rows_ = scale.RowTaps();
  columnAreas_.clear();
  rowAreas_.clear();
  across_.clear();
  if (scale.Reduces()) {
    columnAreas_ = scale.ColumnAreas();
    rowAreas_ = scale.RowAreas();
    across_.assign(static_cast<std::size_t>(scale.Logical().height) *
                       static_cast<std::size_t>(scale.Physical().width) * 4,
                   0);
  }
  const Size logical = scale.Logical();
  shown_.assign(static_cast<std::size_t>(logical.width) * static_cast<std::size_t>(logical.height), 0);
  for (Line& line : lines_) {
    line.row = -1;
    line.pixels.assign(columns.size() + kOverrun, 0);
  }
  writeAll_ = true;
}

std::vector<bool> DisplayScaler::ChangedRows(const Bitmap& picture) {
  const int width = picture.Width();
  const auto bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
  std::vector<bool> changed(static_cast<std::size_t>(picture.Height()), false);
  for (int y = 0; y < picture.Height(); ++y) {
    std::uint32_t* shown = shown_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    if (writeAll_ || std::memcmp(shown, picture.Row(y), bytes) != 0) {
      std::memcpy(shown, picture.Row(y), bytes);
      changed[static_cast<std::size_t>(y)] = true;
      // A changed row must be scaled again, not taken from the line kept from before.
      for (Line& line : lines_) {
        if (line.row == y) line.row = -1;
      }
    }
  }
  return changed;
}

void DisplayScaler::ScaleLine(const std::uint32_t* from, std::uint32_t* to) {
  if (scale_.IsIdentity()) {
    std::memcpy(to, from, static_cast<std::size_t>(scale_.Physical().width) * sizeof(std::uint32_t));
    return;
  }
  // Every logical pixel blended with its right-hand neighbour by the share that neighbour has in
  // the edge pixel between them, all at once; the runs then only copy.
  const std::uint32_t* mixed = from;
  if (blends_) {
    MixNeighbours(from, weights_.data(), mixed_.data(), scale_.Logical().width);
    mixed = mixed_.data();
  }
  if (shortRuns_) {
    // Four copies every time, then stepping past only this run's: the next run writes over the
    // rest, and the line has room for the last run's overrun.
    for (const Run& run : runs_) {
      const std::uint32_t pixel = from[run.source];
      to[0] = pixel;
      to[1] = pixel;
      to[2] = pixel;
      to[3] = pixel;
      to[run.count] = mixed[run.source];
      to += run.step;
    }
    return;
  }
  for (const Run& run : runs_) {
    const std::uint32_t pixel = from[run.source];
    for (int i = 0; i < run.count; ++i) to[i] = pixel;
    to[run.count] = mixed[run.source];
    to += run.step;
  }
}

const std::uint32_t* DisplayScaler::ScaledLine(const Bitmap& picture, int row, int keep) {
  for (const Line& line : lines_) {
    if (line.row == row) return line.pixels.data();
  }
  // The line of `keep` is in use beside this one.
  Line& line = lines_[0].row == keep ? lines_[1] : lines_[0];
  ScaleLine(picture.Row(row), line.pixels.data());
  line.row = row;
  return line.pixels.data();
}

std::vector<RowBand> DisplayScaler::Write(const Bitmap& picture, FrameTarget target) {
  const Size logical = scale_.Logical();
  const Size physical = scale_.Physical();
  if (picture.GetSize() != logical || target.width != physical.width || target.height != physical.height ||
      target.pixels == nullptr || target.pitch < target.width || physical.width == 0) {
    return {};
  }
  const std::vector<bool> changed = ChangedRows(picture);
  writeAll_ = false;
  if (scale_.Reduces()) return WriteReduced(picture, changed, target);
  std::vector<RowBand> bands;
  const auto bytes = static_cast<std::size_t>(physical.width) * sizeof(std::uint32_t);
  for (int y = 0; y < physical.height; ++y) {
    const ScaleTap& tap = rows_[static_cast<std::size_t>(y)];
    const bool due = changed[static_cast<std::size_t>(tap.near)] ||
                     (tap.weight != 0 && changed[static_cast<std::size_t>(tap.far)]);
    if (!due) continue;
    std::uint32_t* to = target.pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(target.pitch);
    if (tap.weight == 0) {
      const std::uint32_t* line =
          scale_.IsIdentity() ? picture.Row(tap.near) : ScaledLine(picture, tap.near, -1);
      std::memcpy(to, line, bytes);
    } else {
      const std::uint32_t* near = ScaledLine(picture, tap.near, tap.far);
      const std::uint32_t* far = ScaledLine(picture, tap.far, tap.near);
      BlendLines(near, far, static_cast<std::uint32_t>(tap.weight), to, physical.width);
    }
    if (!bands.empty() && bands.back().first + bands.back().count == y) {
      ++bands.back().count;
    } else {
      bands.push_back({y, 1});
    }
  }
  return bands;
}

std::vector<RowBand> DisplayScaler::WriteReduced(const Bitmap& picture, const std::vector<bool>& changed,
                                                 FrameTarget target) {
  const int width = scale_.Physical().width;
  const auto lineSize = static_cast<std::size_t>(width) * 4;
  // Across first: each changed logical row into its line of sums, in 256ths of a channel.
  for (int y = 0; y < picture.Height(); ++y) {
    if (!changed[static_cast<std::size_t>(y)]) continue;
    const auto* from = reinterpret_cast<const std::uint8_t*>(picture.Row(y));
    std::uint16_t* line = across_.data() + static_cast<std::size_t>(y) * lineSize;
    for (int x = 0; x < width; ++x) {
      const ScaleArea& area = columnAreas_[static_cast<std::size_t>(x)];
      std::uint32_t sum[4] = {0, 0, 0, 0};
      const std::uint8_t* pixel = from + static_cast<std::size_t>(area.first) * 4;
      for (const int weight : area.weights) {
        for (int c = 0; c < 4; ++c) sum[c] += pixel[c] * static_cast<std::uint32_t>(weight);
        pixel += 4;
      }
      for (int c = 0; c < 4; ++c) line[x * 4 + c] = static_cast<std::uint16_t>(sum[c]);
    }
  }
  // Then down: each physical row that shows a changed logical row, rounded once at the end.
  std::vector<RowBand> bands;
  for (int y = 0; y < scale_.Physical().height; ++y) {
    const ScaleArea& area = rowAreas_[static_cast<std::size_t>(y)];
    const int count = static_cast<int>(area.weights.size());
    bool due = false;
    for (int i = 0; i < count && !due; ++i) due = changed[static_cast<std::size_t>(area.first + i)];
    if (!due) continue;
    auto* to = reinterpret_cast<std::uint8_t*>(target.pixels + static_cast<std::size_t>(y) *
                                                                   static_cast<std::size_t>(target.pitch));
    for (std::size_t i = 0; i < lineSize; ++i) {
      std::uint32_t sum = 1U << 15;
      for (int j = 0; j < count; ++j) {
        sum += across_[static_cast<std::size_t>(area.first + j) * lineSize + i] *
               static_cast<std::uint32_t>(area.weights[static_cast<std::size_t>(j)]);
      }
      to[i] = static_cast<std::uint8_t>(sum >> 16);
    }
    if (!bands.empty() && bands.back().first + bands.back().count == y) {
      ++bands.back().count;
    } else {
      bands.push_back({y, 1});
    }
  }
  return bands;
}

}  // namespace dakto
