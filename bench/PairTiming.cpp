/*
 * TimePairs times each Side through SampleMs, which runs the side's preparation untimed and then
 * divides one steady_clock timing of `runs` runs by the number of runs. The pairs alternate which
 * side goes first, and their medians are returned. FigureReport prints each figure at once and
 * keeps only the ratio figures, for Worst. The filter is a file-level string, and it is empty
 * until SetFigureFilter sets it.
 */
#include "PairTiming.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

double TimeOnceMs(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(end - start).count();
}

int RunsForSample(const std::function<void()>& f, double minMs) {
    f();  // warm
    // The floor of 1e-6 ms avoids dividing by zero; for example, minMs 5 and a run of 0.4 ms give
    // 5 / 0.4 + 0.5, rounded down to 13 runs.
    const double one = std::max(TimeOnceMs(f), 1e-6);
    return std::max(1, static_cast<int>(minMs / one + 0.5));
}

namespace {

double SampleMs(const Side& side, int runs) {
    // The preparation runs outside the timed lambda, so its cost is never counted.
    if (side.Prepare) side.Prepare();
    return TimeOnceMs([&] {
               for (int i = 0; i < runs; ++i)
                   side.Run();
           }) /
           runs;
}

}  // namespace

namespace {
std::string figureFilter;
}  // namespace

void SetFigureFilter(const std::string& filter) {
    figureFilter = filter;
}

bool FigureWanted(const std::string& name) {
    // An empty filter is found at position 0 in every name, so every figure passes it.
    return name.find(figureFilter) != std::string::npos;
}

// The vector is taken by value, so the caller's order is kept; for example, {3, 1, 2, 4} sorts to
// 1, 2, 3, 4 and gives (2 + 3) / 2 = 2.5.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

PairMedians TimePairs(const Side& a, const Side& b, int pairs, int runs) {
    // One untimed pair first: caches, page cache and lazy set-up are warm for both sides.
    SampleMs(a, 1);
    SampleMs(b, 1);
    std::vector<double> as, bs, ratios;
    for (int p = 0; p < pairs; ++p) {
        double ta = 0;
        double tb = 0;
        if (p % 2 == 0) {
            ta = SampleMs(a, runs);
            tb = SampleMs(b, runs);
        } else {
            tb = SampleMs(b, runs);
            ta = SampleMs(a, runs);
        }
        as.push_back(ta);
        bs.push_back(tb);
        // A B sample of 0 gives a ratio of 0 rather than a division by zero.
        ratios.push_back(tb > 0 ? ta / tb : 0);
    }
    // Ratio is the median of the per-pair ratios, which can differ from A divided by B.
    return {Median(as), Median(bs), Median(ratios)};
}

void FigureReport::Ratio(const std::string& name, const PairMedians& m, double goal,
                         const char* aLabel, const char* bLabel) {
    std::printf("%-36s ratio %6.2f  (goal %4.1f; %s %.3f ms, %s %.3f ms)\n", name.c_str(), m.Ratio,
                goal, aLabel, m.A, bLabel, m.B);
    std::fflush(stdout);
    ratios_.push_back({name, m.Ratio, goal});
}

// Window and time figures are printed only; they are not stored, so Worst never sees them.
void FigureReport::Window(const std::string& name, double ms, double goal) {
    std::printf("%-36s window ms %6.2f  (goal %.0f)\n", name.c_str(), ms, goal);
    std::fflush(stdout);
}

void FigureReport::Time(const std::string& name, double ms) {
    std::printf("%-36s ms %8.3f\n", name.c_str(), ms);
    std::fflush(stdout);
}

void FigureReport::Worst() const {
    if (ratios_.empty()) return;
    const auto worst = std::max_element(ratios_.begin(), ratios_.end(), [](auto& x, auto& y) {
        // Ranked by ratio over goal; for example, 1.8 against a goal of 1.5 (1.2) is worse than
        // 2.2 against a goal of 2 (1.1).
        return x.Ratio / x.Goal < y.Ratio / y.Goal;
    });
    std::printf("worst ratio %.2f  (%s, goal %.1f)\n", worst->Ratio, worst->Name.c_str(),
                worst->Goal);
}
