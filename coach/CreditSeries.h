// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "rules/Types.h"

namespace quintavo {

// The credit over a session in a fixed room: one bucket per hand until the
// buckets are all used, then neighbours merge in pairs and each bucket covers
// twice as many hands. A bucket keeps the lowest, highest and last credit of
// its hands, so the chart still shows every dip and peak however long the
// session, and what it keeps and paints stays within kBuckets.
class CreditSeries {
public:
    static constexpr std::size_t kBuckets = 256;  // even: pairs merge

    struct Bucket {
        Points Low = 0, High = 0, Last = 0;
        friend bool operator==(const Bucket&, const Bucket&) = default;
    };

    CreditSeries() = default;
    CreditSeries(std::initializer_list<Points> credits) {
        for (const Points c : credits) Add(c);
    }

    void Add(Points credit) {
        if (points_ == 0) first_ = low_ = high_ = credit;
        low_ = credit < low_ ? credit : low_;
        high_ = credit > high_ ? credit : high_;
        last_ = credit;
        if (points_ % width_ == 0) {
            if (buckets_.size() == kBuckets) Merge();
            buckets_.push_back({credit, credit, credit});
        } else {
            Bucket& b = buckets_.back();
            b.Low = credit < b.Low ? credit : b.Low;
            b.High = credit > b.High ? credit : b.High;
            b.Last = credit;
        }
        ++points_;
    }

    bool Empty() const { return points_ == 0; }
    // Every credit added: the first showing's, then one per hand.
    std::size_t Count() const { return points_; }
    std::size_t Hands() const { return points_ == 0 ? 0 : points_ - 1; }
    Points First() const { return first_; }
    Points Last() const { return last_; }
    Points Low() const { return low_; }
    Points High() const { return high_; }
    // Credits per bucket: 1, 2, 4, ...
    std::size_t Width() const { return width_; }
    const std::vector<Bucket>& Buckets() const { return buckets_; }

    friend bool operator==(const CreditSeries&, const CreditSeries&) = default;

private:
    void Merge() {
        for (std::size_t i = 0; i < buckets_.size() / 2; ++i) {
            const Bucket& a = buckets_[2 * i];
            const Bucket& b = buckets_[2 * i + 1];
            buckets_[i] = {a.Low < b.Low ? a.Low : b.Low, a.High > b.High ? a.High : b.High, b.Last};
        }
        buckets_.resize(buckets_.size() / 2);
        width_ *= 2;
    }

    std::vector<Bucket> buckets_;
    std::size_t width_ = 1;
    std::size_t points_ = 0;
    Points first_ = 0, last_ = 0, low_ = 0, high_ = 0;
};

}  // namespace quintavo
