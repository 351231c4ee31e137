// orvalen-bench: start, window-switch and topic-switch timings and peak
// memory of Orvalen beside a bare Qt window, the floor of this stack. Run
// through bench/run.sh, which gives it an X server of its own.
#include "children.h"
#include "spawn.h"
#include "table.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace bench;

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

std::string ratio(double orvalen, double floor)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", orvalen / floor);
    return text;
}

std::string plusMilliseconds(double ns)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.2f ms", ns / 1e6);
    return text;
}

// The median of every sample whose key `accepts`: one figure for a kind of
// switch over all areas.
template<typename Accepts>
double pooled(const std::map<std::string, std::vector<double>> &samples, Accepts accepts)
{
    std::vector<double> all;
    for (const auto &[key, values] : samples)
        if (accepts(key))
            all.insert(all.end(), values.begin(), values.end());
    return median(all);
}

bool startsWith(const std::string &text, const std::string &prefix) { return text.rfind(prefix, 0) == 0; }
bool endsWith(const std::string &text, const std::string &suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string difference(double orvalenKiB, double floorKiB)
{
    char text[32];
    std::snprintf(text, sizeof text, "%+.1f MiB", (orvalenKiB - floorKiB) / 1024.0);
    return text;
}

const char *yesNo(bool holds) { return holds ? "yes" : "NO"; }

using Samples = std::map<std::string, std::vector<double>>;

Samples samplesOf(const ChildRun &run)
{
    Samples samples;
    for (const auto &[key, value] : run.lines)
        samples[key].push_back(double(value));
    return samples;
}

struct Options {
    int starts = 21; // start measurements per side
    int rounds = 15; // repetitions of each switch within one child
    std::string program;
};

Options parse(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--starts") && i + 1 < argc)
            options.starts = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            options.rounds = std::max(1, std::atoi(argv[++i]));
        else
            options.program = argv[i];
    }
    return options;
}

