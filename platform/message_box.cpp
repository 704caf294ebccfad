/*
 * Lays out, draws and answers a message box in the classic look, for platforms that offer no modal
 * host of their own. The text is split at newlines, laid out with tab stops and wrapped to the
 * client size; Layout then sizes and centres the box and places the icon, text and buttons, so it
 * must run before Draw or any hit test, which read the boxes it sets. Mouse and key input set
 * answer_, and Done reports true once it holds anything but Cancelled.
 */
#include "platform/message_box.h"

#include <algorithm>
#include <vector>

#include "platform/classic_look.h"
#include "platform/modal_host.h"
#include "platform/modal_loop.h"
#include "platform/platform.h"

namespace dakto {
namespace {

constexpr int kMargin = 11;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
constexpr int kIconSize = 32;

// Every newline ends a line, so "a\n" gives "a" and "", and an empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// The pieces of a line between tabs; each tab moves to the next stop, every 8 average characters.
struct TabbedLine {
  std::vector<std::pair<int, std::string>> pieces;  // x offset, text
  int width = 0;
};

// Each piece starts where the last ended, rounded up to the next stop: with an "x" 6 pixels wide
// the stop is 48, so a piece ending at 50 puts the next at 96, and one ending exactly at 48 puts
// it at 96 too, since a tab always moves forward.
TabbedLine LayOutTabs(const std::string& line, const Font& font) {
  const int averageWidth = std::max(1, font.TextWidth("x"));
  const int stop = 8 * averageWidth;
  TabbedLine laid;
  int x = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    const std::string piece = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
    laid.pieces.emplace_back(x, piece);
    x += font.TextWidth(piece);
    if (tab == std::string::npos) break;
    x = (x / stop + 1) * stop;
    start = tab + 1;
  }
  laid.width = x;
  return laid;
}

// The byte after the character that starts at `at` (UTF-8), so a cut never splits one.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
  // Steps over UTF-8 continuation bytes, those whose top two bits are 10, so the result is the
  // start of the next character or the text's size.
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

// A line broken into lines no wider than `maxWidth`, after a space or a tab where one is near
// and between characters otherwise; at most `maxLines` of them.
void AddFittedLines(std::string rest, const Font& font, int maxWidth, std::size_t maxLines,
                    std::vector<TabbedLine>& out) {
  // Each round adds one line; the cap stops the loop even while the rest is still too wide, which
  // FitText uses to learn that the text overflowed.
  while (out.size() < maxLines) {
    TabbedLine whole = LayOutTabs(rest, font);
    if (whole.width <= maxWidth) {
      out.push_back(std::move(whole));
      return;
    }
    std::size_t fit = 0;
    std::size_t lastBreak = 0;
    // Prefixes grow one character at a time and are laid out whole, so tabs count; fit is the
    // longest prefix that fits and lastBreak the longest that ends in a space or a tab.
    for (std::size_t end = NextCharacter(rest, 0); end <= rest.size(); end = NextCharacter(rest, end)) {
      if (LayOutTabs(rest.substr(0, end), font).width > maxWidth) break;
      fit = end;
      if (rest[end - 1] == ' ' || rest[end - 1] == '\t') lastBreak = end;
      if (end == rest.size()) break;
    }
    // When nothing fits, one character is cut anyway so the loop always advances: a first
    // character wider than maxWidth becomes a line of its own.
    const std::size_t cut = lastBreak > 0 ? lastBreak : std::max(fit, NextCharacter(rest, 0));
    out.push_back(LayOutTabs(rest.substr(0, cut), font));
    rest = rest.substr(cut);
  }
}

class MessageBoxView : public ModalView {
 public:
  // An Ok box gets one button and any other choice gets Yes then No, so focus_ 0 starts on OK or
  // Yes.
  explicit MessageBoxView(const MessageBoxRequest& request) : request_(request) {
    if (request.buttons == MessageBoxButtons::Ok) {
      buttons_ = {{"OK", MessageBoxAnswer::Ok}};
    } else {
      buttons_ = {{"Yes", MessageBoxAnswer::Yes}, {"No", MessageBoxAnswer::No}};
    }
  }

  MessageBoxAnswer Answer() const { return answer_; }
  std::vector<Rect> ButtonBoxes() const {
    std::vector<Rect> boxes;
    for (const Button& button : buttons_) boxes.push_back(button.box);
    return boxes;
  }
  // Cancelled stands for no answer yet; any other answer means the box is done.
  bool Done() const override { return answer_ != MessageBoxAnswer::Cancelled; }

