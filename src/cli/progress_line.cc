/*
 * Redraws a count in place on one terminal line, with shown_width_ telling Update how much old
 * text to cover and Erase how much to blank.
 */
#include "cli/progress_line.h"

namespace tangocho {

namespace {

// `n` with a comma between each group of three digits.
std::string GroupedDigits(size_t n) {
  const std::string digits = std::to_string(n);
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // In "12340" three digits are left at i = 2, so the comma follows "12"; the test of i keeps
    // "999" from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

}  // namespace

std::string ProgressText(size_t done, size_t total) {
  return GroupedDigits(done) + " / " + GroupedDigits(total) + " entries";
}

ProgressLine::ProgressLine(Writer writer, Clock::duration delay,
                           Clock::duration interval)
    : writer_(std::move(writer)),
      start_(Clock::now()),
      delay_(delay),
      interval_(interval) {}

void ProgressLine::Update(size_t done, size_t total) {
  const Clock::time_point now = Clock::now();
  if (now - start_ < delay_) return;
  // Erase sets the width to 0, so the first Update after a message redraws without waiting for the
  // interval.
  if (shown_width_ > 0 && now - last_shown_ < interval_) return;
  std::string text = ProgressText(done, total);
  std::string line = "\r" + text;
  // A shorter text than the last (the list changed) must cover it all.
  if (text.size() < shown_width_) line.append(shown_width_ - text.size(), ' ');
  writer_(line);
  shown_width_ = text.size() > shown_width_ ? text.size() : shown_width_;
  last_shown_ = now;
}

void ProgressLine::Erase() {
  if (shown_width_ == 0) return;
  std::string blank("\r");
  blank.append(shown_width_, ' ').append("\r");
  writer_(blank);
  shown_width_ = 0;
}

}  // namespace tangocho
