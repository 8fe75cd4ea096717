/*
 * Scans the raw text once, tracking only quotes, escapes and open brackets, so no tree is built.
 */
#include "engine/util/JsonDepth.h"

namespace eng {

bool JsonNestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Unmatched closers are ignored; a negative depth would hide later nesting from the
            // limit.
            --depth;
        }
    }
    return false;
}

}  // namespace eng