  void Layout(Size client) override {
    const Font& font = classic::DialogFont();
    FitText(client);
    int textWidth = 0;
    for (const TabbedLine& line : lines_) textWidth = std::max(textWidth, line.width);
    const int textHeight = static_cast<int>(lines_.size()) * font.CellHeight();
    // The icon takes its size, a margin and 7 more pixels before the text.
    const int iconWidth = request_.exclamation ? kIconSize + kMargin + 7 : 0;
    const int buttonsWidth = static_cast<int>(buttons_.size()) * kButtonWidth +
                             (static_cast<int>(buttons_.size()) - 1) * kButtonGap;
    // The width is at least what text and buttons need; the caption (plus 40) and the floor of 120
    // may widen it only up to the client width less the borders.
    const int captionWidth = classic::CaptionFont().TextWidth(request_.caption) + 40;
    // A long caption is cut by the frame rather than widening the box past the screen.
    const int clientWidth =
        std::min(std::max({kMargin + iconWidth + textWidth + 2 * kMargin, buttonsWidth + 2 * kMargin,
                           captionWidth, 120}),
                 std::max({kMargin + iconWidth + textWidth + 2 * kMargin, buttonsWidth + 2 * kMargin,
                           client.width - 2 * classic::kBorder}));
    const int bodyHeight = std::max(textHeight, request_.exclamation ? kIconSize : 0);
    const int clientHeight = kMargin + bodyHeight + kMargin + 6 + kButtonHeight + kMargin;
    const int width = clientWidth + 2 * classic::kBorder;
    const int height = clientHeight + 2 * classic::kBorder + classic::kCaptionHeight + 1;
    // Centred in the client, but a box larger than the client is pinned at its top or left edge
    // rather than pushed off it.
    outer_ = {std::max(0, (client.width - width) / 2), std::max(0, (client.height - height) / 2), width,
              height};
    const int clientLeft = outer_.left + classic::kBorder;
    const int clientTop = outer_.top + classic::kBorder + classic::kCaptionHeight + 1;
    iconAt_ = {clientLeft + kMargin, clientTop + kMargin};
    // When the icon is taller than the text, the text is centred against it.
    textAt_ = {clientLeft + kMargin + iconWidth, clientTop + kMargin + (bodyHeight - textHeight) / 2};
    // The buttons form a centred row above the bottom margin.
    int x = clientLeft + (clientWidth - buttonsWidth) / 2;
    const int y = clientTop + clientHeight - kMargin - kButtonHeight;
    for (Button& button : buttons_) {
      button.box = {x, y, kButtonWidth, kButtonHeight};
      x += kButtonWidth + kButtonGap;
    }
  }

  void Draw(Painter& painter) override {
    // Only an Ok box has a close box, and a press on it answers Ok at once.
    const bool closeBox = request_.buttons == MessageBoxButtons::Ok;
    classic::DrawWindow(painter, outer_, request_.caption.c_str(), closeBox);
    if (request_.exclamation) classic::DrawExclamation(painter, iconAt_);
    const Font& font = classic::DialogFont();
    int y = textAt_.y;
    for (const TabbedLine& line : lines_) {
      for (const auto& [x, piece] : line.pieces) classic::Label(painter, {textAt_.x + x, y}, piece);
      y += font.CellHeight();
    }
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      classic::DrawButton(painter, buttons_[i].box, buttons_[i].text, i == focus_, i == focus_,
                          i == pressed_);
    }
  }

  void HandleInput(const Message& message) override {
    switch (message.kind) {
      case Message::Kind::KeyDown:
        Key(message.key, message.shift);
        break;
      case Message::Kind::Char:
        Letter(message.character);
        break;
      case Message::Kind::LeftDown:
        // A press remembers and focuses its button; the answer comes only on release over the same
        // button, so sliding off before release answers nothing.
        pressed_ = ButtonAt(message.point);
        if (pressed_ >= 0) focus_ = pressed_;
        if (request_.buttons == MessageBoxButtons::Ok &&
            classic::Contains(classic::CloseBoxOf(outer_), message.point)) {
          answer_ = MessageBoxAnswer::Ok;
        }
        break;
      case Message::Kind::LeftUp:
        if (pressed_ >= 0 && ButtonAt(message.point) == pressed_) answer_ = buttons_[pressed_].answer;
        pressed_ = -1;
        break;
      default:
        break;
    }
  }

