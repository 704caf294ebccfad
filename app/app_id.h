#pragma once

// The one name the desktop knows Dakto by: its menu entry, its icon, its metadata and the
// class of its window all carry it, so the desktop can match the window to its entry.
namespace dakto {

inline constexpr char kAppId[] = "org.dakto.Dakto";

}  // namespace dakto
