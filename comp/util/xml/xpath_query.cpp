/*
 * Builds query trees by value, with rootWith wrapping a path or a finished query in a default
 * root.
 */
#include "util/xml/xpath_query.h"

namespace kivo::util::xml {

XPathQuery::XPathQuery() = default;

XPathQuery::XPathQuery(const std::string& path, std::uint32_t maxMatches)
    : path_(path), maxMatches_(maxMatches) {}

XPathQuery XPathQuery::rootWith(const std::string& childPath) {
    return rootWith(XPathQuery(childPath, UNLIMITED));
}

XPathQuery XPathQuery::rootWith(const XPathQuery& child) {
    XPathQuery root;
    root.addPath(child);
    return root;
}

// The copy misses children added to the original later, so complete a subtree first. Positions
// start at 0.
std::uint32_t XPathQuery::addPath(const XPathQuery& child) {
    children_.push_back(child);
    return static_cast<std::uint32_t>(children_.size() - 1);
}

}  // namespace kivo::util::xml
