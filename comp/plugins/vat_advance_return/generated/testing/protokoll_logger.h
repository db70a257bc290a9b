#pragma once
// A logger for tests: keeps every line with its level; which levels report
// themselves enabled is chosen by the test.

#include <string>
#include <vector>

#include "rules/engine/iface/logger.h"

namespace kivo_ustva_2014 {
namespace testing {

class ProtokollLogger : public palvexrules_21_0::ILogger {
public:
    struct Zeile {
        std::string ebene;  // "debug", "info", "trace", "warn", "error", "fatal"
        std::string text;
    };

    bool debugAn = false;
    bool traceAn = false;
    bool errorAn = true;

    void debug(const std::string& text) override { zeilen.push_back({"debug", text}); }
    void info(const std::string& text) override { zeilen.push_back({"info", text}); }
    void trace(const std::string& text) override { zeilen.push_back({"trace", text}); }
    void warn(const std::string& text) override { zeilen.push_back({"warn", text}); }
    void error(const std::string& text) override { zeilen.push_back({"error", text}); }
    void fatal(const std::string& text) override { zeilen.push_back({"fatal", text}); }
    bool isDebugEnabled() override { return debugAn; }
    bool isInfoEnabled() override { return false; }
    bool isTraceEnabled() override { return traceAn; }
    bool isWarnEnabled() override { return false; }
    bool isErrorEnabled() override { return errorAn; }
    bool isFatalEnabled() override { return false; }

    // The lines of that level that start with the prefix, in order.
    std::vector<std::string> zeilenMit(const std::string& ebene, const std::string& anfang) const;

    std::vector<Zeile> zeilen;
};

}  // namespace testing
}  // namespace kivo_ustva_2014
