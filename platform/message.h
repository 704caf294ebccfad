#pragma once

#include <cstdint>
#include <deque>

#include "platform/geometry.h"

namespace dakto {

// Keys that dialogs need beyond typed characters.
enum class Key { None, Enter, Escape, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, Space };

// The character a key press types, given with the press itself: Enter 13, Escape 27, Tab 9 and
// Backspace 8, as the window system delivers them, and the space bar's space (so a dialog that
// the press answers spends its character too); 0 for the other keys.
constexpr char32_t TypedCharacter(Key key) {
  switch (key) {
    case Key::Space:
      return U' ';
    case Key::Enter:
      return 13;
    case Key::Escape:
      return 27;
    case Key::Tab:
      return 9;
    case Key::Backspace:
      return 8;
    default:
      return 0;
  }
}

constexpr bool IsArrowKey(Key key) {
  return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down;
}

// The messages of the program's own queue. Points are in client coordinates.
struct Message {
  enum class Kind {
    LeftDown,
    LeftUp,
    RightDown,
    MouseMove,
    Char,         // a typed character: `character`
    KeyDown,      // a key press, for dialogs: `key`, `shift`, and `character` when it types one
    Size,         // the client area changed to `size`
    Paint,        // the window must be drawn again
    MusicNotify,  // the music device finished a play: `code`
    Close,        // the close box, SIGTERM, SIGINT or SIGHUP (Platform::RequestClose)
  };
  Kind kind = Kind::Paint;
  Point point;
  char32_t character = 0;
  Key key = Key::None;
  bool shift = false;
  Size size;
  std::uint32_t code = 0;

  bool IsMouse() const {
    return kind == Kind::LeftDown || kind == Kind::LeftUp || kind == Kind::RightDown ||
           kind == Kind::MouseMove;
  }
};

class MessageQueue {
 public:
  void Post(const Message& message) { messages_.push_back(message); }
  bool Empty() const { return messages_.empty(); }
  std::size_t Count() const { return messages_.size(); }
  const Message& Front() const { return messages_.front(); }
  Message Take() {
    Message message = messages_.front();
    messages_.pop_front();
    return message;
  }
  // Drops every queued mouse message; everything else keeps its place and order.
  void DropMouseMessages() {
    std::erase_if(messages_, [](const Message& m) { return m.IsMouse(); });
  }
  const std::deque<Message>& Messages() const { return messages_; }

 private:
  std::deque<Message> messages_;
};

}  // namespace dakto
