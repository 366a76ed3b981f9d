#pragma once
// The key-script language of the headless mode: characters stand for
// themselves, line ends are ignored, {NAME} is a special key, {{ a literal
// "{", {SNAP name} a snapshot, {AHEAD}k a key typed together with the one
// before it.
#include <string>
#include <vector>

namespace zyl {

struct ScriptStep {
    enum class Kind { Key, Snap, Ahead } kind;
    std::string value;  // the key string, or the snapshot name
};

// Throws std::invalid_argument with a message naming the bad directive.
std::vector<ScriptStep> parseKeyScript(const std::string& script);

}  // namespace zyl
