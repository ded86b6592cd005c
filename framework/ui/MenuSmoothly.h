// A menu whose subclass ends its own transitions: Open() only starts Opening and
// Close() only Closing; the subclass calls Live() and Dead() when it is done.
#pragma once

#include "framework/ui/TypedMenu.h"

namespace QXPackage {

template <class T>
class MenuSmoothly : public TypedMenu<T> {
public:
    bool Open() override {
        if (!Menu::Open()) return false;
        this->Opening();
        return true;
    }
    bool Close() override {
        if (!Menu::Close()) return false;
        this->Closing();
        return true;
    }
};

}  // namespace QXPackage
