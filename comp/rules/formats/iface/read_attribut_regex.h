#pragma once
// Compiles a pattern text of a format record or of a verifier into a
// regular expression (Boost.Xpressive, ECMAScript syntax). Patterns are
// always matched against the whole value.

#include <string>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace palvexrules_21_0 {

// flags: additional syntax flags, 0 for the default syntax. A pattern that
// does not compile throws boost::xpressive::regex_error.
inline void readAttributRegex(boost::xpressive::sregex& ziel, const std::string& muster,
                              int flags) {
    ziel = boost::xpressive::sregex::compile(
        muster, static_cast<boost::xpressive::regex_constants::syntax_option_type>(flags));
}

}  // namespace palvexrules_21_0
