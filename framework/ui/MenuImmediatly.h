// A menu that opens and closes at once: Open() runs Opening and Live, Close()
// runs Closing and Dead, inside the one call.
#pragma once

#include "framework/ui/TypedMenu.h"

namespace QXPackage {

template <class T>
class MenuImmediatly : public TypedMenu<T> {
public:
    bool Open() override {
        if (!Menu::Open()) return false;
        this->Opening();
        this->Live();
        return true;
    }
    bool Close() override {
        if (!Menu::Close()) return false;
        this->Closing();
        this->Dead();
        return true;
    }
};

class MenuImmediatlyCommon : public MenuImmediatly<MenuImmediatlyCommon> {
public:
    static constexpr std::string_view ClassName = "QXPackage.MenuImmediatlyCommon";
};

}  // namespace QXPackage
