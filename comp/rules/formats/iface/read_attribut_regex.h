#pragma once
// Compiles a pattern text of a format record or of a verifier into a
// regular expression (Boost.Xpressive, ECMAScript syntax). Patterns are
// always matched against the whole value.

#include <string>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace palvexrules_21_0 {

// The library's own traits read each digit of a pattern ("{5}", "\\x41")
// through a string stream of their own, some 4,700 instructions a digit, and
// a number format holds a dozen patterns with such digits, all compiled when
// the validator starts. These traits read ASCII digits of base 8, 10 and 16
// directly, with the same answers, and keep everything else, so an
// expression compiled with them matches as before.
struct MusterZiffern : boost::xpressive::cpp_regex_traits<char> {
    static int value(char zeichen, int basis) {
        int wert = -1;
        if (zeichen >= '0' && zeichen <= '9') {
            wert = zeichen - '0';
        } else if (zeichen >= 'a' && zeichen <= 'f') {
            wert = zeichen - 'a' + 10;
        } else if (zeichen >= 'A' && zeichen <= 'F') {
            wert = zeichen - 'A' + 10;
        }
        return wert < basis ? wert : -1;
    }
};

// flags: additional syntax flags, 0 for the default syntax. A pattern that
// does not compile throws boost::xpressive::regex_error.
inline void readAttributRegex(boost::xpressive::sregex& ziel, const std::string& muster,
                              int flags) {
    boost::xpressive::regex_compiler<std::string::const_iterator, MusterZiffern> uebersetzer;
    ziel = uebersetzer.compile(muster,
                               static_cast<boost::xpressive::regex_constants::syntax_option_type>(flags));
}

}  // namespace palvexrules_21_0
