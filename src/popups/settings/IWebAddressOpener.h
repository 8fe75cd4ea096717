#pragma once
// Opens a web address in the platform's browser. The host's opener implements it (http and https
// only, never through a shell); false when the address was not opened.
#include <string>

class IWebAddressOpener {
public:
    virtual ~IWebAddressOpener() = default;
    virtual bool OpenWebAddress(const std::string& address) = 0;
};
