#pragma once

// A console reporter that also keeps the real and the CPU time per iteration
// of every run, so that a benchmark program can print the ratio of its own
// code to the baseline measured in the same run once all runs are done.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double iterations = static_cast<double>(run.iterations);
                const Times times{run.real_accumulated_time / iterations,
                                  run.cpu_accumulated_time / iterations};
                // Known by the function's name and by the full name with its
                // arguments ("BM_Split/1000").
                m_times[run.run_name.function_name] = times;
                m_times[run.benchmark_name()] = times;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Real and CPU seconds per iteration of the named run; 0 when it did not run.
    double realTime(const std::string& name) const { return find(name).real; }
    double cpuTime(const std::string& name) const { return find(name).cpu; }

    // Prints "ratio <ours> / <baseline> = <r> (goal <= <goal>)" in real time,
    // when both ran.
    void printRatio(const char* ours, const char* baseline, double goal) const {
        const double mine = realTime(ours);
        const double base = realTime(baseline);
        if (mine > 0 && base > 0) {
            std::printf("ratio %s / %s = %.2f (goal <= %g)\n", ours, baseline, mine / base, goal);
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    Times find(const std::string& name) const {
        auto found = m_times.find(name);
        return found == m_times.end() ? Times{} : found->second;
    }

    std::map<std::string, Times> m_times;
};
