// Single designer data assets: one asset of a class under "Model", registered by
// the start-up load and read through Model<T>::Instance(). Model<> is the common
// base of every such asset; a class M derives from Model<M>.
#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/Asset.h"

namespace QXPackage {

template <class T = void>
class Model;

template <>
class Model<void> : public engine::Asset, public std::enable_shared_from_this<Model<void>> {
public:
    static constexpr std::string_view ClassName = "QXPackage.Model";

    virtual void Init() = 0;

    // Start-up: registers every single model found in "Model".
    static void OnLoad();
};

template <class T>
class Model : public Model<void> {
public:
    static const std::shared_ptr<T>& Instance() { return _instance; }

    // Registers this asset; with several assets of one class the last one wins.
    void Init() override { _instance = std::static_pointer_cast<T>(shared_from_this()); }

protected:
    static void SetInstance(std::shared_ptr<T> instance) { _instance = std::move(instance); }

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace QXPackage
