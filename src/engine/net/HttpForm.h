#pragma once
// An ordered web form: fields go out in the order they were added, names and values
// percent-encoded (application/x-www-form-urlencoded). An empty form encodes to empty text.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class HttpForm {
public:
    HttpForm& AddField(std::string name, std::string value);

    // "name=value&name=value" in field order.
    std::string Encode() const;
    bool empty() const { return fields_.empty(); }
    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

    // Every byte but A-Z a-z 0-9 - . _ ~ as %XX (upper-case hex); spaces too, as %20.
    static std::string PercentEncode(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace eng
