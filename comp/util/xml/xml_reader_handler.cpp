/*
 * Turns the parser's SAX events into spans of the caller's buffer for a tree of path queries, and
 * can copy the source to an output with some contents replaced. The constructor gives each query
 * node its full steps from the document's top; startElement extends the current path and records
 * attributes, while endElement records content, whose length is known only then. Child matches
 * therefore arrive before their parent's, and attach and detachBelow keep them in the right group.
 * done_ tells that enough was read. finishCopy and takeEntries belong after the last event.
 */
#include "util/xml/xml_reader_handler.h"

#include <unordered_map>

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/xml/x_str.h"

namespace kivo::util::xml {

namespace {

bool isXmlWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The steps of a query's path, parsed once per thread and text: the same
// queries come with every request. The store is bounded, so that a program
// that asks ever new paths does not grow it without end.
const XPath& parsedSteps(const std::string& path) {
    constexpr std::size_t MOST_PATHS = 256;
    thread_local std::unordered_map<std::string, XPath> parsed;
    const auto known = parsed.find(path);
    if (known != parsed.end()) {
        return known->second;
    }
    XPath steps = parseXPath(path);  // may throw for a bad position: nothing is kept then
    // The 257th distinct path empties the whole store, which also ends references returned earlier
    // on this thread. A caller must copy the steps before it asks for another path, as buildNode
    // does before it descends to its children.
    if (parsed.size() >= MOST_PATHS) {
        parsed.clear();
    }
    return parsed.emplace(path, std::move(steps)).first->second;
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(const char* buffer, std::uint32_t length,
                                   const XPathQuery& root, const std::string& stopPath,
                                   XmlParseContext& context, TransformationSet* transformations,
                                   std::string* output)
    : buffer_(buffer),
      length_(length),
      context_(context),
      transformations_(transformations),
      output_(output) {
    // The root node keeps empty steps, so its children's paths start at the top of the document
    // and isComplete asks nothing of the root itself.
    root_ = std::make_unique<XmlMatchNode>();
    root_->path = root.getPath();
    root_->maxMatches = root.getMaxMatches();
    root_->hasCurrentEntry = true;  // the root entry, addressed by no steps
    for (std::uint32_t i = 0; i < root.getChildCount(); ++i) {
        root_->children.push_back(buildNode(root.getChild(i), root_.get(), i));
    }
    if (!stopPath.empty()) {
        stopPath_ = parseXPath(stopPath);
    }
    if (transformations_ != nullptr) {
        for (const TransformationSet::Entry& entry : transformations_->getEntries()) {
            replacementPaths_.push_back(parseXPath(entry.path));
        }
    }
    // patterns_ keeps pointers into the nodes, stopPath_ and replacementPaths_. All of them must
    // be complete at this point and must not be changed or grown afterwards.
    collectPatterns(*root_);
    if (!stopPath_.empty()) {
        patterns_.push_back(&stopPath_);
    }
    for (const XPath& path : replacementPaths_) {
        patterns_.push_back(&path);
    }
    for (const XPath* pattern : patterns_) {
        for (const XPathStep& step : *pattern) {
            anyDepthPattern_ = anyDepthPattern_ || step.kind == XPathStep::ANY_DEPTH;
        }
    }
}

void XmlReaderHandler::collectPatterns(const XmlMatchNode& node) {
    for (const std::unique_ptr<XmlMatchNode>& child : node.children) {
        patterns_.push_back(&child->steps);
        collectPatterns(*child);
    }
}

// Whether a path that goes on below the current element can match one of
// the patterns: the pattern is longer and its first steps match the path.
bool XmlReaderHandler::anyPatternBelowCurrentPath() const {
    // An any-depth step can still match at a deeper level, so a single one in any pattern switches
    // off the skipping of subtrees.
    if (anyDepthPattern_) {
        return true;
    }
    const XPath& path = context_.currentPath;
    for (const XPath* pattern : patterns_) {
        // A pattern of the same length can match only the current element, which endElement still
        // handles, so it gives no reason to look further down.
        if (pattern->size() <= path.size()) {
            continue;
        }
        bool matches = true;
        for (std::size_t k = 0; k < path.size() && matches; ++k) {
            const XPathStep& wanted = (*pattern)[k];
            const XPathStep& actual = path[k];
            // An index of -1 stands for any position. A step that wants position 2 rules out the
            // subtree of the first sibling of that name, but not that of the second.
            matches = (wanted.index == -1 || actual.index == -1 || wanted.index == actual.index) &&
                      wanted.kind == actual.kind && wanted.name == actual.name;
        }
        if (matches) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<XmlMatchNode> XmlReaderHandler::buildNode(const XPathQuery& query,
                                                          XmlMatchNode* parent,
                                                          std::size_t position) {
    auto node = std::make_unique<XmlMatchNode>();
    // Steps are stored in full: a query a/b below a parent r gets r, a, b. An any-depth step of
    // the parent is inherited with them, so hasAnyDepthStep holds for the whole branch.
    node->steps = parent->steps;
    const XPath& own = parsedSteps(query.getPath());
    node->steps.insert(node->steps.end(), own.begin(), own.end());
    for (const XPathStep& step : node->steps) {
        node->hasAnyDepthStep = node->hasAnyDepthStep || step.kind == XPathStep::ANY_DEPTH;
    }
    node->path = query.getPath();
    node->maxMatches = query.getMaxMatches();
    node->parent = parent;
    node->position = position;
    // A query without a limit can gain a match until the document ends, so one such query anywhere
    // in the tree rules out stopping early.
    if (query.getMaxMatches() == XPathQuery::UNLIMITED) {
        stopWhenComplete_ = false;
    }
    for (std::uint32_t i = 0; i < query.getChildCount(); ++i) {
        node->children.push_back(buildNode(query.getChild(i), node.get(), i));
    }
    return node;
}

std::uint32_t XmlReaderHandler::sourceOffset() const {
    // Offsets inside entity expansions can lie beyond the buffer; they are
    // clamped so that no span ever leaves it.
    const std::uint32_t offset = static_cast<std::uint32_t>(reader_->getSrcOffset());
    return offset < length_ ? offset : length_;
}

// Throws on both branches, so callers need no return after it. Without a locator the exception
// carries line and column 0.
void XmlReaderHandler::failParse(const std::string& message) const {
    const XStr text(message);
    if (locator_ != nullptr) {
        throw xercesc::SAXParseException(text.unicodeForm(), *locator_);
    }
    throw xercesc::SAXParseException(text.unicodeForm(), nullptr, nullptr, 0, 0);
}

void XmlReaderHandler::startDTD(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    failParse("Die XML-Daten d\xFCrfen keine Dokumenttyp-Deklaration (DOCTYPE) enthalten.");
}

void XmlReaderHandler::startElement(const XMLCh* const, const XMLCh* const localname,
                                    const XMLCh* const, const xercesc::Attributes& attrs) {
    // The element where skipping began is still in the path and is counted as 1 in
    // unreachedDepth_, hence the subtraction: 3 path steps and a skip depth of 3 make 5 open
    // elements. The new element is not counted yet, so MAX_DEPTH levels are accepted and the next
    // one fails.
    const std::size_t openElements =
        context_.currentPath.size() + (unreachedDepth_ > 0 ? unreachedDepth_ - 1 : 0);
    if (openElements >= MAX_DEPTH) {
        failParse("Die XML-Daten sind tiefer als " + std::to_string(MAX_DEPTH) +
                  " Ebenen verschachtelt.");
    }
    // Inside a subtree that no pattern can reach only the depth is counted; path, sibling counters
    // and offsets stay as they are, and endElement must undo exactly this count.
    if (unreachedDepth_ > 0) {
        ++unreachedDepth_;
        return;
    }
    const std::string name = transcodeToString(localname, false);
    // The last counter map belongs to the parent and counts per name from 1: children a, b, a get
    // positions 1, 1, 2. The map pushed below serves this element's own children.
    const std::uint32_t position = ++context_.siblingCounters.back()[name];
    context_.currentPath.push_back(
        XPathStep{name, static_cast<std::int32_t>(position), XPathStep::ELEMENT});
    context_.siblingCounters.emplace_back();
    // The reader already stands behind the start tag here, so this is the offset of the first
    // content byte.
    context_.startOffsets.push_back(sourceOffset());

    // The stop element's own attributes are not recorded, because this return comes before them.
    if (!stopPath_.empty() && matchXPath(stopPath_, context_.currentPath) == XPATH_EXACT_MATCH) {
        done_ = true;
        return;
    }
    if (attrs.getLength() > 0) {
        recordAttributes(attrs);
        if (done_) {
            return;
        }
    }
    if (output_ != nullptr) {
        replaceAtStart();
    }
    // This check comes last, when the element's own attributes and the start of a replacement are
    // done. The value 1 marks the element itself, whose end is still recorded; only what lies
    // below it is skipped.
    if (!anyPatternBelowCurrentPath()) {
        unreachedDepth_ = 1;
    }
}

// Values are located in the raw start tag by the attribute's qualified name,
// so namespace declarations (which the parser does not report) and any XML
// white space between attributes cannot shift them.
std::vector<XmlReaderHandler::RawAttribute> XmlReaderHandler::scanStartTag() const {
    std::vector<RawAttribute> found;
    // The offset from before the event may lie ahead of the tag, so the scan first moves on to the
    // opening bracket.
    std::uint32_t at = offsetBefore_;
    while (at < length_ && buffer_[at] != '<') {
        ++at;
    }
    if (at + 1 >= length_) {
        return found;
    }
    ++at;
    while (at < length_ && !isXmlWhitespace(buffer_[at]) && buffer_[at] != '>' &&
           buffer_[at] != '/') {
        ++at;
    }
    for (;;) {
        while (at < length_ && isXmlWhitespace(buffer_[at])) {
            ++at;
        }
        // A slash ends the list only between attributes; one inside a value was already passed by
        // the search for the closing quote.
        if (at >= length_ || buffer_[at] == '>' || buffer_[at] == '/') {
            return found;
        }
        const std::uint32_t nameStart = at;
        while (at < length_ && !isXmlWhitespace(buffer_[at]) && buffer_[at] != '=' &&
               buffer_[at] != '>') {
            ++at;
        }
        const std::string name(buffer_ + nameStart, at - nameStart);
        while (at < length_ && isXmlWhitespace(buffer_[at])) {
            ++at;
        }
        if (at >= length_ || buffer_[at] != '=') {
            return found;
        }
        ++at;
        while (at < length_ && isXmlWhitespace(buffer_[at])) {
            ++at;
        }
        if (at + 1 >= length_ || (buffer_[at] != '"' && buffer_[at] != '\'')) {
            return found;
        }
        const char quote = buffer_[at];
        // The value ends at the next quote of the same kind, so the other kind and > may occur in
        // it. If a tag at offset 0 has a one-letter name, one space and x="12", the value starts
        // at 6, ends at 8 and has length 2.
        const std::uint32_t valueStart = at + 1;
        std::uint32_t valueEnd = valueStart;
        while (valueEnd < length_ && buffer_[valueEnd] != quote) {
            ++valueEnd;
        }
        if (valueEnd >= length_) {
            return found;
        }
        found.push_back(RawAttribute{name, valueStart, valueEnd - valueStart});
        at = valueEnd + 1;
    }
}

void XmlReaderHandler::recordAttributes(const xercesc::Attributes& attrs) {
    const std::vector<RawAttribute> raw = scanStartTag();
    // The parser reports the attributes in the order of the tag, so the
    // search for the next one starts after the last one found and wraps
    // around: one step each for an ordinary tag, whatever its length.
    std::size_t next = 0;
    for (XMLSize_t k = 0; k < attrs.getLength(); ++k) {
        const std::string name = transcodeToString(attrs.getQName(k), false);
        const RawAttribute* value = nullptr;
        for (std::size_t tried = 0; tried < raw.size() && value == nullptr; ++tried) {
            // The loop condition keeps an empty list away from the modulo. With three attributes
            // and the last one just found, next is 3 and the search goes on at 0.
            const std::size_t candidate = (next + tried) % raw.size();
            if (raw[candidate].name == name) {
                value = &raw[candidate];
                next = candidate + 1;
            }
        }
        if (value == nullptr) {
            continue;  // a defaulted attribute, not written in the tag
        }
        // The attribute becomes a temporary last step of the path, so record can match it like an
        // element. It is removed before any return, which keeps the path in step with the open
        // elements.
        context_.currentPath.push_back(XPathStep{name, -1, XPathStep::ATTRIBUTE});
        const bool matched = record(*root_, value->valueStart, value->valueLength);
        context_.currentPath.pop_back();
        if (matched && stopWhenComplete_ && isComplete(*root_)) {
            done_ = true;
            return;
        }
    }
}

void XmlReaderHandler::endElement(const XMLCh* const, const XMLCh* const,
                                  const XMLCh* const qname) {
    // A depth above 1 means that the end belongs to an element inside the skipped subtree. At 1
    // the element that began the skip ends, and it is handled like any other.
    if (unreachedDepth_ > 1) {
        --unreachedDepth_;
        return;
    }
    unreachedDepth_ = 0;
    if (!context_.startOffsets.empty()) {
        const std::uint32_t start = context_.startOffsets.back();
        // offsetBefore_ is where the end tag begins. For an empty-element tag it lies before the
        // content start, and the length becomes 0 instead of wrapping around.
        const std::uint32_t length = offsetBefore_ > start ? offsetBefore_ - start : 0;
        const bool matched = record(*root_, start, length);
        if (matched && stopWhenComplete_ && isComplete(*root_)) {
            done_ = true;
        }
        context_.startOffsets.pop_back();
    }
    // Replacement needs the path with this element still in it, so it runs before the path is
    // shortened. The steps below run even when done_ was set.
    if (output_ != nullptr) {
        replaceAtEnd(transcodeToString(qname, false));
    }
    if (!context_.currentPath.empty()) {
        context_.currentPath.pop_back();
    }
    // The bottom map counts at document level and stays, because startElement relies on a last map
    // being there.
    if (context_.siblingCounters.size() > 1) {
        context_.siblingCounters.pop_back();
    }
}

void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    // The URI is the key, so if several prefixes are bound to one URI, the one reported last
    // remains.
    namespaces_[transcodeToString(uri, false)] = transcodeToString(prefix, false);
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error) {
    throw error;
}

bool XmlReaderHandler::record(XmlMatchNode& node, std::uint32_t start, std::uint32_t length,
                              std::size_t agreed) {
    if (start > length_) {
        start = length_;
    }
    // Comparing with the remaining bytes avoids an overflow of start + length: with a buffer of
    // 10, start 8 and length 5, only 2 bytes remain and the end becomes 10.
    const std::uint32_t end = length_ - start < length ? length_ : start + length;
    bool matched = false;
    const std::size_t depth = context_.currentPath.size();
    for (const std::unique_ptr<XmlMatchNode>& child : node.children) {
        // Without an any-depth step the lengths alone rule most nodes out: a
        // longer pattern cannot match, and a shorter one only leads to the
        // node's children.
        if (!child->hasAnyDepthStep && (child->steps.size() > depth ||
                                        (child->steps.size() < depth && child->children.empty()))) {
            continue;
        }
        // A child's steps begin with its parent's, so below a parent without
        // an any-depth step only the child's own steps are compared.
        const int match = child->hasAnyDepthStep ? matchXPath(child->steps, context_.currentPath)
                                                 : matchXPathAfter(child->steps, context_.currentPath, agreed);
        if (match == XPATH_INSIDE_MATCH) {
            // The recursive call stands left of the || so that an earlier match cannot suppress
            // it. The steps of this child are known to agree and are passed on, except with an
            // any-depth step, where their number says nothing about the depth reached.
            matched = record(*child, start, length, child->hasAnyDepthStep ? 0 : child->steps.size()) || matched;
        } else if (match == XPATH_EXACT_MATCH) {
            if (!child->hasCurrentEntry) {
                attach(*child);
            }
            XmlMatchEntry& entry = entryAt(child->currentEntry);
            // Once the limit is reached, further matches add no span and do not count as matched,
            // so they trigger no completeness check.
            if (entry.spans.size() >= child->maxMatches) {
                continue;
            }
            entry.spans.push_back(XmlSpan{buffer_ + start, end - start});
            // Matches of child queries have usually opened this match's group already. If none of
            // them matched, an empty group is added, so that group i keeps belonging to span i.
            if (!child->children.empty() && entry.groups.size() < entry.spans.size()) {
                entry.groups.emplace_back(child->children.size());
            }
            detachBelow(*child);
            matched = true;
        }
    }
    return matched;
}

// Gives the node an entry to receive its matches: below the nearest ancestor
// that has one, in that ancestor's last group, and in a new group at every
// level further down.
void XmlReaderHandler::attach(XmlMatchNode& node) {
    // Collects the nodes without an entry from this one upwards. The loop ends at the root at the
    // latest, whose entry is never detached.
    std::vector<XmlMatchNode*> chain;
    XmlMatchNode* ancestor = &node;
    while (!ancestor->hasCurrentEntry) {
        chain.push_back(ancestor);
        ancestor = ancestor->parent;
    }
    XmlMatchNode* parent = ancestor;
    bool topmost = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        XmlMatchNode* child = *it;
        XmlMatchEntry& parentEntry = entryAt(parent->currentEntry);
        std::shared_ptr<const std::string> path;
        for (const std::shared_ptr<const std::string>& known : parentEntry.childPaths) {
            if (*known == child->path) {
                path = known;
                break;
            }
        }
        if (!path) {
            path = std::make_shared<const std::string>(child->path);
            parentEntry.childPaths.push_back(path);
        }
        // The topmost new node joins the last group of an ancestor that is still open. Below it
        // each level starts a match of its own: when b is found in a second a, the entry of a is
        // reused but gets a second group for b.
        if (!topmost || parentEntry.groups.empty()) {
            parentEntry.groups.emplace_back(parent->children.size());
        }
        topmost = false;
        // Entries are addressed by pairs of group and position instead of pointers, because the
        // vectors that hold them move their elements when they grow.
        child->currentEntry = parent->currentEntry;
        child->currentEntry.emplace_back(parentEntry.groups.size() - 1, child->position);
        child->hasCurrentEntry = true;
        entryAt(child->currentEntry).path = path;
        parent = child;
    }
}

// After a match of the node, later matches below it belong to that match.
void XmlReaderHandler::detachBelow(XmlMatchNode& node) {
    if (node.children.empty()) {
        return;
    }
    // The node itself is detached too, although its entry lives on. Otherwise the next child match
    // would find it attached and land in the group of the match that has just ended.
    node.hasCurrentEntry = false;
    std::vector<XmlMatchNode*> pending{&node};
    while (!pending.empty()) {
        XmlMatchNode* current = pending.back();
        pending.pop_back();
        for (const std::unique_ptr<XmlMatchNode>& child : current->children) {
            child->hasCurrentEntry = false;
            pending.push_back(child.get());
        }
    }
}

XmlMatchEntry& XmlReaderHandler::entryAt(
    const std::vector<std::pair<std::size_t, std::size_t>>& address) {
    XmlMatchEntry* entry = &rootEntry_;
    for (const auto& step : address) {
        entry = &entry->groups[step.first][step.second];
    }
    return *entry;
}

bool XmlReaderHandler::isComplete(const XmlMatchNode& node) {
    if (!node.steps.empty()) {
        // A node without a current entry counts as incomplete, as does one whose entry holds fewer
        // spans than its limit.
        if (!node.hasCurrentEntry || entryAt(node.currentEntry).spans.size() < node.maxMatches) {
            return false;
        }
    }
    for (const std::unique_ptr<XmlMatchNode>& child : node.children) {
        if (!isComplete(*child)) {
            return false;
        }
    }
    return true;
}

void XmlReaderHandler::copySourceUpTo(std::uint32_t offset) {
    // copiedUpTo_ only moves forward, so no source byte is copied twice, even if several
    // replacement paths match the same start tag.
    if (offset > copiedUpTo_) {
        output_->append(buffer_ + copiedUpTo_, offset - copiedUpTo_);
        copiedUpTo_ = offset;
    }
}

void XmlReaderHandler::replaceAtStart() {
    for (const XPath& path : replacementPaths_) {
        if (matchXPath(path, context_.currentPath) == XPATH_EXACT_MATCH) {
            copySourceUpTo(sourceOffset());
        }
    }
}

void XmlReaderHandler::replaceAtEnd(const std::string& qualifiedName) {
    const std::vector<TransformationSet::Entry>& entries = transformations_->getEntries();
    // replacementPaths_ was filled in the order of the entries, so one index serves both lists.
    for (std::size_t i = 0; i < replacementPaths_.size(); ++i) {
        if (matchXPath(replacementPaths_[i], context_.currentPath) != XPATH_EXACT_MATCH) {
            continue;
        }
        const std::string oldContent =
            copiedUpTo_ < offsetBefore_
                ? std::string(buffer_ + copiedUpTo_, offsetBefore_ - copiedUpTo_)
                : std::string();
        // The function receives the raw bytes with references unresolved, and its answer goes into
        // the output without escaping.
        const std::string newContent = entries[i].function->transform(oldContent);
        XmlReplacement replacement;
        replacement.length = static_cast<std::uint32_t>(newContent.size());
        // For an element a with content old at offset 0, copying stopped at 3 and the end tag
        // begins at 6, so bytes 3 to 6 are replaced. Behind an empty-element tag copying is
        // already past offsetBefore_, which tells the two forms apart.
        if (copiedUpTo_ <= offsetBefore_) {
            // The element has its own end tag, which is copied later with the following text.
            replacement.offset = static_cast<std::uint32_t>(output_->size());
            output_->append(newContent);
            // Moving on without copying is what drops the old content from the output.
            copiedUpTo_ = offsetBefore_;
        } else if (newContent.empty()) {
            replacement.offset = static_cast<std::uint32_t>(output_->size());
        } else {
            // An empty-element tag, already copied: reopen it as start and end tag.
            const std::size_t close = output_->rfind('>');
            const std::size_t slash =
                close == std::string::npos || close == 0 ? std::string::npos
                                                         : output_->rfind('/', close - 1);
            if (slash == std::string::npos) {
                replacement.offset = static_cast<std::uint32_t>(output_->size());
                replacement.length = 0;
            } else {
                // The output is cut at the slash of the tag copied last, then closed as a start
                // tag and followed by the content and an end tag with the qualified name, so a
                // prefix is kept.
                output_->resize(slash);
                output_->append(">");
                replacement.offset = static_cast<std::uint32_t>(output_->size());
                output_->append(newContent + "</" + qualifiedName + ">");
                copiedUpTo_ = sourceOffset();
            }
        }
        transformations_->recordReplacement(i, replacement);
    }
}

void XmlReaderHandler::finishCopy() {
    if (output_ != nullptr) {
        // Copies everything behind the last replacement, including the end tags still open and any
        // part that was not parsed after an early stop.
        copySourceUpTo(length_);
    }
}

std::vector<XmlMatchEntry> XmlReaderHandler::takeEntries() {
    // attach opens at most one group below the root, so the first group holds all top-level
    // entries. It is moved out, so this is meant to be called once.
    if (rootEntry_.groups.empty()) {
        return {};
    }
    return std::move(rootEntry_.groups.front());
}

}  // namespace kivo::util::xml
