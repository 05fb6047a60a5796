/*
 * Reads one symbol element into a Symbol and adds it to the shared set. A button becomes four
 * layers of one frame; clips and graphics become layers of keyframes, and content written directly
 * in the symbol goes into a single unnamed layer. The timeline settles in a fixed order: keyframes
 * give the last used frame, that sets or checks the total, the total gives the durations, and
 * labels are checked against it. Children of frames are left to the content reader.
 */
#include "platform/symbols/TimelineReader.h"

#include <algorithm>
#include <optional>

#include "platform/symbols/SymbolLimits.h"

namespace boltreef::platform::symbols {

void TimelineReader::readSymbol(pugi::xml_node node) {
    in_.checkAttributes(node, {"name", "kind", "frames"});
    auto symbol = std::make_unique<Symbol>();
    symbol->name = in_.required(node, "name");
    symbol->source = in_.where(node);
    in_.checkName(node, symbol->name, "symbol name");
    // Names are unique across all documents of the set, so the message points to the first
    // definition, which may be in another document.
    if (auto it = set_.symbols.find(symbol->name); it != set_.symbols.end())
        in_.fail(node, "symbol \"" + symbol->name + "\" is already defined in " + it->second->source.document +
                           ", line " + std::to_string(it->second->source.line));
    const std::string kind = node.attribute("kind") ? node.attribute("kind").value() : "clip";
    if (kind == "clip") symbol->kind = Symbol::Kind::Clip;
    else if (kind == "graphic") symbol->kind = Symbol::Kind::Graphic;
    else if (kind == "button") symbol->kind = Symbol::Kind::Button;
    else in_.fail(node, "symbol kind must be clip, graphic or button, not \"" + kind + "\"");

    if (symbol->kind == Symbol::Kind::Button) readButton(node, *symbol);
    else readTimeline(node, *symbol);
    // std::move is only a cast here, so symbol->name is still readable as the key; ownership
    // passes in the assignment itself. Storing comes last, so a symbol that fails halfway never
    // enters the set.
    set_.symbols[symbol->name] = std::move(symbol);
}

// Collects the states by name first and builds the layers afterwards, so the states may be written
// in any order while the layers still come out as up, over, down, hit.
void TimelineReader::readButton(pugi::xml_node node, Symbol& symbol) const {
    if (node.attribute("frames")) in_.fail(node, "a button has no \"frames\"; give <up>, <over>, <down>, <hit>");
    in_.noText(node);
    static const char* STATES[] = {"up", "over", "down", "hit"};
    std::optional<Keyframe> states[4];
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const auto* it = std::find_if(std::begin(STATES), std::end(STATES),
                                      [&](const char* s) { return std::string_view(child.name()) == s; });
        if (it == std::end(STATES))
            in_.fail(child, "a button holds only <up>, <over>, <down> and <hit>, not " + ElementReader::tag(child));
        // The position in STATES doubles as the slot in states and later as the layer index, so
        // the order of that array must match the layer order promised for buttons.
        const auto index = static_cast<std::size_t>(it - std::begin(STATES));
        if (states[index]) in_.fail(child, "a second " + ElementReader::tag(child) + " in one button");
        in_.checkAttributes(child, {});
        Keyframe key;
        key.source = in_.where(child);
        key.content = content_.content(child, ElementReader::tag(child));
        states[index] = std::move(key);
    }
    if (!states[0]) in_.fail(node, "a button needs an <up> state");
    for (std::size_t i = 0; i < 4; ++i) {
        Layer layer;
        layer.name = STATES[i];
        // The state is copied, not moved, because "up" may be needed again for the states that
        // follow.
        Keyframe key = states[i] ? *states[i] : *states[0];  // missing states look like "up"
        layer.keyframes.push_back(std::move(key));
        symbol.layers.push_back(std::move(layer));
    }
    symbol.totalFrames = 1;
}

