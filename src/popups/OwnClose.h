#pragma once
// Closes a given popup rather than whatever is on top: at once when it is the top popup, else as
// soon as the popups above it (a notice it opened) have closed. A timed close therefore never
// takes a notice or another popup off the stack in its place.
class UIPopup;

class OwnClose {
public:
    static void Close(UIPopup& popup);
};
