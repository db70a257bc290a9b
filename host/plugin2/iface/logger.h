#pragma once
// The host's logger. Message operations may be called at any level; callers
// ask the level first where building the text costs something. report and
// reportText write progress and notice lines without a level.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API ILogger {
public:
    virtual ~ILogger();

    virtual void info(const std::string& text) = 0;
    virtual void debug(const std::string& text) = 0;
    virtual void error(const std::string& text) = 0;
    virtual void fatal(const std::string& text) = 0;
    virtual void warn(const std::string& text) = 0;

    virtual bool isDebugEnabled() = 0;
    virtual bool isInfoEnabled() = 0;
    virtual bool isErrorEnabled() = 0;
    virtual bool isFatalEnabled() = 0;

    virtual void traceMethodEnter(const std::string& name) = 0;
    virtual void traceMethodLeave(const std::string& name) = 0;
    virtual void traceConstructorEnter(const std::string& name) = 0;
    virtual void traceConstructorLeave(const std::string& name) = 0;
    virtual void traceDestructorEnter(const std::string& name) = 0;
    virtual void traceDestructorLeave(const std::string& name) = 0;

    // text: the line; kennung: the reporting kind (99 for the plug-in's lines);
    // detail: a second text; nummer: a number shown with the line (99, or the
    // traced function's result in a trace exit line).
    virtual void report(const std::string& text, int kennung, const std::string& detail, int nummer) = 0;
    // The same with zero-terminated texts; a null text counts as empty.
    virtual void reportText(const char* text, int kennung, const char* detail, int nummer) = 0;
};

}  // namespace kivo::plugin2::iface
