// SPDX-License-Identifier: GPL-3.0-or-later
// What the benches that time a real program against a reference share: the
// median of paired figures, and the options that name the two programs.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace quintavo::bench {

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

struct PairedOptions {
    int pairs = 0;
    std::string program;
    std::string reference;  // left as it is when the bench takes no --reference
};

// --pairs N, --program PATH and, where `reference` is given, --reference PATH
// over the defaults in `options`; false, with the usage printed, on anything else.
inline bool ParsePairedOptions(int argc, char** argv, PairedOptions& options, bool reference) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (i + 1 < argc && option == "--pairs") {
            options.pairs = std::max(1, std::atoi(argv[++i]));
        } else if (i + 1 < argc && option == "--program") {
            options.program = argv[++i];
        } else if (reference && i + 1 < argc && option == "--reference") {
            options.reference = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--pairs N] [--program PATH]%s\n", argv[0],
                         reference ? " [--reference PATH]" : "");
            return false;
        }
    }
    return true;
}

}  // namespace quintavo::bench
