#pragma once
// One UI message: an id and four integers, 0 unless the sender sets them.
#include <cstdint>

#include "core/UIMessageDefine.h"

struct UIMessage {
    UIMessageDefine messageID = UIMessageDefine::CharacterChange;
    int32_t param1 = 0;
    int32_t param2 = 0;
    int32_t param3 = 0;
    int32_t param4 = 0;
};
