// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

// What every subcommand prints with: figures, aligned tables, a progress bar.
namespace quintavo::odds::cli {

// v with exactly `places` decimals, as printf's %.*Lf.
std::string Fixed(long double v, int places);

// Characters of UTF-8 text, as a terminal shows them (a suit sign is one).
std::size_t Width(std::string_view text);

// Rows under their headings (the first row), each column as wide as its
// widest cell; `align` has one letter a column, 'l' flush left or 'r' flush
// right (missing letters: the first column left, the others right). Two
// spaces between columns; no trailing spaces.
std::string Columns(const std::vector<std::vector<std::string>>& rows, std::string_view align = {});

// A bar on stderr while work runs, only on a terminal: "[####......] what",
// rewritten in place, wiped when the bar goes. Safe to call from any thread.
class ProgressBar {
public:
    ProgressBar();
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    bool Shown() const { return shown_; }
    // fraction 0..1; the bar is redrawn only when it or the text changes.
    void Show(double fraction, std::string_view what);

private:
    std::mutex lock_;
    bool shown_;
    int filled_ = -1;
    std::string what_;
    std::size_t widest_ = 0;
};

}  // namespace quintavo::odds::cli
