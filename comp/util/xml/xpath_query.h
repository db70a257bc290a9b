#pragma once
// A tree of paths for the streaming reader. The root stands for the document
// itself; the paths of its children count from the top of the document, the
// paths of deeper queries from the match of their parent.

#include <cstdint>
#include <string>
#include <vector>

namespace kivo::util::xml {

class XPathQuery {
public:
    static constexpr std::uint32_t UNLIMITED = 0xFFFFFFFFu;

    // A root: path "/", unlimited, no children.
    XPathQuery();
    XPathQuery(const std::string& path, std::uint32_t maxMatches);

    // A root with one child, unlimited.
    static XPathQuery rootWith(const std::string& childPath);
    // A root with the given child.
    static XPathQuery rootWith(const XPathQuery& child);

    // Appends a copy of the child and answers its position.
    std::uint32_t addPath(const XPathQuery& child);

    const std::string& getPath() const { return path_; }
    std::uint32_t getMaxMatches() const { return maxMatches_; }
    std::uint32_t getChildCount() const { return static_cast<std::uint32_t>(children_.size()); }
    const XPathQuery& getChild(std::uint32_t i) const { return children_.at(i); }

private:
    std::vector<XPathQuery> children_;
    std::string path_ = "/";
    std::uint32_t maxMatches_ = UNLIMITED;
};

}  // namespace kivo::util::xml
