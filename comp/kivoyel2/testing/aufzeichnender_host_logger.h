#pragma once
// A host logger for tests: records every call in order (messages, traces,
// report lines and level questions), whatever its level switches say, so a
// test sees exactly what the plug-in asked and wrote.

#include <ostream>
#include <string>
#include <vector>

#include "plugin2/iface/logger.h"

namespace kivo::yel2::testing {

class AufzeichnenderHostLogger : public kivo::plugin2::iface::ILogger {
public:
    struct Aufruf {
        std::string operation;
        std::string text;
        std::string detail;
        int kennung = 0;
        int nummer = 0;
        bool operator==(const Aufruf& o) const {
            return operation == o.operation && text == o.text && detail == o.detail && kennung == o.kennung &&
                   nummer == o.nummer;
        }
        friend std::ostream& operator<<(std::ostream& out, const Aufruf& a) {
            return out << a.operation << "(\"" << a.text << "\", " << a.kennung << ", \"" << a.detail << "\", "
                       << a.nummer << ")";
        }
    };

    void info(const std::string& text) override { nachricht("info", text); }
    void debug(const std::string& text) override { nachricht("debug", text); }
    void error(const std::string& text) override { nachricht("error", text); }
    void fatal(const std::string& text) override { nachricht("fatal", text); }
    void warn(const std::string& text) override { nachricht("warn", text); }

    bool isDebugEnabled() override { return frage("isDebugEnabled", debugAn); }
    bool isInfoEnabled() override { return frage("isInfoEnabled", infoAn); }
    bool isErrorEnabled() override { return frage("isErrorEnabled", errorAn); }
    bool isFatalEnabled() override { return frage("isFatalEnabled", fatalAn); }

    void traceMethodEnter(const std::string& name) override { nachricht("traceMethodEnter", name); }
    void traceMethodLeave(const std::string& name) override { nachricht("traceMethodLeave", name); }
    void traceConstructorEnter(const std::string& name) override { nachricht("traceConstructorEnter", name); }
    void traceConstructorLeave(const std::string& name) override { nachricht("traceConstructorLeave", name); }
    void traceDestructorEnter(const std::string& name) override { nachricht("traceDestructorEnter", name); }
    void traceDestructorLeave(const std::string& name) override { nachricht("traceDestructorLeave", name); }

    void report(const std::string& text, int kennung, const std::string& detail, int nummer) override {
        aufrufe.push_back({"report", text, detail, kennung, nummer});
    }
    void reportText(const char* text, int kennung, const char* detail, int nummer) override {
        aufrufe.push_back({"reportText", text != nullptr ? text : "", detail != nullptr ? detail : "", kennung,
                           nummer});
    }

    // The calls of one operation, in order.
    std::vector<Aufruf> von(const std::string& operation) const {
        std::vector<Aufruf> ergebnis;
        for (const Aufruf& a : aufrufe) {
            if (a.operation == operation) {
                ergebnis.push_back(a);
            }
        }
        return ergebnis;
    }
    // The texts of one operation, in order.
    std::vector<std::string> texte(const std::string& operation) const {
        std::vector<std::string> ergebnis;
        for (const Aufruf& a : von(operation)) {
            ergebnis.push_back(a.text);
        }
        return ergebnis;
    }
    // Every call except the level questions.
    std::vector<Aufruf> ohneFragen() const {
        std::vector<Aufruf> ergebnis;
        for (const Aufruf& a : aufrufe) {
            if (a.operation.compare(0, 2, "is") != 0) {
                ergebnis.push_back(a);
            }
        }
        return ergebnis;
    }

    std::vector<Aufruf> aufrufe;
    bool debugAn = false;
    bool infoAn = true;
    bool errorAn = true;
    bool fatalAn = true;

private:
    void nachricht(const char* operation, const std::string& text) { aufrufe.push_back({operation, text, "", 0, 0}); }
    bool frage(const char* operation, bool antwort) {
        aufrufe.push_back({operation, "", "", 0, 0});
        return antwort;
    }
};

}  // namespace kivo::yel2::testing
