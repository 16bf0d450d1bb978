// What the benchmark prints: one row per measurement (ours against its reference, median
// times, the ratio, peak resident sizes and the peak against the input size), the scaling
// figures, and at the end which targets hold.
#pragma once

#include <string>
#include <vector>

#include "measurement.h"

// Targets of the tool chain's speed and size.
inline constexpr double kMaxTimeRatio = 1.0;   // ours no slower than the reference
inline constexpr double kMaxScaling = 12.0;    // ten times the input in at most 12 times the time
inline constexpr double kMaxPeakPerInput = 20.0;

struct Row {
    std::string name;
    double input_bytes = 0;
    long lines = 0;          // for sources: lines per second are printed too
    Measured ours;
    Measured reference;
    void take(const MeasuredPair& pair)
    {
        ours = pair.ours;
        reference = pair.reference;
    }
    double ratio() const { return ours.seconds / reference.seconds; }
    double peak_per_input() const
    {
        return static_cast<double>(ours.peak_kib) * 1024.0 / input_bytes;
    }
};

struct Verdict {
    std::string target;
    std::string figures;
    bool holds;
};

class Report {
public:
    void heading(const std::string& text);
    void row_header(const std::string& ours, const std::string& reference);
    void row(const Row& r);
    // "ours 1000/100 modules: 9.8 (reference 10.2)" with the target check.
    void scaling(const std::string& name, const Row& small, const Row& large);
    void note(const std::string& text);
    void add_verdict(Verdict v) { verdicts_.push_back(std::move(v)); }
    // Prints the verdicts; true when every target holds.
    bool summary();
    // A run that failed: named in the summary, the benchmark then fails.
    void failure(const std::string& what);
    bool any_failure() const { return !failures_.empty(); }

private:
    std::vector<Verdict> verdicts_;
    std::vector<std::string> failures_;
};

// "1.23" with two decimals.
std::string fixed(double value, int decimals = 2);

// The time ratios of `rows`, "0.52, 0.61, 0.70".
std::string ratios(const std::vector<Row>& rows);
// Every row ran on both sides and its ratio is at most `limit`.
bool all_within(const std::vector<Row>& rows, double limit);
