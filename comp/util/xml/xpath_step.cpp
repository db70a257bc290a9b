/*
 * Turns path text into steps, compares a pattern with a path and writes steps back as text.
 * Parsing cuts the text at slashes and makes one step from each token. Both match functions run
 * matchFrom, which walks the two step lists side by side and branches only at an any-depth step.
 */
#include "util/xml/xpath_step.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

namespace kivo::util::xml {

namespace {

XPathStep stepOf(const std::string& token) {
    XPathStep step;
    // A doubled slash leaves an empty token: "a//b" is cut into "a", "" and "b".
    if (token.empty()) {
        step.kind = XPathStep::ANY_DEPTH;
        return step;
    }
    if (token[0] == '@') {
        step.name = token.substr(1);
        step.kind = XPathStep::ATTRIBUTE;
        return step;
    }
    const std::size_t open = token.find('[');
    // Without "[" the npos is passed on as close, so one test below covers both a missing and an
    // unclosed bracket.
    const std::size_t close = open == std::string::npos ? open : token.find(']', open);
    if (close == std::string::npos) {
        step.name = token;
        return step;
    }
    step.name = token.substr(0, open);
    step.index = boost::lexical_cast<std::int32_t>(token.substr(open + 1, close - open - 1));
    return step;
}

int matchFrom(const XPath& pattern, std::size_t i, const XPath& path, std::size_t j) {
    for (;;) {
        const bool patternDone = i == pattern.size();
        const bool pathDone = j == path.size();
        if (patternDone && pathDone) {
            return XPATH_EXACT_MATCH;
        }
        // The path goes deeper than the pattern, as with a/b against a/b/c.
        if (patternDone) {
            return XPATH_INSIDE_MATCH;
        }
        if (pathDone) {
            return XPATH_NO_MATCH;
        }
        const XPathStep& wanted = pattern[i];
        const XPathStep& actual = path[j];
        // The any-depth step may take this path step and stay, take it and end, or take nothing.
        // The maximum picks the best outcome because the result constants rise from no match to
        // exact match.
        if (wanted.kind == XPathStep::ANY_DEPTH || actual.kind == XPathStep::ANY_DEPTH) {
            return std::max({matchFrom(pattern, i, path, j + 1),
                             matchFrom(pattern, i + 1, path, j + 1),
                             matchFrom(pattern, i + 1, path, j)});
        }
        // Positions count only when both sides have one: a matches a[3], but a[2] refuses a[1].
        if (wanted.index != -1 && actual.index != -1 && wanted.index != actual.index) {
            return XPATH_NO_MATCH;
        }
        if (wanted.name != actual.name || wanted.kind != actual.kind) {
            return XPATH_NO_MATCH;
        }
        ++i;
        ++j;
    }
}

}  // namespace

XPath parseXPath(const std::string& text) {
    XPath steps;
    if (text == "/") {
        return steps;
    }
    std::vector<std::string> tokens;
    std::size_t start = 0;
    for (std::size_t slash = text.find('/'); slash != std::string::npos;
         slash = text.find('/', start)) {
        tokens.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    // A single trailing slash adds no step, so "a/" equals "a".
    if (start < text.size()) {
        tokens.push_back(text.substr(start));
    }
    const bool leadingSlash = !text.empty() && text[0] == '/';
    // The empty token before a leading slash is skipped, so "/a" and "a" give the same steps,
    // while "//a" keeps one any-depth step.
    for (std::size_t t = leadingSlash ? 1 : 0; t < tokens.size(); ++t) {
        steps.push_back(stepOf(tokens[t]));
    }
    return steps;
}

int matchXPath(const XPath& pattern, const XPath& path) {
    return matchFrom(pattern, 0, path, 0);
}

int matchXPathAfter(const XPath& pattern, const XPath& path, std::size_t agreed) {
    // matchFrom detects the end by equality, so a start beyond either list would never count as
    // finished; compare everything instead.
    if (agreed > pattern.size() || agreed > path.size()) {
        return matchFrom(pattern, 0, path, 0);
    }
    return matchFrom(pattern, agreed, path, agreed);
}

std::string xpathToString(const XPath& path) {
    std::string text;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const XPathStep& step = path[i];
        switch (step.kind) {
        case XPathStep::ANY_DEPTH:
            // Together with the slash of a following step this reads back as "//";
            // at the end it needs both slashes itself.
            text += i + 1 == path.size() ? "//" : "/";
            break;
        case XPathStep::ATTRIBUTE:
            text += "/@" + step.name;
            break;
        default:
            text += "/" + step.name;
            if (step.index != -1) {
                text += "[" + std::to_string(step.index) + "]";
            }
        }
    }
    return text;
}

}  // namespace kivo::util::xml
