#pragma once
// A logger for tests: records every message with its level, whether or not
// the level is enabled, so a test sees what a caller wrote without asking.
// The enabled answers are public switches.

#include <string>
#include <vector>

#include "rules/engine/iface/logger.h"

namespace palvexrules_21_0 {

class AufzeichnenderLogger : public ILogger {
public:
    struct Zeile {
        std::string stufe;
        std::string text;
        bool operator==(const Zeile& other) const { return stufe == other.stufe && text == other.text; }
    };

    void debug(const std::string& text) override { zeilen.push_back({"debug", text}); }
    void info(const std::string& text) override { zeilen.push_back({"info", text}); }
    void trace(const std::string& text) override { zeilen.push_back({"trace", text}); }
    void warn(const std::string& text) override { zeilen.push_back({"warn", text}); }
    void error(const std::string& text) override { zeilen.push_back({"error", text}); }
    void fatal(const std::string& text) override { zeilen.push_back({"fatal", text}); }
    bool isDebugEnabled() override { return debugAn; }
    bool isInfoEnabled() override { return infoAn; }
    bool isTraceEnabled() override { return traceAn; }
    bool isWarnEnabled() override { return warnAn; }
    bool isErrorEnabled() override { return errorAn; }
    bool isFatalEnabled() override { return fatalAn; }

    // The texts written at one level, in order.
    std::vector<std::string> texte(const std::string& stufe) const {
        std::vector<std::string> ergebnis;
        for (const Zeile& zeile : zeilen) {
            if (zeile.stufe == stufe) {
                ergebnis.push_back(zeile.text);
            }
        }
        return ergebnis;
    }

    std::vector<Zeile> zeilen;
    bool debugAn = false;
    bool infoAn = true;
    bool traceAn = false;
    bool warnAn = true;
    bool errorAn = true;
    bool fatalAn = true;
};

}  // namespace palvexrules_21_0