// Sorts the children into layers, labels and direct content before reading any, so that a
// forbidden mix is reported first. Labels are set aside until the frame total is known.
void TimelineReader::readTimeline(pugi::xml_node node, Symbol& symbol) const {
    in_.noText(node);
    bool hasLayers = false, hasContent = false;
    std::vector<pugi::xml_node> labels;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        if (name == "layer") hasLayers = true;
        else if (name == "label") labels.push_back(child);
        else if (ContentReader::isContentElement(name)) hasContent = true;
        else in_.fail(child, "unknown element " + ElementReader::tag(child) + " in <symbol>");
    }
    if (hasLayers && hasContent) in_.fail(node, "a <symbol> holds either <layer>s or content, not both");
    if (hasLayers) {
        for (pugi::xml_node child : node.children("layer")) symbol.layers.push_back(readLayer(child));
    } else {
        // Direct content becomes one keyframe at the default frame 1, so the steps below treat it
        // like any other layer.
        Layer layer;
        Keyframe key;
        key.source = in_.where(node);
        for (pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element && std::string_view(child.name()) != "label")
                key.content.push_back(content_.contentNode(child));
        }
        layer.keyframes.push_back(std::move(key));
        symbol.layers.push_back(std::move(layer));
    }

    int lastFrame = 1;
    // Keyframes ascend within a layer, so the last one has the highest start frame.
    for (const Layer& layer : symbol.layers)
        if (!layer.keyframes.empty()) lastFrame = std::max(lastFrame, layer.keyframes.back().frame);
    if (node.attribute("frames")) {
        symbol.totalFrames = in_.integer(node, "frames", 1, SymbolLimits::MAX_FRAMES);
        if (symbol.totalFrames < lastFrame)
            in_.fail(node, "\"frames\" is " + std::to_string(symbol.totalFrames) + " but a keyframe starts at frame " +
                               std::to_string(lastFrame));
    } else {
        // Without "frames" the timeline ends where the last keyframe starts, so that keyframe
        // shows for one frame.
        symbol.totalFrames = lastFrame;
    }
    if (symbol.kind == Symbol::Kind::Graphic && symbol.totalFrames > 1)
        in_.fail(node, "a graphic has one frame; make \"" + symbol.name + "\" a clip to animate it");

    for (Layer& layer : symbol.layers) {
        for (std::size_t i = 0; i < layer.keyframes.size(); ++i) {
            Keyframe& key = layer.keyframes[i];
            const Keyframe* next = i + 1 < layer.keyframes.size() ? &layer.keyframes[i + 1] : nullptr;
            // A keyframe lasts until the next one starts, and the last runs through the final
            // frame. With keyframes at 1 and 10 and 20 frames in total, the durations are 10 - 1 =
            // 9 and 21 - 10 = 11. Ascending frames and the check of the total above keep the
            // result at 1 or more.
            key.duration = (next ? next->frame : symbol.totalFrames + 1) - key.frame;
            if (key.tween) checkTween(key, next);
        }
    }
    // Must follow the setting of totalFrames, which bounds the label frames.
    readLabels(labels, symbol);
}

void TimelineReader::readLabels(const std::vector<pugi::xml_node>& labels, Symbol& symbol) const {
    for (pugi::xml_node label : labels) {
        in_.checkAttributes(label, {"frame", "name"});
        in_.noChildren(label);
        const int frame = in_.integer(label, "frame", 1, SymbolLimits::MAX_FRAMES);
        const std::string name = in_.required(label, "name");
        if (name.empty()) in_.fail(label, "a label needs a name");
        if (frame > symbol.totalFrames)
            in_.fail(label, "label \"" + name + "\" is on frame " + std::to_string(frame) + " of " +
                                std::to_string(symbol.totalFrames));
        if (symbol.kind == Symbol::Kind::Graphic) in_.fail(label, "a graphic has no frame labels");
        // emplace leaves an existing entry alone, so the message can still quote the label that
        // was there first. Two labels may share a name, but not a frame.
        if (!symbol.labels.emplace(frame, name).second)
            in_.fail(label, "frame " + std::to_string(frame) + " already has the label \"" + symbol.labels[frame] + "\"");
    }
}

