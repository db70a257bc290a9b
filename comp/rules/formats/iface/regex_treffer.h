#pragma once
// Whole-value matching with a match state that is reused. A fresh match
// state (also the one regex_match makes when given none) fills its
// sub-match stack anew on every call, which costs many times the match
// itself. Each thread keeps its own state, so callers on different threads
// never share one.

#include <string>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace palvexrules_21_0 {

// The calling thread's reusable match state. Its groups point into the
// matched text and stay valid until the thread's next match through this
// state, so read them while the text lives and before matching again.
inline boost::xpressive::smatch& wiederverwendeterTreffer() {
    thread_local boost::xpressive::smatch treffer;
    return treffer;
}

// Whether the whole text matches the pattern.
inline bool passtGanz(const std::string& text, const boost::xpressive::sregex& muster) {
    return boost::xpressive::regex_match(text, wiederverwendeterTreffer(), muster);
}

}  // namespace palvexrules_21_0
