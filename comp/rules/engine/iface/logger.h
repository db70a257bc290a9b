#pragma once
// The rule runtime's logging interface. A message operation may be called
// whatever the level; the implementation drops what it does not want. Callers
// ask first when building the text costs something.

#include <string>

namespace palvexrules_21_0 {

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void debug(const std::string& text) = 0;
    virtual void info(const std::string& text) = 0;
    virtual void trace(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;
    virtual bool isDebugEnabled() = 0;
    virtual bool isInfoEnabled() = 0;
    virtual bool isTraceEnabled() = 0;
    virtual bool isWarnEnabled() = 0;
    virtual bool isErrorEnabled() = 0;
    virtual bool isFatalEnabled() = 0;
};

}  // namespace palvexrules_21_0
