#pragma once
// The stand-in's host logger: writes each enabled message to a stream (stderr
// in the command-line host), one line per message with its level, and records
// every call. Report lines are written at info level with both texts; traces
// at debug level.

#include <ostream>
#include <string>
#include <vector>

#include "plugin2/iface/logger.h"
#include "plugin2/standin/host_konfiguration.h"

namespace kivo::plugin2::standin {

class StreamLogger : public kivo::plugin2::iface::ILogger {
public:
    struct Aufruf {
        std::string operation;
        std::string text;
        std::string detail;
        int kennung;
        int nummer;
    };

    StreamLogger(std::ostream& ausgabe, LogStufe stufe);
    ~StreamLogger() override;

    void info(const std::string& text) override;
    void debug(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    void warn(const std::string& text) override;
    bool isDebugEnabled() override;
    bool isInfoEnabled() override;
    bool isErrorEnabled() override;
    bool isFatalEnabled() override;
    void traceMethodEnter(const std::string& name) override;
    void traceMethodLeave(const std::string& name) override;
    void traceConstructorEnter(const std::string& name) override;
    void traceConstructorLeave(const std::string& name) override;
    void traceDestructorEnter(const std::string& name) override;
    void traceDestructorLeave(const std::string& name) override;
    void report(const std::string& text, int kennung, const std::string& detail, int nummer) override;
    void reportText(const char* text, int kennung, const char* detail, int nummer) override;

    const std::vector<Aufruf>& getAufrufe() const;

private:
    void schreibe(LogStufe stufe, const std::string& text);
    void nachricht(const char* operation, LogStufe stufe, const std::string& text);

    std::ostream& ausgabe;
    LogStufe stufe;
    std::vector<Aufruf> aufrufe;
};

}  // namespace kivo::plugin2::standin
