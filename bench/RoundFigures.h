#pragma once
// Times of repeated rounds. The median is what a user meets on a busy machine, the
// minimum what the work costs when nothing gets in its way.

#include <algorithm>
#include <vector>

enum class TStatistic { Median, Minimum };

class TRounds {
public:
  void Add(double milliseconds) { Values_.push_back(milliseconds); }
  bool Empty() const { return Values_.empty(); }

  double Median() const {
    std::vector<double> sorted = Values_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
  }

  double Minimum() const { return *std::min_element(Values_.begin(), Values_.end()); }

  double Of(TStatistic statistic) const { return statistic == TStatistic::Median ? Median() : Minimum(); }

private:
  std::vector<double> Values_;
};
