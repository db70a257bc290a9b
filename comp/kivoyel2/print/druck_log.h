#pragma once
// Log lines and method traces of the print classes, through the print
// framework's logger: a line goes to the operation of its level without a
// level question, traces only at debug level; nothing without a logger.

#include <string>

namespace kivo::print2::druck_log {

enum class Stufe { FATAL, ERROR, WARN, INFO, DEBUG };

// quelldatei: the class's source file (__FILE__).
void zeile(Stufe stufe, const char* quelldatei, int nummer, const std::string& text);

// Writes the entry trace at construction; ende() writes the exit trace.
// Paths that end early simply do not call it.
class Spur {
public:
    explicit Spur(std::string name);
    void ende() const;

private:
    std::string name;
};

}  // namespace kivo::print2::druck_log
