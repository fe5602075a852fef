// Linked into the timed builds of both programs (./bench windows, ./bench linux): where each
// click's time goes. After each click one line, and after each timed paint another:
//   qp-timing click <start s> <end s> | <step> <count> <ms> | ...
//   qp-timing paint <control> <start s> <end s>
// with the steps in the order in which they first came in the click, and wall-clock times in
// seconds since the epoch. The lines go to the file that QP_TEST_TIMINGS_LOG names, appended,
// or else to stderr.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/core/host_hooks.h"

namespace {

class HostTimings final : public qp::HostHooks {
  public:
    HostTimings() { qp::install_host_hooks(*this); }

    bool times_clicks() const override { return true; }

    void step_timed(const char* step, long long ns) override {
        for (Step& known : steps_) {
            if (known.name == step) {
                ++known.count;
                known.ns += ns;
                return;
            }
        }
        steps_.push_back({step, 1, ns});
    }

    void click_timed(long long started, long long ended) override {
        std::string line = "qp-timing click " + seconds(started) + " " + seconds(ended);
        for (const Step& step : steps_) {
            line += " | " + step.name + " " + std::to_string(step.count) + " " +
                    std::to_string(step.ns / 1e6);
        }
        steps_.clear();
        write(line);
    }

    void paint_timed(const char* control, long long started, long long ended) override {
        write(std::string("qp-timing paint ") + control + " " + seconds(started) + " " +
              seconds(ended));
    }

  private:
    struct Step {
        std::string name;
        int count;
        long long ns;
    };

    static std::string seconds(long long ns) { return std::to_string(ns / 1e9); }

    static void write(const std::string& line) {
        const char* path = std::getenv("QP_TEST_TIMINGS_LOG");
        if (!path) {
            std::fprintf(stderr, "%s\n", line.c_str());
            std::fflush(stderr);
            return;
        }
#ifdef _WIN32
        // A Unix path, as the bench gives it, lies on Wine's drive Z:.
        const std::string name = path[0] == '/' ? std::string("Z:") + path : std::string(path);
#else
        const std::string name = path;
#endif
        if (std::FILE* log = std::fopen(name.c_str(), "a")) {
            std::fprintf(log, "%s\n", line.c_str());
            std::fclose(log);
        }
    }

    std::vector<Step> steps_;
};

HostTimings hooks;

}  // namespace
