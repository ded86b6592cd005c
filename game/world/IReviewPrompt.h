// The store-review dialog behind the end of a won game: the menus open it with
// its texts; "yes" opens the store page.
#pragma once

#include <functional>
#include <string>

namespace QXPackage::Vorlane {

struct ReviewPromptTexts {
    std::string title;
    std::string message;
    std::string yes;
    std::string no;
};

class IReviewPrompt {
public:
    virtual ~IReviewPrompt() = default;
    virtual void Open(const ReviewPromptTexts& texts, std::function<void()> onYes) = 0;
};

}  // namespace QXPackage::Vorlane
