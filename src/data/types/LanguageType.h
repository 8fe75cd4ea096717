#pragma once
// The index of a display language; also the column order of the language table.
enum class LanguageType : int {
    KOR = 0,
    ENG = 1,
    FR = 2,
    ES = 3,
    DE = 4,
    ZH_chs = 5,
    RU = 6,
    JA = 7,
    AR_XA = 8,
    VI = 9,
    ZH_cht = 10,
    ID = 11,
    TH = 12,
    MY = 13,
    PT = 14,
    NONE = 15,
};

// Number of real languages (NONE excluded).
inline constexpr int kLanguageCount = 15;
