// Fills the numbered holes of a designer's text ("{0} of {1}") with arguments.
// "{{" and "}}" stand for single braces; a width or format after the number
// ("{0,5}", "{0:N}") is ignored. A hole without its argument, or a brace that
// opens no hole, is logged and left in the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QXPackage {

class CompositeFormat {
public:
    static std::string Apply(std::string_view format, const std::vector<std::string>& args);
};

}  // namespace QXPackage
