#pragma once
// The analytics events of the result popup's reward video ("AdsClick", "AdsSuccess", "AdsFail"
// with the label "double" or "onemore"). The platform's event service implements it; with none
// installed the events are only logged.
#include <string>

class IResultAnalytics {
public:
    virtual ~IResultAnalytics() = default;
    virtual void LogEvent(const std::string& name, const std::string& label) = 0;
};
