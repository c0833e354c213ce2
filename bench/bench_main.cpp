// The bench's entry: the usual report, and at its end one table of every figure that has a bound. A figure's bound is
// in its counter's name, "p99_ms<=2" or "fps>=30", where the benchmark that measures it sets it, and nowhere else.
// Beside each figure stands the machine's load average when it was measured.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>

#include <algorithm>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace hg {
namespace {

struct BoundedFigure {
  std::string benchmark;
  std::string figure;
  double value = 0;
  std::string_view sign;
  double bound = 0;
  // A benchmark that failed measured nothing, which holds no bound.
  bool failed = false;
  // The machine's load average over the minute before the figure was reported, so that a miss under load reads as
  // such.
  double load = 0;

  bool Holds() const { return !failed && (sign == "<=" ? value <= bound : value >= bound); }
};

// "p99_ms<=2" is the figure "p99_ms" with the bound "<= 2"; a name without one is none.
std::optional<BoundedFigure> ParseBound(std::string_view name) {
  for (const std::string_view sign : {"<=", ">="}) {
    const std::size_t at = name.find(sign);
    if (at == std::string_view::npos) {
      continue;
    }
    double bound = 0;
    const std::string_view text = name.substr(at + sign.size());
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bound);
    if (error != std::errc() || end != text.data() + text.size()) {
      return std::nullopt;
    }
    return BoundedFigure{.figure = std::string(name.substr(0, at)), .sign = sign, .bound = bound};
  }
  return std::nullopt;
}

// The load average of the last minute; zero where the system does not tell it.
double LoadOfLastMinute() {
  double load = 0;
  return getloadavg(&load, 1) == 1 ? load : 0;
}

// Whole numbers above a thousand, and three digits for the rest.
std::string Shown(double value) {
  return value >= 1000 ? fmt::format("{:.0f}", value) : fmt::format("{:.3g}", value);
}

class BoundsTable final : public benchmark::ConsoleReporter {
 public:
  using ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override {
    // An inverted rate is the milliseconds of an iteration (figures.h), which the report would call seconds.
    std::vector<Run> shown = runs;
    for (Run& run : shown) {
      for (auto& [name, counter] : run.counters) {
        if (counter.flags & benchmark::Counter::kInvert) {
          counter.flags = benchmark::Counter::kDefaults;
        }
      }
    }
    ConsoleReporter::ReportRuns(shown);
    const double load = LoadOfLastMinute();
    for (const Run& run : runs) {
      if (run.error_occurred) {
        _figures.push_back(
            {.benchmark = run.benchmark_name(), .figure = run.error_message, .failed = true, .load = load});
        continue;
      }
      for (const auto& [name, counter] : run.counters) {
        if (std::optional<BoundedFigure> figure = ParseBound(name)) {
          figure->benchmark = run.benchmark_name();
          figure->value = counter.value;
          figure->load = load;
          _figures.push_back(std::move(*figure));
        }
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::size_t nameWidth = 9;
    for (const BoundedFigure& figure : _figures) {
      nameWidth = std::max(nameWidth, figure.benchmark.size() + 1 + figure.figure.size());
    }
    std::ostream& out = GetOutputStream();
    out << "\n"
        << fmt::format("{:<{}}  {:>12}  {:<12}  {:<5}  {}\n", "Figure", nameWidth, "Measured", "Bound", "Holds",
                       "Load");
    std::size_t holding = 0;
    for (const BoundedFigure& figure : _figures) {
      holding += figure.Holds() ? 1 : 0;
      const std::string name = figure.benchmark + " " + figure.figure;
      if (figure.failed) {
        out << fmt::format("{:<{}}  {:>12}  {:>12}  {:<5}  {:.1f}  {}\n", figure.benchmark, nameWidth, "failed", "",
                           "no", figure.load, figure.figure);
      } else {
        out << fmt::format("{:<{}}  {:>12}  {:>2} {:<9}  {:<5}  {:.1f}\n", name, nameWidth, Shown(figure.value),
                           figure.sign, Shown(figure.bound), figure.Holds() ? "yes" : "NO", figure.load);
      }
    }
    out << fmt::format("{} of {} figures hold their bounds, on a machine of {} processors.\n", holding, _figures.size(),
                       sysconf(_SC_NPROCESSORS_ONLN));
  }

 private:
  std::vector<BoundedFigure> _figures;
};

}  // namespace
}  // namespace hg

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  // In colour on a terminal only, as the usual report is.
  hg::BoundsTable table(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                              : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&table);
  benchmark::Shutdown();
  return 0;
}
