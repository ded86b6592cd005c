// A test component for the flag service: from its start it keeps flags of its
// own and, after 1 second and then every 2 seconds, sets "a0" to 0, "a1" to 1, ...
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/Flag.h"

namespace QXPackage {

class FlagTest : public engine::Behaviour {
public:
    static constexpr std::string_view ClassName = "QXPackage.FlagTest";

    FlagTest() = default;
    // A copy keeps flags of its own.
    FlagTest(const FlagTest& other) : engine::Behaviour(other) {}

    void Start() override;
    void SetNextFlag();

    const std::vector<FlagEntity>& flags() const { return _store->array; }
    Flag* flag() const { return _flag.get(); }

private:
    struct Store : IFlag {
        std::vector<FlagEntity> array;
        std::vector<FlagEntity>& FlagArray() override { return array; }
    };
    std::shared_ptr<Store> _store = std::make_shared<Store>();
    std::shared_ptr<Flag> _flag;
    int _k = 0;
};

}  // namespace QXPackage
