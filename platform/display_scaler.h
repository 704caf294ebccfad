#pragma once

// Writes the window's logical picture into a physical frame buffer at a DisplayScale, touching
// only the physical rows that show logical rows changed since the last write.

#include <cstdint>
#include <vector>

#include "platform/bitmap.h"
#include "platform/display_scale.h"

namespace dakto {

// A frame buffer of 0x00RRGGBB pixels; `pitch` counts pixels from one row to the next.
struct FrameTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;
  int width = 0;
  int height = 0;
};

// Physical rows first .. first + count - 1.
struct RowBand {
  int first = 0;
  int count = 0;
  friend bool operator==(const RowBand&, const RowBand&) = default;
};

// Puts `from` into `to` with its pixel (0, 0) at `offset` (which may be negative): a picture kept
// for a window of another size, centred there until the program draws it afresh. Whatever `from`
// does not cover is filled with it mirrored at its edges, so a tiled background runs on instead
// of leaving a black strip.
void PlaceMirrored(const Bitmap& from, Point offset, Bitmap& to);

class DisplayScaler {
 public:
  // A stretch of one physical row: `count` copies of logical pixel `source`, then, when `step`
  // is one more than `count`, one pixel that blends it with the next by `weight` / 256.
  struct Run {
    int source = 0;
    int count = 0;
    int weight = 0;
    int step = 0;
  };

  // A new scale: the next Write draws the whole frame.
  void SetScale(const DisplayScale& scale);
  const DisplayScale& Scale() const { return scale_; }
  // The next Write draws the whole frame (the window was covered, or its buffer is new).
  void WriteAllNext() { writeAll_ = true; }

  // Writes what changed of `picture`, which must be Scale().Logical() in size, into `target`,
  // which must be Scale().Physical() in size; anything else writes nothing. Returns the bands of
  // physical rows written, top to bottom, none touching the next.
  std::vector<RowBand> Write(const Bitmap& picture, FrameTarget target);

 private:
  std::vector<bool> ChangedRows(const Bitmap& picture);
  // Below 1: each physical row averaged from the logical rows it covers, themselves averaged
  // across, kept for the rows that did not change.
  std::vector<RowBand> WriteReduced(const Bitmap& picture, const std::vector<bool>& changed,
                                    FrameTarget target);
  // Logical row `row` scaled across, kept or made, never in the place of row `keep`'s line.
  const std::uint32_t* ScaledLine(const Bitmap& picture, int row, int keep);
  void ScaleLine(const std::uint32_t* from, std::uint32_t* to);

  DisplayScale scale_;
  std::vector<Run> runs_;
  bool shortRuns_ = false;  // no run of more than four copies
  bool blends_ = false;     // some edge falls inside a physical pixel
  // Each logical pixel's share of its right-hand neighbour in the edge pixel between them, once
  // for each byte, and a line of logical pixels blended so.
  std::vector<std::uint16_t> weights_;
  std::vector<std::uint32_t> mixed_;
  std::vector<ScaleTap> rows_;
  // The logical picture as last written, to find the rows that changed.
  std::vector<std::uint32_t> shown_;
  bool writeAll_ = true;
  // Below 1: what each physical column and row covers, and every logical row averaged across,
  // four channels in 256ths.
  std::vector<ScaleArea> columnAreas_;
  std::vector<ScaleArea> rowAreas_;
  std::vector<std::uint16_t> across_;
  // The last logical rows scaled across, for the physical rows that show or blend them.
  struct Line {
    int row = -1;
    std::vector<std::uint32_t> pixels;
  };
  Line lines_[2];
};

}  // namespace dakto
