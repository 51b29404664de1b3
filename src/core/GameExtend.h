#pragma once
// The game's number and clock texts: ToMoney is the one format of every gold,
// point and price figure on screen. Every call is a pure function of its
// arguments and the group separator (",", or the current number format's).
#include <cstdint>
#include <string>

namespace vt {

class GameExtend {
 public:
  // Below 10 (negatives included): the plain decimal text. Otherwise at least
  // two digits, grouped in threes: 1200000 -> "1,200,000".
  static std::string ToMoney(int money);
  // The text parsed as a decimal integer first; a value below 10, or a text
  // that is not a 32-bit integer, comes back unchanged.
  static std::string ToMoney(const std::string& money);

  // Above a million "<whole>.<tenth> M", above a thousand "<whole>.<tenth> K",
  // else plain: 1101 -> "1.1 K", 1000000 -> "1000.0 K", 2500000 -> "2.5 M".
  static std::string ToMiniMoney(int money);
  // Parsed as a decimal integer first; a text that is not one comes back unchanged.
  static std::string ToMiniMoney(const std::string& money);

  // The name of a difficulty 0..3 (easy, normal, hard, legend; outside
  // values read as the nearest) in the current language.
  static std::string LevelName(int level);

  // "HH:MM:SS": 3725 -> "01:02:05". Negative durations read as 0.
  static std::string ToDateTime(int seconds);
  // "MM : SS" with whole hours dropped: 3725 -> "02 : 05". Negatives read as 0.
  static std::string ToMiniDateTime(int seconds);
  static std::string ToMiniDateTime(std::int64_t seconds);

  // Sets the group separator of the number format.
  static void SetGroupSeparator(std::string separator);

  // Set a scroll view's normalised position to (0, 1) / (0, 0): any view
  // with SetNormalizedPosition, such as the widget kit's UiScrollView.
  template <class ScrollView>
  static void ScrollToTop(ScrollView& view) {
    view.SetNormalizedPosition({0, 1});
  }
  template <class ScrollView>
  static void ScrollToBottom(ScrollView& view) {
    view.SetNormalizedPosition({0, 0});
  }
};

}  // namespace vt
