// Each figure is a ratio of two things measured in turns in this one run, so it depends little on the machine.

#include "app/form1.h"
#include "bench/probes.h"
#include "toolkit/application.h"

#include <QProcess>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

// An int, so that the remainder in MeasureMemory is a signed index like the one SetSelectedIndex
// takes elsewhere.
constexpr int Entries = SpeciesList.size();

// Takes a copy, because sorting would disturb the caller's order. The samples must not be empty.
// Of 101 samples it returns number 50 counted from 0, the exact middle; an even count gives the
// upper of the two middle ones.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

// The ratio comes first: 60 ms against 40 ms prints 1.50 (60.00 / 40.00 ms).
void Print(const std::string& what, double measured, double baseline, const char* unit) {
    std::printf("%-46s %5.2f  (%.2f / %.2f %s)\n", what.c_str(), measured / baseline, measured, baseline, unit);
}

struct Starts {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;

    // The child prints the clock reading of its first paint and its peak memory. A start at 1000
    // and a paint at 1180 count as 180 ms, process creation included.
    void Add(const char* program) {
        QProcess process;
        const double started = NowInMilliseconds();
        process.start(QApplication::applicationDirPath() + '/' + program, {});
        process.waitForFinished();
        double painted = 0;
        double kibibytes = 0;
        QTextStream(process.readAllStandardOutput()) >> painted >> kibibytes;
        // Still zero if the child failed to start or printed nothing. Stopping here keeps a false
        // sample out of the medians.
        if (kibibytes == 0) {
            qFatal("%s reported no first paint", program);
        }
        milliseconds.push_back(painted - started);
        mebibytes.push_back(kibibytes / 1024);
    }
};

void MeasureStart() {
    Starts viewer;
    Starts empty;
    // The two programs take turns, so that a slow spell of the machine affects both.
    for (int round = 0; round < 101; ++round) {
        viewer.Add("start_viewer");
        empty.Add("start_empty");
    }
    Print("start to first paint / empty window", Median(viewer.milliseconds), Median(empty.milliseconds), "ms");
    Print("peak memory / empty window", Median(viewer.mebibytes), Median(empty.mebibytes), "MiB");
}

// Counts all that the action sets off, and one repaint of the whole window.
double TimeWithRepaint(const Form1& form, const auto& action) {
    // Updating the window alone would leave out its opaque children, which is most of them.
    const auto widgets = form.window.Widget().findChildren<QWidget*>() << &form.window.Widget();
    const double started = NowInMilliseconds();
    action();
    for (QWidget* widget : widgets) {
        widget->update();
    }
    // The updates above only schedule painting. This call processes the pending events, so the
    // painting falls inside the measured time.
    QApplication::sync();
    return NowInMilliseconds() - started;
}

void MeasureChoices(Form1& form) {
    struct Cost {
        SpeciesKey entry;
        std::vector<double> choice{};
        std::vector<double> repaint{};
    };
    std::vector<Cost> costs;
    costs.reserve(Entries);
    for (const SpeciesKey entry : SpeciesList) {
        costs.push_back({entry});
    }
    for (int round = 0; round < 21; ++round) {
        // The index restarts at 0 in each round and advances once per entry, in step with costs.
        for (int index = 0; Cost & cost : costs) {
            cost.choice.push_back(TimeWithRepaint(form, [&] { form.cmbpokemon.SetSelectedIndex(index++); }));
            cost.repaint.push_back(TimeWithRepaint(form, [] {}));
        }
    }

    const auto print = [](const std::string& which, const Cost& cost) {
        Print("choice / repaint, " + which + ": " + std::string(cost.entry), Median(cost.choice), Median(cost.repaint),
              "ms");
    };
    print("slowest", std::ranges::max(costs, {}, [](const Cost& cost) { return Median(cost.choice); }));
    // Must precede the two prints below: they take the middle and the last element as the median
    // and worst ratio.
    std::ranges::sort(costs, {}, [](const Cost& cost) { return Median(cost.choice) / Median(cost.repaint); });
    print("median ratio", costs[costs.size() / 2]);
    print("worst ratio", costs.back());
}

void MeasureMemory(Form1& form) {
    const double before = Kibibytes("VmRSS:");
    for (int choice = 0; choice < 100'000; ++choice) {
        form.cmbpokemon.SetSelectedIndex(choice % Entries);
        // Handles the events of each choice at once, so that queued ones don't pile up and count
        // as growth.
        QApplication::processEvents();
    }
    Print("memory after 100,000 choices / before", Kibibytes("VmRSS:") / 1024, before / 1024, "MiB");
}

} // namespace

int main() {
    const toolkit::Application application("bench");
    // Runs before the form exists, so this process has no window of its own competing with the
    // children.
    MeasureStart();

    Form1 form;
    ShowAndWaitForPaint(form.window.Widget());
    MeasureChoices(form);
    MeasureMemory(form);
}