// Returns a layer with at least one keyframe. Durations stay at their default here, because the
// last one depends on the frame total of the whole symbol.
Layer TimelineReader::readLayer(pugi::xml_node node) const {
    in_.checkAttributes(node, {"name"});
    in_.noText(node);
    Layer layer;
    layer.name = node.attribute("name").value();
    bool hasKeys = false, hasContent = false;
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "key") hasKeys = true;
        else if (ContentReader::isContentElement(child.name())) hasContent = true;
        else in_.fail(child, "unknown element " + ElementReader::tag(child) + " in <layer>");
    }
    if (hasKeys && hasContent) in_.fail(node, "a <layer> holds either <key>s or content, not both");
    // A layer without keys shows its content from frame 1 on; an empty layer takes this way too.
    if (!hasKeys) {
        Keyframe key;
        key.source = in_.where(node);
        key.content = content_.content(node, "<layer>");
        layer.keyframes.push_back(std::move(key));
        return layer;
    }
    for (pugi::xml_node child : node.children("key")) {
        in_.checkAttributes(child, {"frame", "tween", "ease"});
        Keyframe key;
        key.source = in_.where(child);
        key.frame = in_.integer(child, "frame", 1, SymbolLimits::MAX_FRAMES);
        // Equal frames are refused as well as descending ones, since a repeated frame would give
        // the earlier keyframe a duration of 0.
        if (!layer.keyframes.empty() && key.frame <= layer.keyframes.back().frame)
            in_.fail(child, "keyframe " + std::to_string(key.frame) + " must come after frame " +
                                std::to_string(layer.keyframes.back().frame));
        if (auto t = child.attribute("tween")) {
            if (std::string_view(t.value()) != "motion") in_.fail(child, "tween must be \"motion\"");
            key.tween = true;
        }
        if (child.attribute("ease")) {
            if (!key.tween) in_.fail(child, "\"ease\" needs tween=\"motion\"");
            const double ease = in_.number(child, "ease", 0.0);
            if (ease < -100 || ease > 100) in_.fail(child, "ease must be -100 (in) .. 100 (out)");
            // Documents write ease as a percentage and the model holds -1 to 1, so 50 becomes 0.5.
            key.ease = ease / 100.0;
        }
        key.content = content_.content(child, "<key>");
        layer.keyframes.push_back(std::move(key));
    }
    return layer;
}

// Children of the two keyframes are paired by position, so both lists must agree in length, order,
// kind and name, and instances also in their symbol. The same two children in swapped order
// therefore fail at child 1 if their names differ. Placements and colours are free to differ, and
// children inside groups are not compared.
void TimelineReader::checkTween(const Keyframe& key, const Keyframe* next) const {
    // The failure is reported through the stored source location, as the XML node is not at hand
    // here. It has to throw, because next is dereferenced right after.
    if (!next) ElementReader::fail(key.source, "a motion tween needs a following keyframe in its layer");
    const std::string span = "motion tween from frame " + std::to_string(key.frame) + " to " + std::to_string(next->frame);
    if (key.content.size() != next->content.size())
        ElementReader::fail(key.source, span + ": both keyframes must hold the same children");
    for (std::size_t i = 0; i < key.content.size(); ++i) {
        const Node& a = key.content[i];
        const Node& b = next->content[i];
        const bool same = a.kind == b.kind && a.name == b.name &&
                          (a.kind != Node::Kind::Instance || a.symbolName == b.symbolName);
        if (!same)
            ElementReader::fail(key.source, span + ": child " + std::to_string(i + 1) + " differs in kind, name or symbol");
    }
}

}  // namespace boltreef::platform::symbols
