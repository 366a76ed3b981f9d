/*
 * Reads a key script once from left to right and turns it into a flat list of steps, or throws at
 * the first thing it cannot read, so that a caller gets the whole list or none of it. A plain
 * character becomes a key of one byte; a name in braces is a snapshot, the ahead mark or an entry
 * in a table built at its first use. The ahead mark makes no step of its own but changes the kind
 * of the next key.
 */
#include "platform/headless/KeyScript.h"

#include <map>
#include <stdexcept>

#include "platform/Keys.h"

namespace zyl {

namespace {
const std::map<std::string, std::string>& specialKeys()
{
    static const std::map<std::string, std::string> keys = [] {
        std::map<std::string, std::string> m{{"ALT+I", key::AltI}, {"ALT+P", key::AltP}, {"ALT+S", key::AltS}};
        for (const key::NamedKey& named : key::namedKeys)
            m[std::string(named.script)] = named.key();
        for (int i = 1; i <= 5; ++i)
            m["ALT+" + std::to_string(i)] = key::alt(i);
        return m;
    }();
    return keys;
}
}  // namespace

std::vector<ScriptStep> parseKeyScript(const std::string& script)
{
    std::vector<ScriptStep> steps;
    bool ahead = false;
    // Uses up a pending {AHEAD}, so the mark covers one key: {AHEAD}ab gives an Ahead step for a
    // and a Key step for b.
    auto addKey = [&](std::string k) {
        steps.push_back({ahead ? ScriptStep::Kind::Ahead : ScriptStep::Kind::Key, std::move(k)});
        ahead = false;
    };
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\r' || c == '\n')
            continue;
        if (c != '{') {
            addKey(std::string(1, c));
            continue;
        }
        // Tested before the search for '}', so that a doubled brace needs no closing one.
        if (i + 1 < script.size() && script[i + 1] == '{') {
            addKey("{");
            ++i;
            continue;
        }
        const auto close = script.find('}', i);
        if (close == std::string::npos)
            throw std::invalid_argument("key script: unclosed '{' at offset " + std::to_string(i));
        const std::string name = script.substr(i + 1, close - i - 1);
        // The loop's own ++i then steps past the '}'.
        i = close;
        if (name.rfind("SNAP ", 0) == 0 && name.size() > 5) {
            // The name becomes a file name in the snapshot folder, never a path.
            const std::string snap = name.substr(5);
            // A NUL would cut the path short of the name.
            if (snap.find_first_of(std::string("/\0", 2)) != std::string::npos || snap[0] == '.')
                throw std::invalid_argument("key script: snapshot name '" + snap + "' must be a plain file name");
            steps.push_back({ScriptStep::Kind::Snap, snap});
        } else if (name == "AHEAD") {
            ahead = true;
        } else if (const auto found = specialKeys().find(name); found != specialKeys().end()) {
            addKey(found->second);
        } else {
            throw std::invalid_argument("key script: unknown key {" + name + "}");
        }
    }
    if (ahead)
        throw std::invalid_argument("key script: {AHEAD} at the end names no key");
    return steps;
}

}  // namespace zyl
