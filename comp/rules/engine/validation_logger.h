#pragma once
// The run's logging wrapper: forwards to the caller's ILogger and adds the
// engine's trace-gated rule messages and run-time measurements.

#include <string>
#include <string_view>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace palvexrules_21_0 {

class IDaten;
class IIdentifier;
class ILogger;

class ValidationLogger {
public:
    // The logger is borrowed and must not be null.
    explicit ValidationLogger(ILogger* logger);
    ValidationLogger(const ValidationLogger& other) = default;
    ValidationLogger& operator=(const ValidationLogger& other) = default;
    virtual ~ValidationLogger();

    virtual void logRegelNichtAusgewertet(const std::string& regel, const std::string& grund);
    // The field data are asked for the field's text only when trace is on.
    virtual void logRegelFeuert(const std::string& regel, const IIdentifier* feld, IDaten* daten);
    virtual void info(const std::string& text);
    virtual void trace(const std::string& text);
    virtual void debug(const std::string& text);
    virtual void error(const std::string& text);
    virtual void fatal(const std::string& text);
    virtual void warn(const std::string& text);
    virtual bool isDebugEnabled();
    virtual bool isTraceEnabled();
    virtual bool isInfoEnabled();
    virtual bool isWarnEnabled();
    virtual bool isErrorEnabled();
    virtual bool isFatalEnabled();
    // The current local time, or not-a-date-time when trace is off (the clock
    // is read only when trace output is wanted).
    virtual boost::posix_time::ptime getZeitstempel();
    virtual void logDauer(const std::string& text, const boost::posix_time::ptime& start);
    // As logDauer, with "(" number ") " after the text unless the number is 1.
    // The text is a view, as the rule dispatcher hands its fixed names for
    // every rule and a text is only made when trace is on.
    virtual void logDauerMitName(std::string_view text, int nummer, const boost::posix_time::ptime& start);

    ILogger* getLogger() const { return logger; }

private:
    ILogger* logger;
};

}  // namespace palvexrules_21_0
