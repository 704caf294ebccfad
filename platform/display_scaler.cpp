#include "platform/display_scaler.h"

#include <algorithm>
#include <cstring>

namespace dakto {
namespace {

// (a (256 - w) + b w) / 256 for each of red, green and blue; two channels at a time. Equal
// colours blend to themselves exactly, so flat areas never shimmer.
inline std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t v = 256 - w;
  const std::uint32_t redBlue = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 8) & 0xFF00FFu;
  const std::uint32_t green = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * w) >> 8) & 0x00FF00u;
  return redBlue | green;
}

void BlendLines(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t w, std::uint32_t* to,
                int count) {
  for (int i = 0; i < count; ++i) to[i] = Blend(a[i], b[i], w);
}

}  // namespace

void DisplayScaler::SetScale(const DisplayScale& scale) {
  scale_ = scale;
  columns_ = scale.ColumnTaps();
  rows_ = scale.RowTaps();
  const Size logical = scale.Logical();
  shown_.assign(static_cast<std::size_t>(logical.width) * static_cast<std::size_t>(logical.height), 0);
  for (Line& line : lines_) {
    line.row = -1;
    line.pixels.assign(columns_.size(), 0);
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

void DisplayScaler::ScaleLine(const std::uint32_t* from, std::uint32_t* to) const {
  const int width = static_cast<int>(columns_.size());
  if (scale_.IsIdentity()) {
    std::memcpy(to, from, static_cast<std::size_t>(width) * sizeof(std::uint32_t));
    return;
  }
  for (int x = 0; x < width; ++x) {
    const ScaleTap& tap = columns_[static_cast<std::size_t>(x)];
    to[x] = tap.weight == 0 ? from[tap.near]
                            : Blend(from[tap.near], from[tap.far], static_cast<std::uint32_t>(tap.weight));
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

}  // namespace dakto
