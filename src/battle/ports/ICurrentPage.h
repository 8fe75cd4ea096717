#pragma once
// What the battle needs to know of the screen shell: whether the lobby's main page is the
// current page (weapons there belong to the training fighters and stay silent). The screen
// shell implements it.
class ICurrentPage {
public:
    virtual ~ICurrentPage() = default;
    virtual bool IsMainPage() const = 0;
};
