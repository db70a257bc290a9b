/*
 * Turns logger calls into text lines collected in one vector, so a test can check both their
 * content and their order. The level switches only decide what the level questions answer; they do
 * not filter the recording. zeilenVon then picks the texts of one operation out of the mixed list.
 */
#pragma once
// A host logger for tests: every call becomes one line "operation: text" in
// call order; the level answers are set by the test.

#include <string>
#include <vector>

#include "plugin2/iface/logger.h"

namespace kivo::yel2::testing {

class ProtokollLogger : public plugin2::iface::ILogger {
public:
    // Sets all four switches alike; a test that needs a mix changes the public fields afterwards.
    explicit ProtokollLogger(bool alleStufen = true)
        : debugAn(alleStufen), infoAn(alleStufen), errorAn(alleStufen), fatalAn(alleStufen) {}

    void info(const std::string& text) override { zeilen.push_back("info: " + text); }
    void debug(const std::string& text) override { zeilen.push_back("debug: " + text); }
    void error(const std::string& text) override { zeilen.push_back("error: " + text); }
    void fatal(const std::string& text) override { zeilen.push_back("fatal: " + text); }
    void warn(const std::string& text) override { zeilen.push_back("warn: " + text); }

    bool isDebugEnabled() override { return debugAn; }
    bool isInfoEnabled() override { return infoAn; }
    bool isErrorEnabled() override { return errorAn; }
    bool isFatalEnabled() override { return fatalAn; }

    void traceMethodEnter(const std::string& name) override { zeilen.push_back("traceMethodEnter: " + name); }
    void traceMethodLeave(const std::string& name) override { zeilen.push_back("traceMethodLeave: " + name); }
    void traceConstructorEnter(const std::string& name) override {
        zeilen.push_back("traceConstructorEnter: " + name);
    }
    void traceConstructorLeave(const std::string& name) override {
        zeilen.push_back("traceConstructorLeave: " + name);
    }
    void traceDestructorEnter(const std::string& name) override { zeilen.push_back("traceDestructorEnter: " + name); }
    void traceDestructorLeave(const std::string& name) override { zeilen.push_back("traceDestructorLeave: " + name); }

    // Just the first text enters the line; the second text and both numbers are dropped.
    void report(const std::string& text, int, const std::string&, int) override {
        zeilen.push_back("report: " + text);
    }
    void reportText(const char* text, int, const char*, int) override {
        // A null text is recorded as an empty one, because building a std::string from a null
        // pointer is undefined. Both report variants share the prefix, so zeilenVon("report")
        // finds either.
        zeilen.push_back(std::string("report: ") + (text != nullptr ? text : ""));
    }

    // The lines that begin with the operation's name.
    std::vector<std::string> zeilenVon(const std::string& operation) const {
        std::vector<std::string> treffer;
        // Including the separator forces a match on the whole name: "traceMethod" does not find
        // "traceMethodEnter: x", while "traceMethodEnter" gives "x".
        const std::string anfang = operation + ": ";
        for (const std::string& zeile : zeilen) {
            if (zeile.compare(0, anfang.size(), anfang) == 0) treffer.push_back(zeile.substr(anfang.size()));
        }
        return treffer;
    }

    std::vector<std::string> zeilen;
    bool debugAn;
    bool infoAn;
    bool errorAn;
    bool fatalAn;
};

}  // namespace kivo::yel2::testing
