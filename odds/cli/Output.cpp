// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/cli/Output.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace quintavo::odds::cli {

// For example, Fixed(1.23456L, 4) gives "1.2346".
std::string Fixed(long double v, int places) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Lf", places, v);
    return buf;
}

std::size_t Width(std::string_view text) {
    std::size_t chars = 0;
    // Counts every byte that is not a continuation byte (10xxxxxx), so the three bytes of "♠"
    // count as one.
    for (const unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return chars;
}

std::string Columns(const std::vector<std::vector<std::string>>& rows, std::string_view align) {
    std::vector<std::size_t> width;
    for (const auto& row : rows)
        for (std::size_t c = 0; c < row.size(); ++c) {
            // Rows may differ in length; `width` grows to the longest row.
            if (c >= width.size()) width.push_back(0);
            width[c] = std::max(width[c], Width(row[c]));
        }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            // When `align` has no letter for a column, the first column is flush left and the
            // others flush right.
            const bool left = c < align.size() ? align[c] == 'l' : c == 0;
            const std::string pad(width[c] - Width(row[c]), ' ');
            line += c == 0 ? "" : "  ";
            line += left ? row[c] + pad : pad + row[c];
        }
        // Trims trailing spaces; a line that is all spaces becomes empty, because npos + 1 is 0.
        out += line.substr(0, line.find_last_not_of(' ') + 1) + "\n";
    }
    return out;
}

namespace {
constexpr int kBar = 30;
}

// The bar is drawn only when stderr is a terminal.
ProgressBar::ProgressBar() : shown_(isatty(STDERR_FILENO)) {}

ProgressBar::~ProgressBar() {
    // Blanks the widest line drawn and returns the cursor to the start of the line.
    if (shown_ && widest_) std::cerr << "\r" << std::string(widest_, ' ') << "\r" << std::flush;
}

void ProgressBar::Show(double fraction, std::string_view what) {
    if (!shown_) return;
    const std::lock_guard guard(lock_);
    // The fraction is clamped and then truncated: 0.5 fills 15 of the 30 cells, and 0.99 fills 29.
    const int filled = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * kBar);
    // A non-zero widest_ means a bar is already on screen, so an unchanged bar is not drawn again.
    if (widest_ && filled == filled_ && what == what_) return;
    filled_ = filled;
    what_ = what;
    const std::string line = "[" + std::string(filled, '#') + std::string(kBar - filled, '.') + "] " + what_;
    const std::size_t width = Width(line);
    // A shorter text covers the rest of the longer one before it.
    std::cerr << "\r" << line << std::string(widest_ > width ? widest_ - width : 0, ' ') << std::flush;
    widest_ = std::max(widest_, width);
}

}  // namespace quintavo::odds::cli