const char *const areas[] = {"frmpre", "frmeur", "frmeura", "frmpac",
                             "frmaft", "frmnat", "frmpera", "frmperb"};

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && !std::strcmp(argv[1], "--child")) {
        ChildMode mode;
        if (!childModeFromName(argv[2], mode))
            return 2;
        return runChild(argc, argv, mode, std::atoi(argv[3]));
    }
    const Options options = parse(argc, argv);
    std::vector<Row> rows, parts;

    // Start: the two sides alternate, after one untimed warm-up each, so
    // that caches and clock drift treat them alike.
    runChildProcess(ChildMode::StartOrvalen, 1);
    runChildProcess(ChildMode::StartFloor, 1);
    Samples startOrvalen, startFloor; // stage -> nanoseconds since the spawn
    std::vector<double> rssOrvalen, rssFloor;
    for (int i = 0; i < options.starts; ++i) {
        for (ChildMode mode : {ChildMode::StartOrvalen, ChildMode::StartFloor}) {
            const ChildRun run = runChildProcess(mode, 1);
            const bool orvalen = mode == ChildMode::StartOrvalen;
            for (const auto &[stage, at] : run.lines)
                (orvalen ? startOrvalen : startFloor)[stage].push_back(double(at - run.spawnedAt));
            (orvalen ? rssOrvalen : rssFloor).push_back(double(run.maxRssKiB));
        }
    }
    const double start = median(startOrvalen["painted"]), startBare = median(startFloor["painted"]);
    rows.push_back({"start to first paint", milliseconds(start), milliseconds(startBare),
                    ratio(start, startBare), "<= 1.15x floor", yesNo(start <= 1.15 * startBare)});
    const double rss = median(rssOrvalen), rssBare = median(rssFloor);
    rows.push_back({"peak RSS, started", mebibytes(rss), mebibytes(rssBare), difference(rss, rssBare),
                    "<= floor + 8 MiB", yesNo(rss <= rssBare + 8 * 1024)});

    // Where a start's time goes: the median of each stage's own length.
    auto stage = [](Samples &samples, const char *from, const char *to) {
        std::vector<double> lengths;
        const std::vector<double> &a = samples[from], &b = samples[to];
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            lengths.push_back(b[i] - a[i]);
        return median(lengths);
    };
    startOrvalen["spawn"] = startFloor["spawn"] = std::vector<double>(options.starts, 0.0);
    const struct { const char *label, *from, *to; } startStages[] = {
        {"start: spawn to QApplication made", "spawn", "app"},
        {"start: Orvalen's application set-up", "app", "setup"},
        {"start: window built and shown", "setup", "built"},
        {"start: wait for the first paint event", "built", "exposed"},
        {"start: paint and flush", "exposed", "painted"},
    };
    for (const auto &s : startStages) {
        const double o = stage(startOrvalen, s.from, s.to), f = stage(startFloor, s.from, s.to);
        parts.push_back({s.label, milliseconds(o), milliseconds(f), plusMilliseconds(o - f), "", ""});
    }

    const ChildRun switching = runChildProcess(ChildMode::SwitchOrvalen, options.rounds);
    const ChildRun bare = runChildProcess(ChildMode::SwitchFloor, options.rounds);
    Samples switches = samplesOf(switching);
    const double bareSwitch = median(samplesOf(bare)["switch.bare"]);
    for (const char *area : areas) {
        for (const std::string &key : {std::string("frmMain>") + area, std::string(area) + ">frmMain"}) {
            const double ns = median(switches["switch." + key]);
            rows.push_back({"window switch " + key, milliseconds(ns), milliseconds(bareSwitch),
                            ratio(ns, bareSwitch), "<= 16 ms, <= 2x floor",
                            yesNo(ns <= 16e6 && ns <= 2 * bareSwitch)});
        }
    }
    rows.push_back({"peak RSS, every window switched to", mebibytes(double(switching.maxRssKiB)),
                    mebibytes(double(bare.maxRssKiB)),
                    difference(double(switching.maxRssKiB), double(bare.maxRssKiB)),
                    "<= floor + 8 MiB", yesNo(switching.maxRssKiB <= bare.maxRssKiB + 8 * 1024)});

    // Where a switch's time goes, over every area, against the bare window.
    Samples bareSamples = samplesOf(bare);
    const struct { const char *label, *suffix; } switchStages[] = {
        {"close, build and show", ".build"},
        {"wait for the first paint event", ".wait"},
        {"paint and flush", ".paint"},
    };
    for (const bool toMain : {false, true}) {
        for (const auto &part : switchStages) {
            const double o = pooled(switches, [&](const std::string &key) {
                return startsWith(key, "switch.") && endsWith(key, part.suffix)
                    && startsWith(key, "switch.frmMain>") != toMain;
            });
            const double f = pooled(bareSamples, [&](const std::string &key) {
                return key == std::string("switch.bare") + part.suffix;
            });
            parts.push_back({std::string(toMain ? "switch to the main window: " : "switch to an area: ")
                                 + part.label,
                             milliseconds(o), milliseconds(f), plusMilliseconds(o - f), "", ""});
        }
    }

    const ChildRun topics = runChildProcess(ChildMode::Topics, options.rounds);
    Samples topicSamples = samplesOf(topics);
    for (const char *area : areas) {
        const double ns = median(topicSamples[std::string("topic.") + area]);
        rows.push_back({std::string("topic switch ") + area, milliseconds(ns), "", "", "", ""});
    }
    for (const auto &part : switchStages) {
        const std::string label = part.suffix == std::string(".build") ? "the button's handler" : part.label;
        const double ns = pooled(topicSamples, [&](const std::string &key) {
            return startsWith(key, "topic.") && endsWith(key, part.suffix);
        });
        parts.push_back({"topic switch: " + label, milliseconds(ns), "", "", "", ""});
    }
    rows.push_back({"peak RSS, every topic shown", mebibytes(double(topics.maxRssKiB)),
                    mebibytes(double(bare.maxRssKiB)),
                    difference(double(topics.maxRssKiB), double(bare.maxRssKiB)),
                    "<= floor + 8 MiB", yesNo(topics.maxRssKiB <= bare.maxRssKiB + 8 * 1024)});

    if (!options.program.empty()) {
        struct stat info{};
        if (stat(options.program.c_str(), &info) == 0)
            rows.push_back({"program size (" + options.program + ")",
                            mebibytes(double(info.st_size) / 1024.0), "", "", "", ""});
    }

    char title[200];
    std::snprintf(title, sizeof title,
                  "Orvalen benchmark, Qt %s: medians of %d starts a side and %d rounds of each switch",
                  qVersion(), options.starts, options.rounds);
    printTable(title, rows);
    std::printf("\n");
    printTable("Where the time goes (medians of each part)", parts);
    return 0;
}