 private:
  // The text's lines, wrapped to the screen's width and cut to its height: text that comes from
  // file names can be of any length, and the buttons must stay within the mouse's reach.
  void FitText(Size client) {
    const Font& font = classic::DialogFont();
    // The text is at most five eighths of the client wide, or less when the frame, margins and
    // icon need it: an 800-wide client allows 500 unless that limit is smaller, and 120 is the
    // floor however narrow the client.
    const int iconWidth = request_.exclamation ? kIconSize + kMargin + 7 : 0;
    // As wide as five eighths of the window at most, where long lines still read well.
    const int maxWidth = std::max(120, std::min(client.width * 5 / 8, client.width - 2 * classic::kBorder -
                                                                          3 * kMargin - iconWidth - 16));
    // Everything in the box's height but the text: frame, caption, margins, the button row and 16
    // to spare.
    const int chrome =
        2 * classic::kBorder + classic::kCaptionHeight + 1 + 3 * kMargin + 6 + kButtonHeight + 16;
    // At least one line is always allowed.
    const std::size_t maxLines =
        static_cast<std::size_t>(std::max(1, (client.height - chrome) / std::max(1, font.CellHeight())));
    lines_.clear();
    for (const std::string& line : SplitLines(request_.text)) {
      // One line more than fits is gathered, so overflow shows: with maxLines 3 and five wrapped
      // lines, gathering stops at four, the list is cut to three and the third becomes "...".
      AddFittedLines(line, font, maxWidth, maxLines + 1, lines_);
      if (lines_.size() > maxLines) break;
    }
    if (lines_.size() > maxLines) {
      lines_.resize(maxLines);
      lines_.back() = LayOutTabs("...", font);
    }
  }

  struct Button {
    const char* text;
    MessageBoxAnswer answer;
    Rect box;
  };

  int ButtonAt(Point point) const {
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
      if (classic::Contains(buttons_[i].box, point)) return i;
    }
    return -1;
  }

  // Shift+Tab adds count - 1, one step back modulo count; with two buttons every move toggles
  // focus between them.
  void Key(dakto::Key key, bool shift) {
    const int count = static_cast<int>(buttons_.size());
    switch (key) {
      case Key::Enter:
      case Key::Space:
        answer_ = buttons_[focus_].answer;
        break;
      case Key::Escape:
        // Escape answers only an Ok box; a Yes/No box needs an explicit choice.
        if (request_.buttons == MessageBoxButtons::Ok) answer_ = MessageBoxAnswer::Ok;
        break;
      case Key::Tab:
        focus_ = (focus_ + (shift ? count - 1 : 1)) % count;
        break;
      case Key::Left:
      case Key::Up:
        focus_ = (focus_ + count - 1) % count;
        break;
      case Key::Right:
      case Key::Down:
        focus_ = (focus_ + 1) % count;
        break;
      default:
        break;
    }
  }

  void Letter(char32_t character) {
    // Y and N answer only Yes/No boxes, in either case.
    if (request_.buttons != MessageBoxButtons::YesNo) return;
    if (character == U'y' || character == U'Y') answer_ = MessageBoxAnswer::Yes;
    if (character == U'n' || character == U'N') answer_ = MessageBoxAnswer::No;
  }

  MessageBoxRequest request_;
  std::vector<Button> buttons_;
  std::vector<TabbedLine> lines_;
  Rect outer_;
  Point iconAt_;
  Point textAt_;
  int focus_ = 0;
  int pressed_ = -1;
  MessageBoxAnswer answer_ = MessageBoxAnswer::Cancelled;
};

}  // namespace

// Lays the box out without running it, so a caller can find where its buttons would be for a given
// client size.
std::vector<Rect> MessageBoxButtonBoxes(const MessageBoxRequest& request, Size client) {
  MessageBoxView view(request);
  view.Layout(client);
  return view.ButtonBoxes();
}

MessageBoxAnswer RunDrawnMessageBox(Platform& platform, const MessageBoxRequest& request) {
  MessageBoxView view(request);
  // A loop that ends as Cancelled yields Cancelled; otherwise the view's answer stands.
  if (RunModalLoop(platform, view, ("message box \"" + request.text + "\"").c_str()) == ModalEnd::Cancelled) {
    return MessageBoxAnswer::Cancelled;
  }
  return view.Answer();
}

MessageBoxAnswer ShowMessageBox(Platform& platform, const MessageBoxRequest& request) {
  // Once the window is closing, no box opens: on either backend, so tests see what users get.
  if (CloseIsPending(platform)) return MessageBoxAnswer::Cancelled;
  // A host, when the platform has one, answers instead of the drawn box; the headless platform
  // gives its scripted one unless real modals were asked for.
  if (ModalHost* host = platform.Modals()) return host->MessageBox(request);
  return RunDrawnMessageBox(platform, request);
}

}  // namespace dakto
