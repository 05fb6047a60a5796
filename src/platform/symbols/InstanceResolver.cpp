/*
 * Connects each instance node to the symbol it names, then works out how large every symbol
 * becomes once the symbols it uses are built inside it. link runs first and also records the uses
 * of each symbol; visit follows those records depth first and measures a symbol only when all it
 * uses are measured. Unknown names, symbols that contain themselves and totals over the limits
 * throw a SymbolDocumentError. The records point at nodes inside the symbol set, so its content
 * must not be moved or resized while they are in use.
 */
#include "platform/symbols/InstanceResolver.h"

#include <algorithm>
#include <string>

#include "platform/symbols/SymbolDocumentError.h"
#include "platform/symbols/SymbolLimits.h"

namespace boltreef::platform::symbols {

namespace {

[[noreturn]] void fail(const SourceLocation& at, const std::string& problem) {
    throw SymbolDocumentError(at.document, at.line, problem);
}

// Both at most the limit + 1, so the sum cannot overflow.
std::int64_t capped(std::int64_t a, std::int64_t b, std::int64_t limit) { return std::min(a + b, limit + 1); }

}  // namespace

void InstanceResolver::resolve() {
    link();
    // Every symbol is measured after the symbols it uses; the walk keeps its own stack, so a
    // long chain of symbols using each other cannot exhaust the call stack.
    for (const auto& [name, symbol] : set_.symbols) visit(*symbol);
}

// Walks each content tree with an explicit stack, which is empty again after every top node and
// can therefore be shared by all of them. A symbol used twice is recorded twice, once for each
// node.
void InstanceResolver::link() {
    std::vector<Node*> pending;
    for (auto& [name, symbol] : set_.symbols) {
        // Creates the entry even for a symbol that uses nothing, leaving it an empty list.
        std::vector<const Node*>& uses = uses_[symbol.get()];
        for (Layer& layer : symbol->layers)
            for (Keyframe& key : layer.keyframes)
                for (Node& top : key.content) {
                    pending.push_back(&top);
                    while (!pending.empty()) {
                        Node& node = *pending.back();
                        pending.pop_back();
                        if (node.kind == Node::Kind::Instance) {
                            auto it = set_.symbols.find(node.symbolName);
                            if (it == set_.symbols.end()) fail(node.source, "unknown symbol \"" + node.symbolName + "\"");
                            node.symbol = it->second.get();
                            uses.push_back(&node);
                        }
                        // Pushed in reverse so that they are popped in document order: for
                        // children A and B, B goes on first and A comes off first. Uses are thus
                        // recorded, and unknown symbols reported, in the order they are written.
                        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
                            pending.push_back(&*child);
                    }
                }
    }
}

// A symbol is OnPath from the moment it is entered until its last use is handled, then Done.
// Meeting an OnPath symbol again means a cycle, while a Done one is simply passed over, so shared
// symbols are measured once. A first lookup in states_ creates a value-initialised state, which
// must be Unseen for the walk to work.
void InstanceResolver::visit(const Symbol& start) {
    if (states_[&start] == State::Done) return;
    struct Step {
        const Symbol* symbol;
        std::size_t nextUse;
    };
    std::vector<Step> path{{&start, 0}};
    states_[&start] = State::OnPath;
    while (!path.empty()) {
        const Symbol* symbol = path.back().symbol;
        const std::vector<const Node*>& uses = uses_[symbol];
        // All uses are Done by now, so measure finds each of their results.
        if (path.back().nextUse == uses.size()) {
            measure(*symbol);
            states_[symbol] = State::Done;
            path.pop_back();
            continue;
        }
        // The index moves on before anything is pushed, so the walk resumes with the next use when
        // it returns to this symbol.
        const Node* use = uses[path.back().nextUse++];
        State& state = states_[use->symbol];
        if (state == State::OnPath) {
            // The chain lists the whole walk from its start, which need not be part of the cycle:
            // if c uses a, a uses b and b uses a, it reads "c > a > b > a".
            std::string chain;
            for (const Step& step : path) chain += step.symbol->name + " > ";
            fail(use->source, "symbol \"" + use->symbol->name + "\" contains itself (" + chain + use->symbol->name + ")");
        }
        if (state == State::Unseen) {
            state = State::OnPath;
            path.push_back({use->symbol, 0});
        }
    }
}

// Nesting is left out because it is a maximum and not a sum, so callers combine it themselves. A
// total over its limit rests at limit + 1, which is still enough for measure to refuse it.
void InstanceResolver::add(Measure& total, const Measure& part) {
    total.objects = capped(total.objects, part.objects, SymbolLimits::MAX_OBJECTS);
    total.timeline = capped(total.timeline, part.timeline, SymbolLimits::MAX_TIMELINE);
}

// Adds up the symbol's own cost and that of its content, and stores the result only if it is
// within all three limits. An excess is therefore reported at the first symbol that reaches it,
// before any symbol using that one is measured.
void InstanceResolver::measure(const Symbol& symbol) {
    // The symbol's own clip, container or button, and a container for each button state.
    Measure total;
    // A button with three layers starts at 4 objects, any other symbol at 1.
    total.objects = symbol.kind == Symbol::Kind::Button ? 1 + static_cast<std::int64_t>(symbol.layers.size()) : 1;
    // A clip keeps each of its frames, and places each child of a keyframe on every frame the
    // keyframe lasts.
    const bool clip = symbol.kind == Symbol::Kind::Clip;
    if (clip) total.timeline = symbol.totalFrames;
    for (const Layer& layer : symbol.layers)
        for (const Keyframe& key : layer.keyframes) {
            // A keyframe lasting 10 frames with 3 children adds 30 placements, on top of the
            // clip's own frame count. The factors are widened first so that the product is not
            // computed in int.
            if (clip) add(total, {0, std::int64_t{key.duration} * static_cast<std::int64_t>(key.content.size()), 0});
            for (const Node& node : key.content) {
                const Measure part = measureNode(node);
                add(total, part);
                total.nesting = std::max(total.nesting, part.nesting);
            }
        }
    if (total.nesting > SymbolLimits::MAX_NESTING)
        fail(symbol.source, "symbol \"" + symbol.name + "\" nests " + std::to_string(total.nesting) +
                                " levels deep with the symbols it uses; the limit is " +
                                std::to_string(SymbolLimits::MAX_NESTING));
    if (total.objects > SymbolLimits::MAX_OBJECTS)
        fail(symbol.source, "symbol \"" + symbol.name + "\" would build more than " +
                                std::to_string(SymbolLimits::MAX_OBJECTS) +
                                " display objects (every <use> builds its symbol anew)");
    if (total.timeline > SymbolLimits::MAX_TIMELINE)
        fail(symbol.source, "symbol \"" + symbol.name + "\" would build clip timelines of more than " +
                                std::to_string(SymbolLimits::MAX_TIMELINE) +
                                " frames and placements (every <use> builds its symbol anew)");
    measures_[&symbol] = total;
}

// Groups nest at most MAX_NESTING deep (the content reader refuses deeper ones), which bounds
// this recursion; used symbols are measured before their users.
InstanceResolver::Measure InstanceResolver::measureNode(const Node& node) const {
    switch (node.kind) {
        case Node::Kind::Instance: {
            // The used symbol's count already includes its own root object, so the instance adds
            // no object, only one level: 5 objects at nesting 2 become 5 objects at nesting 3.
            const Measure& used = measures_.at(node.symbol);
            return {used.objects, used.timeline, 1 + used.nesting};
        }
        case Node::Kind::Group: {
            // The group itself is one object and one level, so a group of two shapes measures 3
            // objects at nesting 2.
            Measure group{1, 0, 1};
            for (const Node& child : node.children) {
                const Measure part = measureNode(child);
                add(group, part);
                group.nesting = std::max(group.nesting, 1 + part.nesting);
            }
            return group;
        }
        case Node::Kind::Shape:
        case Node::Kind::Text:
            break;
    }
    // A shape counts as one object however many primitives it draws, and so does a text.
    return {1, 0, 1};
}

}  // namespace boltreef::platform::symbols
