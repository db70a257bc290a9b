#pragma once
// The stand-in's host logger: writes each enabled message to a stream (stderr
// in the command-line host), one line per message with its level. Report
// lines are written at info level with both texts; traces at debug level.
// Each line reaches the stream in one piece, so an unbuffered stream such as
// std::cerr hands it to the system in one write.

#include <ostream>
#include <string>
#include <string_view>

#include "plugin2/iface/logger.h"
#include "plugin2/standin/host_konfiguration.h"

namespace kivo::plugin2::standin {

class StreamLogger : public kivo::plugin2::iface::ILogger {
public:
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

private:
    bool aktiv(LogStufe an) const { return an >= stufe && stufe != LogStufe::AUS; }
    // Writes "<LEVEL>: " and the pieces as one line when the level is on.
    void schreibe(LogStufe an, std::string_view text, std::string_view mehr = {}, std::string_view rest = {});
    // A report line: the text, and ": " with the detail when there is one.
    void schreibeBericht(std::string_view text, std::string_view detail);

    std::ostream& ausgabe;
    LogStufe stufe;
    std::string zeile;  // the line being written, kept for its capacity
};

}  // namespace kivo::plugin2::standin
