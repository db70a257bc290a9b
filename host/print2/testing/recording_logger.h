/*
 * Collects log calls in memory so that a test can compare them afterwards. Messages, method traces
 * and reports are appended to one list in the order of the calls, while constructor and destructor
 * traces are dropped. nachrichten then picks the entries of one operation and strips their prefix.
 */
#pragma once
// A host logger for tests: every message with the operation that received it.

#include <string>
#include <vector>

#include "plugin2/iface/logger.h"

namespace kivo::print2::testing {

struct LogZeile {
    std::string operation;  // "fatal", "error", "warn", "info", "debug", "enter", "leave", "report"
    std::string text;
};

class RecordingLogger : public kivo::plugin2::iface::ILogger {
public:
    // The flag decides just what isDebugEnabled answers; debug() records its text even when the
    // flag is false.
    explicit RecordingLogger(bool debug = true) : debugEin(debug) {}
    void info(const std::string& text) override { zeilen.push_back({"info", text}); }
    void debug(const std::string& text) override { zeilen.push_back({"debug", text}); }
    void error(const std::string& text) override { zeilen.push_back({"error", text}); }
    void fatal(const std::string& text) override { zeilen.push_back({"fatal", text}); }
    void warn(const std::string& text) override { zeilen.push_back({"warn", text}); }
    bool isDebugEnabled() override { return debugEin; }
    bool isInfoEnabled() override { return true; }
    bool isErrorEnabled() override { return true; }
    bool isFatalEnabled() override { return true; }
    void traceMethodEnter(const std::string& name) override { zeilen.push_back({"enter", name}); }
    void traceMethodLeave(const std::string& name) override { zeilen.push_back({"leave", name}); }
    void traceConstructorEnter(const std::string&) override {}
    void traceConstructorLeave(const std::string&) override {}
    void traceDestructorEnter(const std::string&) override {}
    void traceDestructorLeave(const std::string&) override {}
    void report(const std::string& text, int, const std::string&, int) override { zeilen.push_back({"report", text}); }
    // Text and detail are joined by a bar, "a" and "b" giving "a|b". Both pointers must be
    // non-null because std::string reads them.
    void reportText(const char* text, int, const char* detail, int) override {
        zeilen.push_back({"report", std::string(text) + "|" + detail});
    }

    // The lines of one operation, without the level word and source place
    // that PrintUtil_getLogString puts in front of a message.
    std::vector<std::string> nachrichten(const std::string& operation) const {
        std::vector<std::string> ergebnis;
        for (const LogZeile& z : zeilen) {
            if (z.operation == operation) {
                // A prefix counts only when " [" starts at index 5 or before, behind a word of at
                // most five letters. In "INFO [a.cpp:7] done" it starts at 4 and "] " at 13, so
                // the message is the rest from 15, "done". Brackets further back leave the text
                // whole.
                const std::string::size_type anfang = z.text.find(" [");
                const std::string::size_type ende =
                    anfang == std::string::npos ? std::string::npos : z.text.find("] ", anfang);
                ergebnis.push_back(anfang <= 5 && ende != std::string::npos ? z.text.substr(ende + 2) : z.text);
            }
        }
        return ergebnis;
    }

    std::vector<LogZeile> zeilen;

private:
    bool debugEin;
};

}  // namespace kivo::print2::testing
